/*
 * Downloads a JSON object of config values and keeps it on the device in two sets, fetched and
 * active. Fetch writes only the fetched set, Activate copies it over the active one, and GetValue
 * reads the active one, so a download changes no answers until it is activated. Status, fetch time
 * and the end of a throttling pause are stored beside them and steer later fetches.
 * FirebaseInitializer separately makes sure that the data folder exists.
 */
#include "app/config/hosted_config_client.h"

#include "app/analytics/crashlytics_log_exception.h"
#include "delivery/web/rest_api.h"
#include "engine/platform/files.h"
#include "engine/platform/folders.h"
#include "engine/platform/wall_clock.h"
#include "foundation/log_format.h"

namespace app {
namespace {

constexpr std::string_view FetchedValuesKey = "Fetched";
constexpr std::string_view ActiveValuesKey = "Active";
constexpr std::string_view FetchStatusKey = "Status";
constexpr std::string_view FetchTimeKey = "FetchTime";
constexpr std::string_view ThrottledUntilKey = "ThrottledUntil";

constexpr int StatusTooManyRequests = 429;
constexpr int ThrottlingMinutes = 15;

} // namespace

// The lower bound is included and the upper is not: with a lifetime of 60 seconds, ages 0 and 59
// are fresh, while 60 and -1 are not. A lifetime of zero is never fresh.
bool IsStillFresh(DateTime time, TimeSpan lifetime)
{
    // A time in the future was stored by a clock that has since been put back.
    const TimeSpan age = WallClock::Now() - time;
    return age >= TimeSpan{} && age < lifetime;
}

DependencyStatus HostedConfigClient::CheckDependencies()
{
    return Files::Exists(Folders::Data()) ? DependencyStatus::Available : DependencyStatus::UnavailableOther;
}

void HostedConfigClient::FixDependencies()
{
    // A failure is only logged here; Initialize learns of it by checking again.
    try {
        Files::MakeFolder(Folders::Data());
    } catch (const FileError& error) {
        foundation::DevLog::Warning(error);
    }
}

Routine HostedConfigClient::Fetch(TimeSpan cacheExpiration)
{
    if (_endpoint.Url().empty())
        Fail(FetchFailureReason::Error, "The config service has no address");
    // Both conditions matter: after a failure the stored time may still be recent, but the values
    // are asked for again. This stands before the throttling check, so fresh values end the call
    // quietly even during a pause.
    if (Status() == LastFetchStatus::Success && IsStillFresh(_store.GetObject<DateTime>(FetchTimeKey), cacheExpiration))
        co_return;
    if (WallClock::Now() < ThrottledEndTime())
        Fail(FetchFailureReason::Throttled, "The config service has asked for a pause");

    const delivery::TransporterResponse response = co_await delivery::RestAPI::GetAsync(_endpoint);
    if (response.StatusCode == StatusTooManyRequests) {
        // A refusal at 10:00 blocks requests until 10:15, also after a restart, since the time is
        // stored. It must be stored before Fail, which throws.
        _store.SetObject(ThrottledUntilKey, WallClock::Now() + TimeSpan::FromMinutes(ThrottlingMinutes));
        Fail(FetchFailureReason::Throttled, response.Error);
    }
    if (response.StatusCode != delivery::StatusOk)
        Fail(FetchFailureReason::Error, response.Error);
    // The answer is checked before anything is stored, so a bad one leaves the earlier fetched set
    // intact.
    const std::optional<Json> values = Json::TryParse(response.Data);
    if (!values || !values->IsObject())
        Fail(FetchFailureReason::Error, "The config service's answer is no JSON object");

    _failureReason = FetchFailureReason::Invalid;
    _store.SetObject(FetchedValuesKey, *values);
    _store.SetObject(FetchTimeKey, WallClock::Now());
    // Success is written last, after the values and the time that it vouches for.
    _store.SetObject(FetchStatusKey, LastFetchStatus::Success);
}

// Records the failure, then throws. Fetch relies on it not returning: its checks have no return of
// their own.
void HostedConfigClient::Fail(FetchFailureReason reason, const std::string& message)
{
    _failureReason = reason;
    _store.SetObject(FetchStatusKey, LastFetchStatus::Failure);
    throw std::runtime_error(message);
}

void HostedConfigClient::Activate()
{
    // The whole set is replaced rather than merged, so a key that the server has dropped goes away
    // too.
    _store.SetObject(ActiveValuesKey, _store.GetObject<Json>(FetchedValuesKey));
}

std::string HostedConfigClient::GetValue(const std::string& key) const
{
    return _store.GetObject<Json>(ActiveValuesKey)[key].PlainText();
}

LastFetchStatus HostedConfigClient::Status() const
{
    // Pending stands for a store in which no fetch has yet left a status.
    return _store.TryGetObject<LastFetchStatus>(FetchStatusKey).value_or(LastFetchStatus::Pending);
}

DateTime HostedConfigClient::ThrottledEndTime() const
{
    return _store.GetObject<DateTime>(ThrottledUntilKey);
}

DependencyStatus FirebaseInitializer::Initialize()
{
    if (HostedConfigClient::CheckDependencies() == DependencyStatus::Available)
        return DependencyStatus::Available;

    const std::string logTag = foundation::FormatExtension::Color("FirebaseInitializer", foundation::LogColor::Silver);
    foundation::DevLog::Warning(logTag, "Firebase DependencyStatus NotAvailable");
    HostedConfigClient::FixDependencies();
    // FixDependencies returns nothing, so only a second check tells whether the repair worked.
    const DependencyStatus status = HostedConfigClient::CheckDependencies();
    if (status == DependencyStatus::Available) {
        foundation::DevLog::Log(logTag, "Firebase Dependency Fixed");
        return status;
    }

    // The message carries the status that was found, while the caller gets UnavailableInvalid for
    // whatever it was.
    const std::string message = "Could not resolve all Firebase dependencies: " + NameOf(status);
    CrashlyticsLogException::Send(message);
    foundation::DevLog::Error(logTag, message);
    return DependencyStatus::UnavailableInvalid;
}

} // namespace app
