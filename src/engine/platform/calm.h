#pragma once

#include "engine/render/backend/graphics_device.h"
#include "engine/scene/component.h"

namespace engine {

/// A screen at rest is shown at fewer pictures a second. Where the scene lets it (a `CalmScreen` is enabled), for
/// `QuietFrames` nothing has been touched, no key pressed and no window event come, and no sound is playing (nor has
/// for `FastFrames`), slow motions are shown every `FramesPerPicture`-th frame: they look the same at that rate, as in
/// a cartoon, at a fraction of the cost. What moves fast (see `DrawPace`) is still shown in every frame, for as long as
/// it does and `FastFrames` more, and the frame after a touch, a key or a window event is shown at once, and so is all
/// of every frame for `QuietFrames` after it. Logic runs every frame all the same; music does not count as sound here.
class Calm {
public:
    static constexpr int QuietFrames = 3 * 60;
    static constexpr int FramesPerPicture = 3;
    static constexpr int FastFrames = 15;

    /// Something happened that must be seen at the full rate: all of every frame is shown for `frames` from now.
    static void Stir(int frames = QuietFrames);
    static bool IsResting();
    /// Whether the frame that has just run is to be shown; the host asks once after each frame or run of frames,
    /// and then draws it at `Pace`.
    static bool TakePicture();
    static DrawPace Pace();
    /// After a picture is drawn: how far anything in it moved since the last one, in pixels of the window.
    static void Moved(float pixels);
};

/// Lets the screen rest while it is enabled (see `Calm`): on a screen where most things move slowly, such as a menu.
class CalmScreen final : public Component {
public:
    CalmScreen() { SkipFrameHooks(); }

private:
    void OnEnable() override;
    void OnDisable() override;

    FIELDS(Component)
};

} // namespace engine
