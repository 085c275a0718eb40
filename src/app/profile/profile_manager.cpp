#include "app/profile/profile_manager.h"

#include "app/game_structure.h"
#include "engine/core/runtime.h"
#include "engine/platform/preferences.h"
#include "foundation/text/string_extensions.h"

#include <climits>
#include <map>

namespace app {
namespace {

constexpr std::string_view LastProfileNameKey = "LastProfileName";
/// Present once the first launch is over, whatever its name suggests.
constexpr std::string_view FirstLaunchOverKey = "IsFirstLaunched";
constexpr std::string_view PushPermissionRequestedKey = "PushPermissionRequested";

struct OpenProfiles {
    std::map<std::string, Profile> ByFileName;
    Profile* Current = nullptr;
    Event<Profile*> OnChange;
    bool IsFirstGameInSession = true;
};

OpenProfiles& Profiles()
{
    return State<OpenProfiles>();
}

void SetPreferencePresent(std::string_view key, bool present)
{
    if (present)
        Preferences::SetInt(key, 1);
    else
        Preferences::Remove(key);
}

/// The strictest system's rule, so that a save can move between machines.
bool IsForbiddenInFileNames(unsigned char letter)
{
    return letter < ' ' || std::string_view(R"(/\:*?"<>|)").find(static_cast<char>(letter)) != std::string_view::npos;
}

/// The file name that a profile may have: the longest that the system takes, less room for the endings that a save
/// adds to it on the way (a draft's, a damaged copy's).
constexpr size_t LongestFileName = NAME_MAX - 16;

} // namespace

Profile* ProfileManager::CurrentProfile()
{
    if (!Profiles().Current)
        Profiles().Current = GetLastProfile();
    return Profiles().Current;
}

void ProfileManager::SetCurrentProfile(Profile* profile)
{
    Profiles().Current = profile;
    Profiles().OnChange.Raise(profile);
}

Event<Profile*>& ProfileManager::OnProfileChange()
{
    return Profiles().OnChange;
}

Profile* ProfileManager::GetProfile(std::string_view name)
{
    // A name that cannot be a file's would leave the profile unsaved for good.
    if (foundation::StringExtensions::IsNullOrWhiteSpace(name) || ProfileNameBuilder(name).size() > LongestFileName)
        name = ProfileNamePrefix;
    const std::string fileName = ProfileNameBuilder(name);
    const auto [entry, isNew] = Profiles().ByFileName.try_emplace(fileName, fileName);
    if (isNew)
        SetLastProfileName(name);
    return &entry->second;
}

Profile* ProfileManager::GetLastProfile()
{
    return GetProfile(LastProfileName());
}

std::string ProfileManager::ProfileNameBuilder(std::string_view name)
{
    std::string fileName(name);
    std::ranges::replace_if(fileName, IsForbiddenInFileNames, '_');
    return fileName.append(ProfileNamePrefix);
}

std::string ProfileManager::LastProfileName()
{
    return Preferences::GetString(LastProfileNameKey);
}

void ProfileManager::SetLastProfileName(std::string_view name)
{
    if (name != LastProfileName())
        Preferences::SetString(LastProfileNameKey, name);
}

bool ProfileManager::IsFirstLaunched()
{
    return !Preferences::Has(FirstLaunchOverKey);
}

void ProfileManager::SetFirstLaunched(bool isFirst)
{
    SetPreferencePresent(FirstLaunchOverKey, !isFirst);
}

bool ProfileManager::IsPushPermissionRequested()
{
    return Preferences::Has(PushPermissionRequestedKey);
}

void ProfileManager::SetPushPermissionRequested(bool requested)
{
    SetPreferencePresent(PushPermissionRequestedKey, requested);
}

bool ProfileManager::IsFirstGameInSession()
{
    return Profiles().IsFirstGameInSession;
}

void ProfileManager::SetFirstGameInSession(bool isFirst)
{
    Profiles().IsFirstGameInSession = isFirst;
}

CartoonAvailability ProfileManager::IsOpen(const Cartoon& cartoon)
{
    return {.IsOpen = !cartoon.CartoonParts.empty(), .IsEmpty = cartoon.CartoonParts.empty()};
}

int ProfileManager::GetStarCount(const CartoonPart& part)
{
    return CurrentProfile()->GetStars(part);
}

int ProfileManager::GetStarCount(const Cartoon& cartoon)
{
    int stars = 0;
    for (const CartoonPart& part : cartoon.CartoonParts)
        stars += GetStarCount(part);
    return stars;
}

} // namespace app
