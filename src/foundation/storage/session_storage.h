#pragma once

#include "foundation/storage/player_prefs.h"

namespace foundation {

/// What is known of the first launch. The first one ever made on a device records the date.
class SessionStorage {
public:
    SessionStorage();

    // For the running process only.
    bool IsFirstLaunchLocal = false;
    bool SurveyAvailable = false;

    bool IsFirstLaunch() const { return _firstLaunchProperty.Value(); }
    void SetFirstLaunch(bool isFirst) { _firstLaunchProperty.SetValue(isFirst); }

    /// Whole days, rounded down. Throws std::runtime_error when the stored text is no date.
    int DaysSinceFirstLaunch() const;

private:
    PlayerPrefsDateTime _firstLaunchDatePrefs;
    PlayerPrefsBool _firstLaunchProperty;
};

struct LocalSession {
    /// 1 in the first launch that asks, and one more in each later one.
    static int Number();
};

struct IdFactory {
    /// 1, 2, 3 and so on, across launches.
    static int NextId();
    /// Twenty letters and digits from the game's seeded random source: a name, not a secret.
    static std::string RandomString();
};

} // namespace foundation
