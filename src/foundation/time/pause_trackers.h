#pragma once

#include "engine/core/event.h"

// The application's pause and focus, for objects that are not components and so have no hooks for them.
namespace foundation {

using namespace engine;

struct ApplicationPause {
    /// True when the application is being paused, false when it resumes; never the same value twice running.
    static Event<bool>& OnPauseChanged();
};

struct IApplicationPauseHandler {
    Event<bool> OnPauseChanged;
};

struct IApplicationFocusHandler {
    /// True when the application has the focus.
    Event<bool> OnFocusChanged;
};

/// Passes on the application's pause until it is disposed or destroyed.
class ApplicationPauseHandler : public IApplicationPauseHandler, public Entity {
public:
    ApplicationPauseHandler();

    void Dispose() { MarkDead(); }
};

/// The same for the focus.
class ApplicationFocusHandler : public IApplicationFocusHandler, public Entity {
public:
    ApplicationFocusHandler();

    void Dispose() { MarkDead(); }
};

/// A reason for a `TimeTracker` to stand still.
class IPauseTracker : public Entity {
public:
    Event<bool> OnPauseTrack;

    bool IsPauseTrack() const { return _isPauseTrack; }
    /// Ends what it listens to.
    void Dispose() { MarkDead(); }

protected:
    void ReportPause(bool paused);

private:
    bool _isPauseTrack = false;
};

class ApplicationPauseTracker final : public IPauseTracker {
public:
    ApplicationPauseTracker();

private:
    ApplicationPauseHandler _pauseHandler;
};

/// Losing the focus counts as a pause.
class ApplicationFocusTracker final : public IPauseTracker {
public:
    ApplicationFocusTracker();

private:
    ApplicationFocusHandler _focusHandler;
};

} // namespace foundation
