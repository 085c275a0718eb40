/*
 * Brings hosted config values into the game without letting a slow network hold up the start for
 * longer than a set time. The source starts the bridge, which runs the fetch as a separate routine
 * and watches it frame by frame until it ends or the deadline passes. The outcome travels back as
 * a FetchResult event, from the bridge through the source to its listeners. Requests read the
 * client's active values only once the fetch has succeeded, and otherwise go to the default
 * source.
 */
#include "app/config/firebase_configs_source.h"

#include "app/analytics/crashlytics_log_exception.h"
#include "app/log_words.h"
#include "engine/core/time.h"
#include "engine/platform/wall_clock.h"
#include "foundation/log_format.h"

namespace app {
namespace {

using foundation::DevLog;
using foundation::FormatExtension;

std::string ServiceBridgeLogTag()
{
    return FormatExtension::Color("FirebaseRemoteConfigsLoadingBridgeSDK", foundation::LogColor::Magenta);
}

} // namespace

Routine FirebaseRemoteConfigsLoadingBridgeSDK::FetchAsync()
{
    // The stored status may come from an earlier launch, whose values arrived too late to be
    // activated then. This happens before the new fetch, which may change the status.
    if (_client.Status() == LastFetchStatus::Success) {
        _client.Activate();
        DevLog::Log(ServiceBridgeLogTag(), "Activated previously fetched remote configs");
    }

    _isTimeOut = false;
    // With the clock at 12.0 and a time-out of 5 seconds, the waiting ends at the first frame at
    // or after 17.0.
    const double deadline = Time::PreciseUnscaledNow() + _fetchTimeOut.TotalSeconds();
    const RoutineHandle fetch = StartRoutine(this, FetchAndReport());
    // Awaiting the fetch directly would tie this routine to its end. Polling lets the wait stop
    // while the fetch runs on.
    while (fetch.IsRunning() && Time::PreciseUnscaledNow() < deadline)
        co_await NextFrame();

    // A fetch that failed before the deadline takes neither branch: FetchAndReport has logged it,
    // and the active values stay as they were.
    if (_isFetchSuccess) {
        _client.Activate();
        DevLog::Log(ServiceBridgeLogTag(), "Fetched remote configs activated");
    } else if (fetch.IsRunning()) {
        // FetchAndReport reads this flag when it ends at last, so the late result is marked as
        // timed out.
        _isTimeOut = true;
        DevLog::Log(ServiceBridgeLogTag(), "Fetched time out reached");
    }
}

Routine FirebaseRemoteConfigsLoadingBridgeSDK::FetchAndReport()
{
    const DateTime start = WallClock::Now();
    std::string failure;
    // Fetch reports failure by throwing. Catching it here lets the log lines and the event below
    // follow either outcome.
    try {
        co_await _client.Fetch(_cacheExpiration);
        _isFetchSuccess = true;
    } catch (const std::exception& error) {
        failure = error.what();
    }

    DevLog::Log(ServiceBridgeLogTag(), "Remote configs fetch completed with: " + SuccessOrFail(_isFetchSuccess));
    if (!_isFetchSuccess) {
        DevLog::Error(ServiceBridgeLogTag(), "Configs fetch failed with exception: " + failure);
        CrashlyticsLogException::Send(failure);
    }

    const DateTime now = WallClock::Now();
    // The throttling time is now minus the end of the pause: at 10:00 with a pause until 10:15 it
    // is -900, and at 10:16 it is 60.
    OnFetchCompleted.Raise({
        .FetchTime = (now - start).TotalSeconds(),
        .FetchTimeOut = _fetchTimeOut.TotalSeconds(),
        .IsTimeOut = _isTimeOut,
        .FetchStatus = NameOf(_client.Status()),
        .FetchFailureReason = NameOf(_client.FailureReason()),
        .LeftThrottlingTime = (now - _client.ThrottledEndTime()).TotalSeconds(),
    });
}

FirebaseRemoteConfigsSource::FirebaseRemoteConfigsSource(
    std::unique_ptr<IConfigSource> defaultConfigSource,
    std::unique_ptr<IFirebaseRemoteConfigsLoadingBridge> loadingBridge, bool enableRemoteFetching)
    : DefaultConfigsSource(FormatExtension::Color("FirebaseRemoteConfigsSource", foundation::LogColor::Magenta)),
      _defaultConfigSource(std::move(defaultConfigSource)), _loadingBridge(std::move(loadingBridge)),
      _enableRemoteFetching(enableRemoteFetching)
{
    if (!_defaultConfigSource)
        throw std::invalid_argument("defaultConfigSource can`t be null");
    if (!_loadingBridge)
        throw std::invalid_argument("firebaseRemoteConfigsLoadingBridge can`t be null");
}

Routine FirebaseRemoteConfigsSource::InitializeAsync()
{
    DevLog::Log(LogTag, "Initialization started. Remote configs fetch is: " + EnabledOrDisabled(_enableRemoteFetching));
    if (!_enableRemoteFetching) {
        // Listeners get a result even when nothing is fetched; the times stay at zero.
        OnFetchCompleted.Raise({.FetchStatus = "Disabled", .FetchFailureReason = "fetch_disabled_in_settings"});
        co_return;
    }

    // Subscribing comes before the fetch, or a quick end could go unheard. After a time-out the
    // subscription is still there for the late result.
    _loadingBridge->OnFetchCompleted.Add(this, [this](const FetchResult& result) { OnFetchCompleted.Raise(result); });
    co_await _loadingBridge->FetchAsync();
    DevLog::Log(LogTag, "Initialization ended");
}

bool FirebaseRemoteConfigsSource::Answer(const ConfigRequest& request)
{
    // Records are values here, so each request reads its own from the text, which does not change within a launch.
    const std::string text = IsFetchSuccess() ? _loadingBridge->GetConfigValue(request.Key) : "";
    // Wraps the request's own reader so that a record with nested configs has them filled from
    // this same source. A null result means there is nothing nested to fill.
    const auto readWithNested = [&](const Json& value) {
        INestedConfig* nested = request.Read(value);
        if (nested)
            nested->InitializeNestedValues(*this);
        return nested;
    };
    // A value that is missing or does not parse falls through to the defaults, so one bad key does
    // not affect the others.
    if (!text.empty() && TryDeserializeValue({request.Key, request.Type, readWithNested}, text))
        return true;
    return _defaultConfigSource->Answer(request);
}

} // namespace app
