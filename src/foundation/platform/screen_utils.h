#pragma once

#include "engine/core/routine.h"
#include "engine/core/screen.h"

#include <memory>

namespace foundation {

using namespace engine;

/// How the screen is turned, as the game takes it: landscape or portrait.
class IScreenOrientationProvider {
public:
    virtual ~IScreenOrientationProvider() = default;
    virtual Orientation GetScreenOrientation() const = 0;
};

/// The device's own screen. The desktop turns only between its one landscape and portrait, so it answers what the
/// engine's screen says; the menu's rule (only the left-hand landscape counts) asks for nothing more.
class DeviceScreenOrientationProvider final : public IScreenOrientationProvider {
public:
    Orientation GetScreenOrientation() const override { return Screen::GetOrientation(); }
};

/// Always landscape, the orientation that the game is made in: for a host whose screen does not turn.
class EditorScreenOrientationProvider final : public IScreenOrientationProvider {
public:
    Orientation GetScreenOrientation() const override { return Orientation::Landscape; }
};

/// The size of the screen in pixels.
class IScreenSizeProvider {
public:
    virtual ~IScreenSizeProvider() = default;
    virtual float GetWidth() const = 0;
    virtual float GetHeight() const = 0;
};

class DeviceScreenSizeProvider final : public IScreenSizeProvider {
public:
    float GetWidth() const override { return Screen::Width(); }
    float GetHeight() const override { return Screen::Height(); }
};

/// Watches for turns of the screen, ten times a second and only while somebody listens. A handler therefore hears of
/// a turn in a later frame than the one that asked for it, when the layout has followed.
class ScreenOrientationUtils {
public:
    /// Asked on every look; the device's own screen unless another is set.
    static IScreenOrientationProvider& ScreenOrientationProvider();
    static void SetScreenOrientationProvider(std::unique_ptr<IScreenOrientationProvider> provider);

    /// The orientation that the watcher saw last.
    static Orientation LastOrientation();
    /// The orientation now.
    static Orientation SimplifiedOrientation() { return ScreenOrientationProvider().GetScreenOrientation(); }

    /// An owner has one handler: adding another while it listens does nothing.
    static void AddOnScreenOrientationChanged(Owner owner, Action handler);
    static void RemoveOnScreenOrientationChanged(Owner owner);
};

/// The screen's orientation and size as its providers answer them, and turns of the screen that tell when they are
/// done.
class ScreenUtils {
public:
    /// The device's own screen unless others are set.
    static void SetScreenOrientationProvider(std::unique_ptr<IScreenOrientationProvider> provider);
    static void SetScreenSizeProvider(std::unique_ptr<IScreenSizeProvider> provider);

    static Orientation GetOrientation();
    static float Width();
    static float Height();
    static float Aspect() { return Width() / Height(); }

    /// Calls back at once when the provider reports the orientation already, else once it does. A request made during
    /// a turn is carried out after it.
    static void SetOrientation(Orientation orientation, Action onComplete = {});
    static Routine SetAsync(Orientation orientation);

    /// Raised by the turns asked for here.
    static Event<>& OnScreenOrientationChanged();
};

} // namespace foundation
