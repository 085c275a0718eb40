/*
 * Counts launches in a stored number that goes down while it is local and up once the server has
 * given one, and converts local numbers to the server's.
 */
#include "app/analytics/session_manager.h"

#include "engine/platform/preferences.h"
#include "engine/platform/wall_clock.h"
#include "foundation/time/time_tracker.h"

namespace app {

using namespace engine;

SessionManager::SessionManager(std::string sessionKey)
    : _session(std::move(sessionKey), 0, foundation::WhenAbsent::LeaveAbsent),
      _startSessionTime(foundation::TimeUtility::ToUnixTime(WallClock::UtcNow()))
{
    // Without the check for the key, the 0 of an absent value would pass for a server's number.
    const bool numberedByServer = Preferences::Has(_session.Key) && Session() >= 0;
    IsDirty = numberedByServer;
    _session.SetValue(numberedByServer ? Session() + 1 : Session() - 1);
}

void SessionManager::SetSession(int id)
{
    if (id < 0 || id > MostSessions || id == Session())
        return;
    if (id < Session()) {
        IsDirty = true;
        return;
    }

    // Must be kept before `SetValue` overwrites it. After launches -1, -2 and -3, an id of 1
    // stores 1 + 3 - 1 = 3, and `Renumbered(-2)` then gives 3 - 3 + 2 = 2.
    if (Session() < 0)
        _localSession = Session();
    const int unnumberedLaunches = std::max(-Session(), 0);
    // The server's very first number is itself one of those launches.
    const int countedByBoth = unnumberedLaunches > 0 && id == 1 ? 1 : 0;
    _session.SetValue(id + unnumberedLaunches - countedByBoth);
}

int SessionManager::Renumbered(int local) const
{
    if (local >= 0 || Session() < 0)
        return local;
    return Session() + _localSession - std::max(local, -MostSessions);
}

} // namespace app
