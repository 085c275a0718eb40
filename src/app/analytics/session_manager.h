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
    /// Unix seconds.
    std::int64_t StartSessionTime() const { return _startSessionTime; }

private:
    foundation::PlayerPrefsInt _session;
    std::int64_t _startSessionTime;
};

} // namespace app
