/*
 * Animates the hand that hints at a touch: it fades in, taps, moves and fades out. The hints are
 * chains of tween callbacks, with `InitInPoint` first, then a press, a move if there is one, and
 * `Hide`. Fades go through `Fade`, which keeps one running at a time, so starting another hint
 * cancels the rest of a chain that waits on a fade. `FingerUi` replaces the placing and the kind
 * of fade and shares the rest.
 */
#include "minigame/finger.h"

#include "engine/tween/tweens.h"

namespace minigame {
namespace {

constexpr float FingerFadeSeconds = 0.3f;
constexpr float UiFingerFadeInSeconds = 0.5f;
constexpr float PulseAlpha = 0.8f;
constexpr float PulseSeconds = 0.8f;
constexpr float SecondsBetweenTaps = 2;
/// Between the hand and the edges of the view, at rest or lifted: pressing turns it about its wrist, a fifth of a unit
/// further at the cuff.
constexpr float EdgeMargin = 0.25f;
constexpr float SteepestTurn = 150;
constexpr float TurnStep = 5;

} // namespace

Tween Finger::InitInPoint(Vec2 point)
{
    GetNode()->SetPosition(point);
    TurnIntoView();
    _animation->SetAlpha(0);
    return Fade(1, FingerFadeSeconds);
}

void Finger::TurnIntoView()
{
    GetNode()->SetAngle(0);
    const Camera* camera = Camera::Main();
    if (!camera)
        return;
    // The hand hangs below its tip; near an edge of the view it turns, the least that shows all of it, rather towards
    // the middle.
    const Rect view = camera->ViewBounds();
    const Vec2 tip = GetNode()->Position();
    // As the hand is drawn: lifted over its tip, turned and enlarged a little, as well as at rest.
    const Rect rest = _animation->LocalBounds();
    const Rect posed = _animation->PosedBounds();
    const Rect local{glm::min(rest.Min, posed.Min), glm::max(rest.Max, posed.Max)};
    const Vec2 scale = GetNode()->WorldScale();
    const std::array<Vec2, 4> corners{local.Min, local.Max, Vec2(local.Min.x, local.Max.y),
                                      Vec2(local.Max.x, local.Min.y)};
    // How far the hand stays off the edges at a turn: negative where it is cut off.
    const auto clearance = [&](float degrees) {
        // A corner 0.1 beyond the left edge gives -0.1. The top edge is left out.
        float least = std::numeric_limits<float>::infinity();
        for (const Vec2& corner : corners) {
            const Vec2 point = tip + Rotated(corner * scale, degrees);
            least = std::min({least, point.y - view.Min.y, point.x - view.Min.x, view.Max.x - point.x});
        }
        return least;
    };
    const float towardsMiddle = tip.x < view.Center().x ? 1.0f : -1.0f;
    float best = 0;
    float bestClearance = clearance(0);
    // Small turns come first and the search ends once the margin is kept, so a hand that fits
    // upright is not turned at all.
    for (float turn = 0; turn <= SteepestTurn && bestClearance < EdgeMargin; turn += TurnStep) {
        for (const float side : {towardsMiddle, -towardsMiddle}) {
            // A turn has to gain more than 0.125 to count: from a clearance of -0.5, one giving
            // -0.4 is passed over and one giving -0.3 is taken.
            if (const float room = clearance(side * turn); room > bestClearance + EdgeMargin / 2) {
                best = side * turn;
                bestClearance = room;
            }
        }
    }
    GetNode()->SetAngle(best);
}

Tween Finger::Hide()
{
    KillTweens(GetNode());
    return Fade(0, FingerFadeSeconds);
}

Tween Finger::Fading()
{
    // Starts opaque, then swings between 1 and 0.8 alpha, 1.6 seconds for a whole round.
    _animation->SetColor(Color::White);
    return Fade(PulseAlpha, PulseSeconds).SetLoops(Endless, Loop::Yoyo);
}

Tween Finger::Fade(float target, float seconds)
{
    _fadeTweener.Kill();
    return _fadeTweener = StartFade(target, seconds);
}

Tween Finger::StartFade(float target, float seconds)
{
    return TweenFade(_animation, target, seconds);
}

Tween Finger::MoveTo(Vec2 extends)
{
    // An offset of (3, 4) at a speed of 2 takes 2.5 seconds; `_speed` must not be 0.
    return TweenMove(this, Vec2(GetNode()->Position()) + extends, glm::length(extends) / _speed);
}

void Finger::LoopTapAnimation()
{
    _animation->Play(Tap).Completed.Add(this, [this] { TapAnimationWithDelay(SecondsBetweenTaps); });
}

void Finger::TapAnimationWithDelay(float delay)
{
    _animation->Queue(Tap, {}, delay).Completed.Add(this, [this, delay] { TapAnimationWithDelay(delay); });
}

void Finger::TapAnimationWithDelayWhenActive(float delay)
{
    _animation->Queue(Tap, {}, delay).Completed.Add(this, [this, delay] {
        // Looked at only when a tap ends: a node that is off at that moment ends the chain, and
        // switching it on later does not restart it.
        if (GetNode()->IsSwitchedOn())
            TapAnimationWithDelayWhenActive(delay);
    });
}

void Finger::TapOnceAt(Vec2 point, float lingerSeconds, Action onGone)
{
    InitInPoint(point).OnComplete(
        [this, lingerSeconds, onGone = std::move(onGone)]() mutable { TapAndLeave(lingerSeconds, std::move(onGone)); });
}

void Finger::TapAndLeave(float lingerSeconds, Action onGone)
{
    TapAnimation();
    // The delayed fade takes the place of the running one at once, so another fade begun while the
    // hand lingers drops this one with its `onGone`.
    Tween leaving = Hide().SetDelay(lingerSeconds);
    if (onGone)
        leaving.OnComplete(std::move(onGone));
}

void Finger::ShowDrag(Vec2 from, Vec2 extends, Action onMoved)
{
    KillTweens(GetNode());
    InitInPoint(from).OnComplete([this, extends, onMoved = std::move(onMoved)] {
        TapAnimation();
        // The move waits for half of the tap animation, 0.4 seconds for one of 0.8, so that the
        // finger goes down first.
        LetGoAfter(MoveTo(extends).SetDelay(_animation->DurationOf(Tap) / 2), onMoved);
    });
}

void Finger::ShowStroke(const std::vector<Vec2>& route, float seconds, Action onMoved, StrokeOptions options)
{
    std::vector<Vec3> waypoints;
    for (size_t i = 1; i < route.size(); ++i)
        waypoints.push_back(WithZ(route[i], GetNode()->Position().z));

    KillTweens(GetNode());
    TapAnimation();
    // Throws on an empty route. The waypoints are captured by value, since the callback runs after
    // this method has returned.
    InitInPoint(route.at(0)).OnComplete([this, waypoints, seconds, options, onMoved = std::move(onMoved)] {
        LetGoAfter(TweenPath(this, waypoints, seconds).SetEase(options.Ease).SetDelay(options.Delay), onMoved);
    });
}

void Finger::LetGoAfter(Tween move, Action onMoved)
{
    move.OnComplete([this, onMoved = std::move(onMoved)] {
        UnTapAnimation();
        Hide();
        // Runs last, as it may start a new hint, whose fade then replaces the one from `Hide`.
        if (onMoved)
            onMoved();
    });
}

Tween FingerUi::InitInPoint(Vec2 point)
{
    GetNode()->SetPosition((engine::IsAlive(_camera) ? _camera : Camera::Main())->WorldToScreen(point));
    _animation->SetColor(_fadeColor);
    return Fade(1, UiFingerFadeInSeconds);
}

Tween FingerUi::StartFade(float target, float seconds)
{
    // Fades the whole colour towards white, so a tint in `_fadeColor` disappears as the hand
    // shows.
    return TweenColor(_animation, Color::White.WithAlpha(target), seconds);
}

REGISTER_TYPE(Finger);
REGISTER_TYPE(FingerUi);

} // namespace minigame
