/*
 * Answers how the screen is turned and how large it is, and tells listeners of turns in two
 * separate ways. OrientationWatcher polls its provider and raises OnChanged for a turn from
 * whatever cause, while OrientationTurns carries out requested turns one after another and raises
 * OnTurned once its provider confirms each. The two hold separate orientation providers, so
 * replacing one leaves the other as it was.
 */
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

template <class Provider>
void Replace(std::unique_ptr<Provider>& held, std::unique_ptr<Provider> provider)
{
    // Checked before the move, so a refused call leaves the old provider in place. The callers
    // dereference their providers without a test and rely on this.
    if (!provider)
        throw std::invalid_argument("A screen needs a provider");
    held = std::move(provider);
}

struct OrientationWatcher {
    static constexpr float CheckingPeriod = 0.1f;

    std::unique_ptr<IScreenOrientationProvider> Provider = std::make_unique<DeviceScreenOrientationProvider>();
    // Read through Provider, which must therefore stay declared above it, as members are
    // initialised in order of declaration.
    Orientation LastSeen = Provider->GetScreenOrientation();
    Event<> OnChanged;
    std::vector<Owner> Listeners;
    RoutineHandle Polling;

    Routine Poll()
    {
        // The loop ends by itself at the first look after the last listener has gone;
        // AddOnScreenOrientationChanged starts it again.
        while (!OnChanged.IsEmpty()) {
            LogCheck(WatcherTag);
            const Orientation now = Provider->GetScreenOrientation();
            if (LastSeen != now) {
                DevLog::Log(TurnText(LastSeen, now));
                // Stored before the event is raised, so a handler that asks for LastOrientation
                // gets the new one.
                LastSeen = now;
                OnChanged.Raise();
            }
            co_await RealSeconds(CheckingPeriod);
        }
    }
};

struct OrientationTurns {
    std::unique_ptr<IScreenOrientationProvider> OrientationProvider =
        std::make_unique<DeviceScreenOrientationProvider>();
    std::unique_ptr<IScreenSizeProvider> SizeProvider = std::make_unique<DeviceScreenSizeProvider>();
    Event<> OnTurned;
    RoutineHandle Latest;
};

// The earlier handle comes by value, because SetAsync then overwrites Latest with the handle of
// this very turn.
Routine TurnAfter(RoutineHandle earlier, Orientation wanted)
{
    if (earlier.IsRunning()) {
        co_await earlier;
        // Whoever asked for the earlier turn hears of it while it still holds.
        co_await NextFrame();
    }
    // Read only after the wait, since the earlier turn may have changed it. On a landscape screen,
    // a request for portrait and then one for landscape makes the second find portrait here and
    // turn back; a reading taken before the wait would have made it stop. A turn that is not
    // needed raises no event.
    const Orientation old = ScreenUtils::GetOrientation();
    if (old == wanted)
        co_return;
    Screen::SetOrientation(wanted);
    // The first look comes a period later, when the window and the layout have followed. A provider that never
    // reports the turn keeps this looking until the game quits, and the turns asked for later wait behind it.
    constexpr float CheckingPeriod = 0.05f;
    do {
        co_await RealSeconds(CheckingPeriod);
        LogCheck(TurnerTag);
    } while (ScreenUtils::GetOrientation() != wanted);
    DevLog::Log(FormatExtension::Color(TurnerTag, LogColor::Brown), TurnText(old, wanted));
    State<OrientationTurns>().OnTurned.Raise();
}

} // namespace

IScreenOrientationProvider& ScreenOrientationUtils::ScreenOrientationProvider()
{
    return *State<OrientationWatcher>().Provider;
}

void ScreenOrientationUtils::SetScreenOrientationProvider(std::unique_ptr<IScreenOrientationProvider> provider)
{
    Replace(State<OrientationWatcher>().Provider, std::move(provider));
}

Orientation ScreenOrientationUtils::LastOrientation()
{
    OrientationWatcher& watcher = State<OrientationWatcher>();
    // Turns made while nobody listened must not leave a stale answer.
    if (watcher.OnChanged.IsEmpty())
        watcher.LastSeen = watcher.Provider->GetScreenOrientation();
    return watcher.LastSeen;
}

void ScreenOrientationUtils::AddOnScreenOrientationChanged(Owner owner, Action handler)
{
    OrientationWatcher& watcher = State<OrientationWatcher>();
    std::erase_if(watcher.Listeners, [](Owner listener) { return !listener.IsAlive(); });
    if (!handler || std::ranges::count(watcher.Listeners, owner) > 0)
        return;

    // Must come before the handler is added, as LastOrientation asks the provider only while the
    // event is empty. The first listener thus starts from the present orientation and hears of no
    // older turn; a later one leaves LastSeen alone, so a turn not yet reported still reaches
    // everybody.
    watcher.LastSeen = LastOrientation();
    watcher.Listeners.push_back(owner);
    watcher.OnChanged.Add(owner, std::move(handler));
    // One loop serves all listeners. If the last one left less than a period ago, the old loop may
    // still be waiting, and it carries on for the new listener.
    if (!watcher.Polling.IsRunning())
        watcher.Polling = StartRoutine(ApplicationQuitCancellationToken::Token(), watcher.Poll());
}

void ScreenOrientationUtils::RemoveOnScreenOrientationChanged(Owner owner)
{
    OrientationWatcher& watcher = State<OrientationWatcher>();
    std::erase(watcher.Listeners, owner);
    watcher.OnChanged.RemoveAll(owner);
}

void ScreenUtils::SetScreenOrientationProvider(std::unique_ptr<IScreenOrientationProvider> provider)
{
    Replace(State<OrientationTurns>().OrientationProvider, std::move(provider));
}

void ScreenUtils::SetScreenSizeProvider(std::unique_ptr<IScreenSizeProvider> provider)
{
    Replace(State<OrientationTurns>().SizeProvider, std::move(provider));
}

Orientation ScreenUtils::GetOrientation()
{
    return State<OrientationTurns>().OrientationProvider->GetScreenOrientation();
}

float ScreenUtils::Width()
{
    return State<OrientationTurns>().SizeProvider->GetWidth();
}

float ScreenUtils::Height()
{
    return State<OrientationTurns>().SizeProvider->GetHeight();
}

void ScreenUtils::SetOrientation(Orientation orientation, Action onComplete)
{
    TaskExtensions::Run(SetAsync(orientation), std::move(onComplete));
}

Routine ScreenUtils::SetAsync(Orientation orientation)
{
    RoutineHandle& latest = State<OrientationTurns>().Latest;
    // The old handle is passed on before the new one replaces it, so each turn waits for the one
    // before it and requests run in the order they were made.
    latest = StartRoutine(ApplicationQuitCancellationToken::Token(), TurnAfter(latest, orientation));
    co_await latest;
}

Event<>& ScreenUtils::OnScreenOrientationChanged()
{
    return State<OrientationTurns>().OnTurned;
}

} // namespace foundation
