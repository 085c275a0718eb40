/*
 * Puts the configuration sources together from the settings assets. Each of the two remote sources
 * gets a loading bridge for its remote values and a DefaultConfigsSource with the built-in ones.
 * The fetch flags in ConfigSettings are not consulted here: the caller's fetchRemoteValues is
 * handed on as it is.
 */
#include "app/config/configs_sources_factory.h"

#include "app/device/device_data.h"

namespace app {

std::unique_ptr<IConfigSource> ConfigsSourcesFactory::CreateDefaultConfigsSource(EncryptConfigType configType)
{
    // The choice of name below treats whatever is not Firebase as Endpoint, so other types must be
    // turned away first.
    if (configType != EncryptConfigType::Firebase && configType != EncryptConfigType::Endpoint)
        throw std::out_of_range("There are no defaults for the configType " + NameOf(configType));
    const char* sourceName = configType == EncryptConfigType::Firebase ? "DefaultSourceOfFirebaseRemoteConfigs"
                                                                       : "DefaultSourceOfRemoteConfigsFromEndpoint";
    // The defaults are read and parsed right here, so a missing or damaged file shows when the
    // source is created and not at the first request.
    return std::make_unique<DefaultConfigsSource>(ConfigsEncryptService::LoadConfigRuntimeOrEditor(configType),
                                                  sourceName);
}

std::unique_ptr<IFirebaseRemoteConfigsLoadingBridge> ConfigsSourcesFactory::CreateRemoteConfigsLoadingBridge()
{
    // Settled at compile time: a development build passes a default TimeSpan where others pass one
    // hour. The timeout comes from the settings, where it is 5 seconds unless the asset says
    // otherwise.
    constexpr bool IsDevelopment =
        foundation::AppConfig::CurrentEnvironment == foundation::EnvironmentType::Development;
    const ConfigSettings& settings = ConfigSettingsProvider::GetConfigSettings();
    return std::make_unique<FirebaseRemoteConfigsLoadingBridgeSDK>(
        settings.FirebaseConfigsEndpoint, IsDevelopment ? TimeSpan{} : TimeSpan::FromHours(1),
        TimeSpan::FromSeconds(settings.FirebaseConfigsFetchTimeOutSeconds));
}

// Both the defaults and the bridge are created even when fetchRemoteValues is false, so missing
// defaults throw in that case too.
std::shared_ptr<FirebaseRemoteConfigsSource> ConfigsSourcesFactory::CreateFirebaseConfigsSource(bool fetchRemoteValues)
{
    return std::make_shared<FirebaseRemoteConfigsSource>(CreateDefaultConfigsSource(EncryptConfigType::Firebase),
                                                         CreateRemoteConfigsLoadingBridge(), fetchRemoteValues);
}

std::unique_ptr<IEndpointConfigsLoadingBridge> ConfigsSourcesFactory::CreateEndpointConfigsLoadingBridge()
{
    return std::make_unique<EndpointConfigLoadingBridge>(
        ConfigSettingsProvider::GetConfigSettings().RemoteConfigsEndpoint);
}

// The bridge comes before the defaults here, the other way round from the Firebase source. The
// application version is taken once, at creation.
std::shared_ptr<RemoteConfigsFromEndpointSource>
ConfigsSourcesFactory::CreateRemoteConfigsFromEndpointSource(bool fetchRemoteValues)
{
    return std::make_shared<RemoteConfigsFromEndpointSource>(
        CreateEndpointConfigsLoadingBridge(), CreateDefaultConfigsSource(EncryptConfigType::Endpoint),
        fetchRemoteValues, DeviceDataFactory::GetDeviceData()->ApplicationVersion());
}

} // namespace app
