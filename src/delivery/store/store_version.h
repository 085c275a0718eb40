#pragma once

#include "delivery/web/transporter.h"

#include <memory>
#include <optional>

// Asks the application's store which version it offers.
namespace delivery {

/// None when the lookup failed.
using StoreVersion = std::optional<std::string>;
using StoreVersionCallback = std::function<void(const StoreVersion&)>;

class IStoreVersionProvider {
public:
    virtual ~IStoreVersionProvider() = default;
    /// Calls `onLoaded`, which may be empty, once: at once or later.
    virtual void LoadVersion(StoreVersionCallback onLoaded) = 0;
};

class AppStoreVersionProvider final : public IStoreVersionProvider {
public:
    /// The game's client sends the request through `Web`; the library's makes its own.
    explicit AppStoreVersionProvider(WebClient client = WebClient::Library) : _client(client) {}
    void LoadVersion(StoreVersionCallback onLoaded) override;

private:
    WebClient _client;
};

class PlayStoreVersionProvider final : public IStoreVersionProvider {
public:
    void LoadVersion(StoreVersionCallback onLoaded) override;
};

/// For a platform without a store: the running build is the newest there is.
class BuildVersionProvider final : public IStoreVersionProvider {
public:
    void LoadVersion(StoreVersionCallback onLoaded) override;
};

/// Runs a lookup and hands its answer to everyone who has asked.
class StoreVersionResultHandler : public engine::Entity {
public:
    explicit StoreVersionResultHandler(std::unique_ptr<IStoreVersionProvider> storeVersionProvider);

    /// Handlers stay after an answer, so one that saw a failure also hears the next attempt.
    engine::Event<const StoreVersion&> OnVersionLoaded;

    bool HasResult() const { return _version.has_value(); }
    const StoreVersion& Version() const { return _version; }
    bool InProgress() const { return _inProgress; }

    void LoadAppVersion();
    /// Answers at once when there is a result; otherwise subscribes, and starts a lookup unless one is running.
    void Request(engine::Owner owner, StoreVersionCallback onVersionLoaded);

private:
    void OnLoaded(const StoreVersion& version);

    std::unique_ptr<IStoreVersionProvider> _provider;
    StoreVersion _version;
    bool _inProgress = false;
};

struct AppVersionValidator {
    /// The store is asked until it has answered once, and never again in this process.
    static void LoadVersion(engine::Owner owner, StoreVersionCallback onVersionLoaded);
    /// The provider for this platform's store.
    static std::unique_ptr<IStoreVersionProvider> GetProvider();
};

struct VersionComparer {
    /// 0 for the very text of the running version, 1 for a newer version, -1 for any other.
    /// Throws std::invalid_argument when a part between the dots is no integer.
    static int Compare(std::string_view appVersion);
    static int Compare(std::string_view appVersion, std::string_view runningVersion);
};

} // namespace delivery
