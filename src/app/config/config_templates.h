#pragma once

#include "app/config/conditions_parser.h"
#include "app/config/firebase_configs_source.h"

// For work on the game: the config service's whole template, whose conditions are evaluated here instead of by the
// service. The game itself uses none of this.
namespace app {

struct RemoteConfigTemplates {
    struct ParameterData {
        Json DefaultValue;
        /// By the name of their condition, in the template's order.
        std::vector<JsonMember> ConditionalValues;

        static ParameterData FromJson(const Json& json);
    };

    struct VersionInfo {
        std::string VersionNumber;
        DateTime UpdateTime;
        std::string UpdateUserEmail;

        static VersionInfo FromJson(const Json& json);
    };

    std::vector<Condition> Conditions;
    /// Those of the groups too, which replace earlier ones of the same name.
    std::map<std::string, ParameterData> Parameters;
    VersionInfo Version;

    static RemoteConfigTemplates FromJson(const Json& json);
};

/// Serves the template's values as they are for this build. A result is used again for `fetchDelay` seconds, and
/// whenever no template can be had.
class FirebaseRemoteConfigsLoadingBridgeEditor final : public IFirebaseRemoteConfigsLoadingBridge {
public:
    /// "{0}" in the endpoint's address stands for the bundle id. Throws std::invalid_argument without an address or
    /// an app id.
    FirebaseRemoteConfigsLoadingBridgeEditor(std::string cacheKey, std::string appId, std::string buildNumber,
                                             const delivery::Endpoint& configTemplateEndpoint, float fetchDelay);

    bool IsFetchSuccess() const override { return _isFetchSuccess; }
    Routine FetchAsync() override;
    std::string GetConfigValue(const std::string& key) const override;

private:
    using Values = std::map<std::string, std::string>;

    Task<std::string> RequestConfigJson() const;
    Values Evaluate(const std::string& templateText) const;
    /// False when there are none.
    bool TryToServe(const Values& values, std::string_view logLine);

    std::string _cacheKey;
    ConditionFacts _facts;
    delivery::Endpoint _configTemplateEndpoint;
    float _fetchDelay;
    foundation::SavableBase _savableBase{"FirebaseRemoteConfigsLoadingBridgeEditor"};
    Values _data;
    bool _isFetchSuccess = false;
};

} // namespace app
