/*
 * Carries the application's pause and focus notifications to objects outside the component system.
 * Pause passes through one shared helper that drops repeats, then through a handler to a tracker;
 * focus goes to its handler directly. Trackers reduce both to a single paused flag and an event.
 */
#include "foundation/time/pause_trackers.h"

#include "engine/core/runtime.h"
#include "foundation/dev_log.h"

#include <optional>

namespace foundation {
namespace {

class PauseHelper : public Entity {
public:
    PauseHelper() { Application::OnPause().Add(this, &PauseHelper::HandlePause); }

    Event<bool> OnPause;

private:
    static constexpr std::string_view LogTag = "PauseHelper";

    void HandlePause(bool paused)
    {
        const char* value = paused ? "True" : "False";
        DevLog::Log(LogTag, fmt::format("Handled the pause notification: {}", value));
        // The value is empty until the first notification, so that one is passed on even when it
        // is false.
        if (_currentPauseValue == paused) {
            DevLog::Error(LogTag, fmt::format("Pause value: '{}' has already set", value));
            return;
        }
        // Stored before raising, so a notification that arrives from within a listener is compared
        // with the new value.
        _currentPauseValue = paused;
        OnPause.Raise(paused);
    }

    std::optional<bool> _currentPauseValue;
};

} // namespace

Event<bool>& ApplicationPause::OnPauseChanged()
{
    return State<PauseHelper>().OnPause;
}

ApplicationPauseHandler::ApplicationPauseHandler()
{
    ApplicationPause::OnPauseChanged().Add(this, [this](bool paused) { OnPauseChanged.Raise(paused); });
}

ApplicationFocusHandler::ApplicationFocusHandler()
{
    Application::OnFocus().Add(this, [this](bool focused) { OnFocusChanged.Raise(focused); });
}

void IPauseTracker::ReportPause(bool paused)
{
    // The flag changes first, so a listener that asks IsPauseTrack during the event gets the value
    // it was told.
    _isPauseTrack = paused;
    OnPauseTrack.Raise(paused);
}

ApplicationPauseTracker::ApplicationPauseTracker()
{
    _pauseHandler.OnPauseChanged.Add(this, [this](bool paused) { ReportPause(paused); });
}

ApplicationFocusTracker::ApplicationFocusTracker()
{
    // Inverted: having the focus means not being paused.
    _focusHandler.OnFocusChanged.Add(this, [this](bool focused) { ReportPause(!focused); });
}

} // namespace foundation
