#include "foundation/platform/screen_utils.h"

#include "foundation/log_format.h"
#include "foundation/routines.h"

namespace foundation {
namespace {

constexpr char WatcherTag[] = "ScreenOrientation";
constexpr char TurnerTag[] = "ScreenUtils";

void LogCheck(const char* tag)
{
    DevLog::Log(FormatExtension::Color(tag, LogColor::Brown), "Check orientation...");
}

std::string TurnText(Orientation from, Orientation to)
{
    return fmt::format("Orientation changed from {0} to {1}", NameOf(from), NameOf(to));
}

struct OrientationWatcher {
    static constexpr float CheckingPeriod = 0.1f;

    Orientation LastSeen = Screen::GetOrientation();
    Event<> OnChanged;
    std::vector<Owner> Listeners;
    RoutineHandle Polling;

    Routine Poll()
    {
        while (!OnChanged.IsEmpty()) {
            LogCheck(WatcherTag);
            if (LastSeen != Screen::GetOrientation()) {
                DevLog::Log(TurnText(LastSeen, Screen::GetOrientation()));
                LastSeen = Screen::GetOrientation();
                OnChanged.Raise();
            }
            co_await RealSeconds(CheckingPeriod);
        }
    }
};

struct OrientationTurns {
    Event<> OnTurned;
    RoutineHandle Latest;
};

Routine TurnAfter(RoutineHandle earlier, Orientation wanted)
{
    if (earlier.IsRunning()) {
        co_await earlier;
        // Whoever asked for the earlier turn hears of it while it still holds.
        co_await NextFrame();
    }
    const Orientation old = Screen::GetOrientation();
    if (old == wanted)
        co_return;
    Screen::SetOrientation(wanted);
    // The screen reads back at once; the window and the layout follow within this time.
    constexpr float SettlingTime = 0.05f;
    co_await RealSeconds(SettlingTime);
    LogCheck(TurnerTag);
    DevLog::Log(FormatExtension::Color(TurnerTag, LogColor::Brown), TurnText(old, wanted));
    State<OrientationTurns>().OnTurned.Raise();
}

} // namespace

Orientation ScreenOrientationUtils::LastOrientation()
{
    OrientationWatcher& watcher = State<OrientationWatcher>();
    // Turns made while nobody listened must not leave a stale answer.
    if (watcher.OnChanged.IsEmpty())
        watcher.LastSeen = Screen::GetOrientation();
    return watcher.LastSeen;
}

void ScreenOrientationUtils::AddOnScreenOrientationChanged(Owner owner, Action handler)
{
    OrientationWatcher& watcher = State<OrientationWatcher>();
    std::erase_if(watcher.Listeners, [](Owner listener) { return !listener.IsAlive(); });
    if (!handler || std::ranges::count(watcher.Listeners, owner) > 0)
        return;

    watcher.LastSeen = LastOrientation();
    watcher.Listeners.push_back(owner);
    watcher.OnChanged.Add(owner, std::move(handler));
    if (!watcher.Polling.IsRunning())
        watcher.Polling = StartRoutine(ApplicationQuitCancellationToken::Token(), watcher.Poll());
}

void ScreenOrientationUtils::RemoveOnScreenOrientationChanged(Owner owner)
{
    OrientationWatcher& watcher = State<OrientationWatcher>();
    std::erase(watcher.Listeners, owner);
    watcher.OnChanged.RemoveAll(owner);
}

void ScreenUtils::SetOrientation(Orientation orientation, Action onComplete)
{
    TaskExtensions::Run(SetAsync(orientation), std::move(onComplete));
}

Routine ScreenUtils::SetAsync(Orientation orientation)
{
    RoutineHandle& latest = State<OrientationTurns>().Latest;
    latest = StartRoutine(ApplicationQuitCancellationToken::Token(), TurnAfter(latest, orientation));
    co_await latest;
}

Event<>& ScreenUtils::OnScreenOrientationChanged()
{
    return State<OrientationTurns>().OnTurned;
}

} // namespace foundation
