#pragma once

#include "app/config/configs_provider.h"
#include "app/config/hosted_config_client.h"

namespace app {

/// How a fetch has ended. Times are in seconds.
struct FetchResult {
    double FetchTime = 0;
    double FetchTimeOut = 0;
    /// The start-up had given up waiting by then.
    bool IsTimeOut = false;
    std::string FetchStatus;
    std::string FetchFailureReason;
    /// Negative while the service throttles.
    double LeftThrottlingTime = 0;

    bool operator==(const FetchResult&) const = default;
};

class IFirebaseRemoteConfigsLoadingBridge {
public:
    virtual ~IFirebaseRemoteConfigsLoadingBridge() = default;

    virtual bool IsFetchSuccess() const = 0;
    virtual Routine FetchAsync() = 0;
    /// Empty when there is none.
    virtual std::string GetConfigValue(const std::string& key) const = 0;

    Event<const FetchResult&> OnFetchCompleted;
};

/// Fetches through the service's client, and waits no longer than the time-out. The fetch itself goes on; what it
/// brings late is activated by the next launch.
class FirebaseRemoteConfigsLoadingBridgeSDK final : public Entity, public IFirebaseRemoteConfigsLoadingBridge {
public:
    FirebaseRemoteConfigsLoadingBridgeSDK(delivery::Endpoint endpoint, TimeSpan cacheExpiration, TimeSpan fetchTimeOut)
        : _client(std::move(endpoint)), _cacheExpiration(cacheExpiration), _fetchTimeOut(fetchTimeOut)
    {
    }

    bool IsFetchSuccess() const override { return _isFetchSuccess; }
    Routine FetchAsync() override;
    std::string GetConfigValue(const std::string& key) const override { return _client.GetValue(key); }

private:
    Routine FetchAndReport();

    HostedConfigClient _client;
    TimeSpan _cacheExpiration;
    TimeSpan _fetchTimeOut;
    bool _isFetchSuccess = false;
    bool _isTimeOut = false;
};

/// Answers from the hosted service when this launch's fetch has succeeded and the value parses, else from the defaults.
class FirebaseRemoteConfigsSource final : public Entity, public DefaultConfigsSource {
public:
    /// Throws std::invalid_argument when given null.
    FirebaseRemoteConfigsSource(std::unique_ptr<IConfigSource> defaultConfigSource,
                                std::unique_ptr<IFirebaseRemoteConfigsLoadingBridge> loadingBridge,
                                bool enableRemoteFetching);

    Event<const FetchResult&> OnFetchCompleted;

    Routine InitializeAsync();
    bool IsFetchSuccess() const { return _enableRemoteFetching && _loadingBridge->IsFetchSuccess(); }
    bool Answer(const ConfigRequest& request) override;

private:
    std::unique_ptr<IConfigSource> _defaultConfigSource;
    std::unique_ptr<IFirebaseRemoteConfigsLoadingBridge> _loadingBridge;
    bool _enableRemoteFetching;
};

} // namespace app
