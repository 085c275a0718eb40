/*
 * Puts together one JSON object from fixed constants and from the addresses and keys in the asset
 * settings/config, and Config::Get looks its values up there. BuiltInConfigs builds the object in
 * its constructor, Config::Configs returns a reference into the instance that State gives, and Get
 * turns the member under a key into the type asked for. ConfigPath stands apart and uses none of
 * this.
 */
#include "app/config/config.h"

#include "engine/assets/asset.h"
#include "engine/assets/bundles.h"
#include "engine/core/runtime.h"
#include "engine/platform/product.h"
#include "foundation/platform/environment_values.h"

namespace app {
namespace {

/// What depends on who runs the game's servers.
class ServerSettings : public DataAsset {
public:
    std::string AmazonSettingsUri;
    foundation::EnvironmentString SocketConnectionKey;
    std::string ConversionDataApiUrl;
    std::string UserPropertyUrl;
    std::string UserPropertyKey;
    std::string AppsFlyerShareAppLink;
    std::string LandingShareAppLink;
    std::string FeedbackUrlKey;
    std::string FeedbackValidationKey;

    FIELDS(DataAsset, AmazonSettingsUri, SocketConnectionKey, ConversionDataApiUrl, UserPropertyUrl, UserPropertyKey,
           AppsFlyerShareAppLink, LandingShareAppLink, FeedbackUrlKey, FeedbackValidationKey)
};
REGISTER_TYPE(ServerSettings);

// Callers name these members as text in Config::Get, so the compiler does not tie the two
// together: after a rename here, the old key quietly yields `T{}`. The "{0}" in the paths is
// passed on unfilled, for the reader of the value to replace.
Json BuildConfigs(const ServerSettings& settings)
{
    return Json::Object({
        {"AmazonSettingsUri", settings.AmazonSettingsUri},
        {"SocketConnectionKey", settings.SocketConnectionKey.Data()},
        {"AnalyticReservedEvents", Json::Array({Json("app_first_launch"), Json("app_launch")})},
        {"ExceptionAnalyticReservedEvents", Json::Array({Json("exception_send")})},
        {"SocketSessionKey", "SessionKey_iuav9jb"},
        {"SocketBufferKey", "BufferKey_igyvbO878"},
        {"CustomSessionKey", "SessionKey_ol1pojs"},
        {"CustomBufferKey", "BufferKey_kljsdf821"},
        {"ExceptionBufferKey", "BufferKey_91rujfiw0"},
        {"SafeSessionKey", "SessionKey_og23fdtds"},
        {"SafeBufferKey", "BufferKey_ru1089ws0"},
        {"ConversionDataApiUrl", settings.ConversionDataApiUrl},
        {"UserPropertyUrl", settings.UserPropertyUrl},
        {"UserPropertyKey", settings.UserPropertyKey},
        {"LocalizedSoundPath", "LocalizedSounds/{0}"},
        {"ResourcesGameIconsPath", "LevelsIcons/{0}"},
        {"ResourcesCartoonsIconsPath", "CartoonsIcons/{0}"},
        {"CrossPromoIconsPath", "CrossPromo/{0}"},
        {"ShareAppIconsPath", "ShareApp/{0}"},
        {"CrossPromoCompanyName", Product::Id},
        {"AppsFlyerShareAppLink", settings.AppsFlyerShareAppLink},
        {"LandingShareAppLink", settings.LandingShareAppLink},
        {"FeedbackUrlKey", settings.FeedbackUrlKey},
        {"FeedbackValidationKey", settings.FeedbackValidationKey},
        {"IntroPath", "Intro/{0}"},
        {"VerticalUIPath", "VerticalUI"},
    });
}

struct BuiltInConfigs {
    Json Values;

    BuiltInConfigs()
    {
        const ServerSettings* settings = Assets::Find<ServerSettings>("settings/config");
        // Without the asset a default-made ServerSettings stands in, so the constant members are
        // there all the same and the plain string settings are empty texts.
        Values = settings ? BuildConfigs(*settings) : BuildConfigs(ServerSettings());
    }
};

} // namespace

const Json& Config::Configs()
{
    return State<BuiltInConfigs>().Values;
}

std::string Config::ConfigPath()
{
    return Bundles::ProgramFolder() + "/GameConfig/GameConfigs.json";
}

} // namespace app
