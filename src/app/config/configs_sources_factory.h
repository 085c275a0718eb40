#pragma once

#include "app/config/config_settings.h"
#include "app/config/endpoint_configs_source.h"
#include "app/config/firebase_configs_source.h"

namespace app {

/// Builds the sources as the settings describe them.
struct ConfigsSourcesFactory {
    /// Throws std::out_of_range for `None`, and whatever reading the defaults throws.
    static std::unique_ptr<IConfigSource> CreateDefaultConfigsSource(EncryptConfigType configType);

    static std::unique_ptr<IFirebaseRemoteConfigsLoadingBridge> CreateRemoteConfigsLoadingBridge();
    static std::shared_ptr<FirebaseRemoteConfigsSource> CreateFirebaseConfigsSource(bool fetchRemoteValues);

    static std::unique_ptr<IEndpointConfigsLoadingBridge> CreateEndpointConfigsLoadingBridge();
    static std::shared_ptr<RemoteConfigsFromEndpointSource>
    CreateRemoteConfigsFromEndpointSource(bool fetchRemoteValues);
};

} // namespace app
