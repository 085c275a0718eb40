#pragma once

#include "foundation/storage/player_prefs.h"

#include <algorithm>
#include <cstdint>

namespace app {

/// Numbers the launches for one analytics stream; making one counts a launch. Until the server has given a number
/// they count down from -1, so that buffered events can be renumbered afterwards.
class SessionManager {
public:
    /// Numbers come from files and from the server. Within this limit, adding two of them cannot overflow.
    static constexpr int MostSessions = 1'000'000'000;

    explicit SessionManager(std::string sessionKey);

    /// The stored numbering and the server's may disagree.
    bool IsDirty = false;

    int Session() const { return std::clamp(_session.Value(), -MostSessions, MostSessions); }
    /// Takes the server's number, unless that would count backwards.
    void SetSession(int id);
    /// The number in the server's count of a launch that was counted here as `local` before the server numbered the
    /// stream: this launch has the current number and each earlier one the number before. Until the server has
    /// numbered the stream, and for a number that is not local, it is `local` itself.
    int Renumbered(int local) const;
    /// Unix seconds.
    std::int64_t StartSessionTime() const { return _startSessionTime; }

private:
    foundation::PlayerPrefsInt _session;
    /// This launch's own number before it took the server's. The launches before it were counted -1, -2, ... in turn.
    int _localSession = -1;
    std::int64_t _startSessionTime;
};

} // namespace app
