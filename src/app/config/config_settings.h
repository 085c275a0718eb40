#pragma once

#include "delivery/web/endpoint.h"
#include "engine/assets/asset.h"

namespace app {

using namespace engine;

/// Which of the sources fetch, and from where.
class ConfigSettings : public DataAsset {
public:
    bool FirebaseConfigsFetchEnabled = false;
    int FirebaseConfigsFetchTimeOutSeconds = 5;
    delivery::Endpoint FirebaseConfigsEndpoint;
    bool EndpointConfigsFetchEnabled = false;
    delivery::Endpoint RemoteConfigsEndpoint;

    FIELDS(DataAsset, FirebaseConfigsFetchEnabled, FirebaseConfigsFetchTimeOutSeconds, FirebaseConfigsEndpoint,
           EndpointConfigsFetchEnabled, RemoteConfigsEndpoint)
};

struct ConfigSettingsProvider {
    static std::string ConfigSettingsPath();
    static ConfigSettings& GetConfigSettings() { return *Assets::Load<ConfigSettings>(ConfigSettingsPath()); }
};

/// What the two caching bridges for work on the game are made with.
class RemoteConfigsEditorSettings : public DataAsset {
public:
    std::string AppIdAndroid;
    std::string AppIdIos;
    delivery::Endpoint ConfigTemplateEndpoint;
    // In seconds.
    float EditorFirebaseConfigsCacheExpiration = 300;
    float EditorEndpointConfigsCacheExpiration = 300;

    const std::string& AppId() const { return AppIdAndroid; }

    FIELDS(DataAsset, AppIdAndroid, AppIdIos, ConfigTemplateEndpoint, EditorFirebaseConfigsCacheExpiration,
           EditorEndpointConfigsCacheExpiration)
};

/// Names a file of built-in defaults.
ENUM(EncryptConfigType, None, Endpoint, Firebase);

struct EncryptConfigSetting {
    /// The file that a build which encrypts the defaults would start from.
    std::string ConfigSourcePath;
    /// Below assets/settings, with its extension; "{0}" stands for the platform's folder.
    std::string ConfigSavePath;
    app::EncryptConfigType EncryptConfigType = app::EncryptConfigType::None;

    RECORD_FIELDS(ConfigSourcePath, Required(ConfigSavePath), EncryptConfigType)
};

class ConfigsEncryptSettingsStorage : public DataAsset {
public:
    /// Only a build process would ask; the bake ships the defaults as they are.
    bool EnableEncryptOnBuildProcess = true;
    std::vector<EncryptConfigSetting> EncryptConfigSettings;

    FIELDS(DataAsset, EnableEncryptOnBuildProcess, EncryptConfigSettings)
};

/// Finds and reads the built-in defaults. Whatever is missing or damaged is an exception.
class ConfigsEncryptService {
public:
    static const ConfigsEncryptSettingsStorage& Settings();
    /// The first of that type.
    static const EncryptConfigSetting& GetEncryptConfigSettings(EncryptConfigType type);
    /// One JSON object, whose members are the records.
    static Json LoadConfigRuntime(EncryptConfigType type);
    /// There is no editor, so this is always the shipped file.
    static Json LoadConfigRuntimeOrEditor(EncryptConfigType type) { return LoadConfigRuntime(type); }

    // Where a build process would read a file of defaults, and where it would write it.
    static std::string GetSourcePath(const EncryptConfigSetting& setting);
    static std::string GetSourcePath(EncryptConfigType type) { return GetSourcePath(GetEncryptConfigSettings(type)); }
    static std::string GetSavePath(const EncryptConfigSetting& setting);
    static std::string GetSavePath(EncryptConfigType type) { return GetSavePath(GetEncryptConfigSettings(type)); }

    /// Fills "{0}". A malformed placeholder is a warning, and leaves the path as it is.
    static std::string SafeFormat(const std::string& path, const std::string& argument);

private:
    static std::string ForThisPlatform(const std::string& path);
};

} // namespace app
