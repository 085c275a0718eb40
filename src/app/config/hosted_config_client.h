#pragma once

#include "delivery/web/endpoint.h"
#include "engine/core/routine.h"
#include "foundation/storage/savable_base.h"

namespace app {

using namespace engine;

ENUM(LastFetchStatus, Success, Failure, Pending);
ENUM(FetchFailureReason, Invalid, Throttled, Error);
ENUM(DependencyStatus, Available, UnavailableInvalid, UnavailableOther);

/// The client of the hosted config service, which here is any web server with one JSON object of values by key.
/// Fetched values count only once they are activated. Both sets, and how the last fetch went, outlast the launch.
class HostedConfigClient {
public:
    explicit HostedConfigClient(delivery::Endpoint endpoint) : _endpoint(std::move(endpoint)) {}

    /// All that it depends on is the data folder.
    static DependencyStatus CheckDependencies();
    static void FixDependencies();

    /// Asks nobody while the last success is younger than `cacheExpiration`. Throws std::runtime_error on failure.
    Routine Fetch(TimeSpan cacheExpiration);
    void Activate();
    /// Empty for a key without an active value.
    std::string GetValue(const std::string& key) const;

    LastFetchStatus Status() const;
    /// `Invalid` unless the last fetch has failed.
    FetchFailureReason FailureReason() const { return _failureReason; }
    DateTime ThrottledEndTime() const;

private:
    [[noreturn]] void Fail(FetchFailureReason reason, const std::string& message);

    delivery::Endpoint _endpoint;
    foundation::SavableBase _store{"HostedConfigs"};
    FetchFailureReason _failureReason = FetchFailureReason::Invalid;
};

/// Checks what the config client depends on, and repairs it if need be.
struct FirebaseInitializer {
    static DependencyStatus Initialize();
};

/// Whether something that was stored at `time`, by the local clock, is younger than `lifetime`.
bool IsStillFresh(DateTime time, TimeSpan lifetime);

} // namespace app
