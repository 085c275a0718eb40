/*
 * Sends a message to the crash log at once the first time, and its repeats as one report after a
 * wait of five seconds.
 */
#include "app/analytics/crashlytics_log_exception.h"

#include "delivery/web/internet_checker.h"
#include "engine/platform/crash_log.h"

namespace app {

void CrashlyticsLogException::Log(const std::exception& error)
{
    // Leaves before the message is remembered, so the first occurrence while online still counts
    // as new.
    if (!delivery::InternetChecker::Library().IsInternetReachable())
        return;

    const std::string message = error.what();
    if (_reported.insert(message).second)
        Send(message);
    else if (_waiting.insert(message).second)
        StartRoutine(this, SendLater(message));
}

void CrashlyticsLogException::Send(std::string_view message)
{
    CrashLog::Record(fmt::format("Non-fatal: {}", message));
}

Routine CrashlyticsLogException::SendLater(std::string message)
{
    constexpr float LogDelaySeconds = 5;
    co_await RealSeconds(LogDelaySeconds);
    if (_token.IsAlive())
        Send(message);
    _waiting.erase(message);
}

} // namespace app
