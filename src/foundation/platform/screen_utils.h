#pragma once

#include "engine/core/routine.h"
#include "engine/core/screen.h"

namespace foundation {

using namespace engine;

/// Watches for turns of the screen, ten times a second and only while somebody listens. A handler therefore hears of
/// a turn in a later frame than the one that asked for it, when the layout has followed.
class ScreenOrientationUtils {
public:
    /// The orientation that the watcher saw last.
    static Orientation LastOrientation();
    /// The orientation now.
    static Orientation SimplifiedOrientation() { return Screen::GetOrientation(); }

    /// An owner has one handler: adding another while it listens does nothing.
    static void AddOnScreenOrientationChanged(Owner owner, Action handler);
    static void RemoveOnScreenOrientationChanged(Owner owner);
};

/// Turns the screen and tells when it has turned. For its size, ask `Screen`.
class ScreenUtils {
public:
    /// Calls back at once when there is nothing to do. A request made during a turn is carried out after it.
    static void SetOrientation(Orientation orientation, Action onComplete = {});
    static Routine SetAsync(Orientation orientation);

    /// Raised by the turns asked for here.
    static Event<>& OnScreenOrientationChanged();
};

} // namespace foundation
