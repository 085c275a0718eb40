#pragma once

#include "engine/render/camera.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "scenario/step.h"

namespace minigame {

using namespace scenario;

struct StrokeOptions {
    /// How long the finger rests on the first point.
    float Delay = 0;
    engine::Ease Ease = engine::Ease::Linear;
};

/// The hand that shows where to touch. Its tip is on its node. Each fade kills the one before it, callbacks and all.
class Finger : public Component {
public:
    Name Tap;
    Name UnTap;

    SkeletonRenderer* SkeletonComponent() const { return _animation; }

    /// Fades in at a point of the world.
    virtual Tween InitInPoint(Vec2 point);
    /// Stops a move and fades out. A loop of taps goes on unseen.
    Tween Hide();
    /// Leaves a running fade running.
    void FadeImmediately() { _animation->SetAlpha(0); }
    /// Pulses gently until the next fade.
    Tween Fading();
    /// By an offset, at the finger's own speed.
    Tween MoveTo(Vec2 extends);

    /// Presses, and stays down.
    void TapAnimation() { _animation->Play(Tap); }
    void UnTapAnimation() { _animation->Play(UnTap); }
    /// Taps every two seconds, until another animation is played.
    void LoopTapAnimation();
    void TapAnimationWithDelay(float delay);
    void TapAnimationWithDelayWhenActive(float delay);

    /// The whole hint for a tap: fades in, presses, and fades out after lingering; then `onGone` runs, unless another
    /// fade has begun meanwhile (a hint that taps again and again gives itself as `onGone`).
    void TapOnceAt(Vec2 point, float lingerSeconds, Action onGone = {});
    /// The same without the fade in.
    void TapAndLeave(float lingerSeconds, Action onGone = {});
    /// The whole hint for a drag: fades in, presses, moves by the offset, lets go and fades out.
    void ShowDrag(Vec2 from, Vec2 extends, Action onMoved = {});
    /// The same along a route of at least one point, evenly in the time given, and pressed from the start.
    void ShowStroke(const std::vector<Vec2>& route, float seconds, Action onMoved = {}, StrokeOptions options = {});

protected:
    Tween Fade(float target, float seconds);
    virtual Tween StartFade(float target, float seconds);

    SkeletonRenderer* _animation = nullptr;

private:
    void LetGoAfter(Tween move, Action onMoved);
    /// Turns the hand so that all of it is in view, the tip staying where it is.
    void TurnIntoView();

    float _speed = 1;
    Tween _fadeTweener;

    FIELDS(Component, Required(Tap), Required(UnTap), Required(_animation), _speed)
};

/// The same on a canvas: it appears where the camera sees the point, and moves in pixels.
class FingerUi final : public Finger {
public:
    Tween InitInPoint(Vec2 point) override;

private:
    Tween StartFade(float target, float seconds) override;

    Camera* _camera = nullptr;
    Color _fadeColor = Color::White.WithAlpha(0);

    FIELDS(Finger, _camera, _fadeColor)
};

} // namespace minigame
