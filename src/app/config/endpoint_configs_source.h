#pragma once

#include "app/config/configs_provider.h"
#include "delivery/web/endpoint.h"
#include "engine/core/routine.h"
#include "foundation/storage/savable_base.h"

namespace app {

class IEndpointConfigsLoadingBridge {
public:
    virtual ~IEndpointConfigsLoadingBridge() = default;
    /// The document; empty when there is none to be had.
    virtual Task<std::string> LoadConfigAsync() = 0;
};

class EndpointConfigLoadingBridge : public IEndpointConfigsLoadingBridge {
public:
    explicit EndpointConfigLoadingBridge(delivery::Endpoint endpoint) : _endpoint(std::move(endpoint)) {}

    Task<std::string> LoadConfigAsync() override;

private:
    delivery::Endpoint _endpoint;
};

/// The keys under which the bridges for work on the game keep their last download.
struct EditorCacheKeys {
    static constexpr std::string_view TimeSaveKey = "EndpointConfigCacheTime";
    static constexpr std::string_view DataSaveKey = "EndpointConfigCachedData";
};

/// For work on the game, which is launched every minute: a download is used again for `configLoadDelay` seconds.
class EndpointConfigLoadingBridgeEditor final : public EndpointConfigLoadingBridge {
public:
    EndpointConfigLoadingBridgeEditor(delivery::Endpoint endpoint, float configLoadDelay)
        : EndpointConfigLoadingBridge(std::move(endpoint)), _configLoadDelay(configLoadDelay)
    {
    }

    Task<std::string> LoadConfigAsync() override;

private:
    float _configLoadDelay;
    foundation::SavableBase _savableBase{"EndpointConfigLoadingBridgeEditor"};
};

/// Answers from one downloaded document, or from the last good one of this version of the game, else from the defaults.
class RemoteConfigsFromEndpointSource final : public DefaultConfigsSource {
public:
    /// Throws std::invalid_argument when given null or a blank version.
    RemoteConfigsFromEndpointSource(std::unique_ptr<IEndpointConfigsLoadingBridge> configsLoadingBridge,
                                    std::unique_ptr<IConfigSource> defaultConfigSource, bool enableRemoteFetching,
                                    const std::string& appVersion);

    Routine InitializeAsync();
    bool Answer(const ConfigRequest& request) override;

private:
    /// False for anything but a JSON object with members.
    bool TryToParse(const std::string& document);

    std::unique_ptr<IEndpointConfigsLoadingBridge> _configsLoadingBridge;
    std::unique_ptr<IConfigSource> _defaultConfigSource;
    bool _enableRemoteFetching;
    std::string _saveKey;
    foundation::SavableBase _savableBase;
};

} // namespace app
