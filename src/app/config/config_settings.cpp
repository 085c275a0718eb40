/*
 * Finds the settings assets of the remote configuration and reads the built-in defaults that they
 * name. LoadConfigRuntime is the main path: Settings gives the asset, GetEncryptConfigSettings
 * picks the entry of a type, ForThisPlatform fills in the platform's folder, and the text found
 * there is decrypted and parsed. The source and save paths go through the same formatting but
 * touch no file.
 */
#include "app/config/config_settings.h"

#include "engine/assets/bundles.h"
#include "engine/assets/text_asset.h"
#include "foundation/dev_log.h"
#include "foundation/platform/platform_helpers.h"
#include "foundation/text/cryptographer.h"

#include <fmt/format.h>

namespace app {

REGISTER_TYPE(ConfigSettings);
REGISTER_TYPE(RemoteConfigsEditorSettings);
REGISTER_TYPE(ConfigsEncryptSettingsStorage);

std::string ConfigSettingsProvider::ConfigSettingsPath()
{
    return fmt::format("settings/RemoteConfigs/{}/RemoteConfigSettings",
                       foundation::DirectoryUtility::GetRuntimePlatformDirectoryName());
}

const ConfigsEncryptSettingsStorage& ConfigsEncryptService::Settings()
{
    const auto* storage = Assets::Find<ConfigsEncryptSettingsStorage>("settings/RemoteConfigs/ConfigsEncryptSettings");
    // An asset with an empty list counts as missing, so callers get at least one entry to search.
    if (!storage || storage->EncryptConfigSettings.empty())
        throw ContentError("ConfigsEncryptSettings is null");
    return *storage;
}

const EncryptConfigSetting& ConfigsEncryptService::GetEncryptConfigSettings(EncryptConfigType type)
{
    const std::vector<EncryptConfigSetting>& settings = Settings().EncryptConfigSettings;
    const auto found = std::ranges::find(settings, type, &EncryptConfigSetting::EncryptConfigType);
    if (found == settings.end())
        throw ContentError("ConfigsEncryptSettings names no file for " + NameOf(type));
    // The reference points into the asset's own vector, so it must not outlive the asset.
    return *found;
}

Json ConfigsEncryptService::LoadConfigRuntime(EncryptConfigType type)
{
    const std::string file = ForThisPlatform(GetEncryptConfigSettings(type).ConfigSavePath);
    // The asset is looked up without its extension: "Defaults/X.json" becomes
    // "settings/Defaults/X". With no dot, rfind gives npos and substr keeps the whole text.
    const std::string path = "settings/" + file.substr(0, file.rfind('.'));
    const TextAsset* defaults = Assets::Find<TextAsset>(path);
    if (!defaults || foundation::StringExtensions::IsNullOrWhiteSpace(defaults->Text()))
        throw ContentError("No data to init default, path: " + path);
    // Whatever decrypting or parsing throws goes on to the caller as it is, not as a ContentError.
    return Json::Parse(foundation::StingEncryptorByStringKey::Decrypt(defaults->Text()));
}

std::string ConfigsEncryptService::GetSourcePath(const EncryptConfigSetting& setting)
{
    return Bundles::ProgramFolder() + "/Configurations/Editor/" + ForThisPlatform(setting.ConfigSourcePath);
}

std::string ConfigsEncryptService::GetSavePath(const EncryptConfigSetting& setting)
{
    return Bundles::ProgramFolder() + "/Configurations/Resources/" + ForThisPlatform(setting.ConfigSavePath);
}

std::string ConfigsEncryptService::ForThisPlatform(const std::string& path)
{
    return SafeFormat(path, foundation::DirectoryUtility::GetRuntimePlatformDirectoryName());
}

std::string ConfigsEncryptService::SafeFormat(const std::string& path, const std::string& argument)
{
    // Formatting an empty text would succeed and give an empty path, so it is refused here first.
    if (path.empty())
        throw std::invalid_argument("There is no path to format");
    try {
        // With the argument "X", "a/{0}/b.json" becomes "a/X/b.json", and a path without a
        // placeholder comes back unchanged. "a/{1}" asks for an argument that is not there, so it
        // ends in the catch below.
        return fmt::format(fmt::runtime(path), argument);
    } catch (const fmt::format_error& error) {
        foundation::DevLog::Warning(
            fmt::format("Formatting not found and will be skipped\nException:{}", error.what()));
        return path;
    }
}

} // namespace app
