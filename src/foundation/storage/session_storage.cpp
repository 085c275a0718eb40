/*
 * Keeps small facts about launches in the player preferences: the date of the first one, a session
 * number and a source of ids. The session number and the ids share one counter routine and differ
 * in the key they count under.
 */
#include "foundation/storage/session_storage.h"

#include "engine/core/runtime.h"
#include "engine/platform/product.h"
#include "engine/platform/wall_clock.h"
#include "foundation/feature.h"

#include <cmath>

namespace foundation {

using namespace engine;
namespace {

std::string ApplicationKey(const char* suffix)
{
    return std::string(Product::Id) + suffix;
}

// The default of 0 makes the first call for a key return 1.
int IncrementPreference(std::string key)
{
    PlayerPrefsInt counter(std::move(key), 0);
    counter.SetValue(counter.Value() + 1);
    return counter.Value();
}

struct ThisLaunch {
    int Number = IncrementPreference(ApplicationKey("_session"));
};

} // namespace

SessionStorage::SessionStorage()
    : _firstLaunchDatePrefs(ApplicationKey("_lifetimeDay"), WallClock::Now()),
      _firstLaunchProperty("First_Launch", true)
{
}

int SessionStorage::DaysSinceFirstLaunch() const
{
    // A default DateTime marks a stored date that could not be read, so it must not enter the
    // subtraction below.
    if (_firstLaunchDatePrefs.Value() == DateTime())
        throw std::runtime_error("The date of the first launch cannot be read");
    // 1.9 days give 1.
    return static_cast<int>(std::floor((WallClock::Now() - _firstLaunchDatePrefs.Value()).TotalDays()));
}

int LocalSession::Number()
{
    return State<ThisLaunch>().Number;
}

int IdFactory::NextId()
{
    return IncrementPreference("IdFactory.Key");
}

std::string IdFactory::RandomString()
{
    constexpr std::string_view Alphabet = "0123456789abcdefghijklmnopqrstuvwxABCDEFGHIJKLMNOPQRSTUVWXYZ";
    constexpr size_t Length = 20;

    std::string id(Length, ' ');
    for (char& letter : id)
        letter = Feature::Random(Alphabet);
    return id;
}

} // namespace foundation
