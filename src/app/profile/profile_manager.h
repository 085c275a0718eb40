#pragma once

#include "app/profile/profile.h"

namespace app {

using namespace engine;

struct GameCartoon;

struct CartoonAvailability {
    bool IsOpen = false;
    bool OpenAsNew = false;
    bool IsEmpty = false;
};

/// Opens profiles by name and holds the current one, with a few facts about the installation.
/// A profile, once opened, lives as long as the runtime.
class ProfileManager {
public:
    /// The default profile's name, and the end of every profile's file name.
    static constexpr std::string_view ProfileNamePrefix = "Profile";

    /// The profile opened last, until another is set. Never null.
    static Profile* CurrentProfile();
    /// Null makes the next read open the last profile again.
    static void SetCurrentProfile(Profile* profile);
    static Event<Profile*>& OnProfileChange();

    /// A blank name, or one too long to be a file's, means the default profile.
    static Profile* GetProfile(std::string_view name);
    static Profile* GetLastProfile();
    static std::string ProfileNameBuilder(std::string_view name);
    static std::string LastProfileName();
    static void SetLastProfileName(std::string_view name);

    static bool IsFirstLaunched();
    static void SetFirstLaunched(bool isFirst);
    static bool IsPushPermissionRequested();
    static void SetPushPermissionRequested(bool requested);
    /// True until the first story since the launch clears it.
    static bool IsFirstGameInSession();
    static void SetFirstGameInSession(bool isFirst);

    /// No episode is locked.
    static bool IsOpen(const GameCartoon&) { return true; }
    static CartoonAvailability IsOpen(const Cartoon& cartoon);

    // Of the current profile.
    static int GetStarCount(const CartoonPart& part);
    static int GetStarCount(const Cartoon& cartoon);
};

} // namespace app
