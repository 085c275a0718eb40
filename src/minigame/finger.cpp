#include "minigame/finger.h"

#include "engine/tween/tweens.h"

namespace minigame {
namespace {

constexpr float FingerFadeSeconds = 0.3f;
constexpr float UiFingerFadeInSeconds = 0.5f;
constexpr float PulseAlpha = 0.8f;
constexpr float PulseSeconds = 0.8f;
constexpr float SecondsBetweenTaps = 2;

} // namespace

Tween Finger::InitInPoint(Vec2 point)
{
    GetNode()->SetPosition(point);
    _animation->SetAlpha(0);
    return Fade(1, FingerFadeSeconds);
}

Tween Finger::Hide()
{
    KillTweens(GetNode());
    return Fade(0, FingerFadeSeconds);
}

Tween Finger::Fading()
{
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
        if (GetNode()->IsSwitchedOn())
            TapAnimationWithDelayWhenActive(delay);
    });
}

void Finger::TapOnceAt(Vec2 point, float lingerSeconds)
{
    InitInPoint(point).OnComplete([this, lingerSeconds] { TapAndLeave(lingerSeconds); });
}

void Finger::TapAndLeave(float lingerSeconds)
{
    TapAnimation();
    Hide().SetDelay(lingerSeconds);
}

void Finger::ShowDrag(Vec2 from, Vec2 extends, Action onMoved)
{
    KillTweens(GetNode());
    InitInPoint(from).OnComplete([this, extends, onMoved = std::move(onMoved)] {
        TapAnimation();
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
    InitInPoint(route.at(0)).OnComplete([this, waypoints, seconds, options, onMoved = std::move(onMoved)] {
        LetGoAfter(TweenPath(this, waypoints, seconds).SetEase(options.Ease).SetDelay(options.Delay), onMoved);
    });
}

void Finger::LetGoAfter(Tween move, Action onMoved)
{
    move.OnComplete([this, onMoved = std::move(onMoved)] {
        UnTapAnimation();
        Hide();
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
    return TweenColor(_animation, Color::White.WithAlpha(target), seconds);
}

REGISTER_TYPE(Finger);
REGISTER_TYPE(FingerUi);

} // namespace minigame
