/*
 * Implements the Tween handle and the functions that start and stop tweens. A handle holds no
 * state of its own: each call looks the state up in TweenSystem, and once the tween is gone,
 * setters do nothing and getters return a neutral value. Setters return the handle, so calls can
 * be chained. Values are moved by a ValueTrack, which reads and writes them through the two
 * functions it was given.
 */
#include "engine/tween/tween.h"

#include "engine/tween/tween_state.h"

#include <algorithm>

namespace engine {
namespace {

template <class T>
class ValueTrack final : public TweenTrack {
public:
    ValueTrack(std::function<T()> get, std::function<void(T)> set, T to)
        : _get(std::move(get)), _set(std::move(set)), _to(to)
    {
    }

    // Read at the beginning and not at creation, so a tween starts from the value it finds then.
    void Begin() override { _from = _get(); }
    void Apply(float progress, const TweenPass&) override { _set(BlendExactly(_from, _to, progress)); }

    // Keeps the step and moves the start: after going from 0 to 10, with the value still at 10, it
    // goes from 10 to 20.
    void CarryOn() override
    {
        const T step = _to - _from;
        _from = _get();
        _to = _from + step;
    }

private:
    std::function<T()> _get;
    std::function<void(T)> _set;
    T _from{};
    T _to;
};

template <class T>
Tween StartValueTween(Owner owner, std::function<T()> get, std::function<void(T)> set, T to, float seconds)
{
    return TweenSystem::Get().Start(owner, seconds,
                                    std::make_unique<ValueTrack<T>>(std::move(get), std::move(set), to));
}

// The one place where setters write, through a pointer to the field. If the tween is gone, the
// value is dropped.
template <class Field, class Value>
Tween SetOnTween(Tween tween, Field TweenState::*field, Value&& value)
{
    if (TweenState* state = TweenSystem::Get().Find(tween))
        state->*field = std::forward<Value>(value);
    return tween;
}

template <class Visit>
void ForTweensOf(const Entity* target, Visit visit)
{
    TweenSystem::Get().ForEach([&](TweenState& state) {
        // A null target matches nothing, rather than the tweens that have no target.
        if (target && state.Target == target)
            std::invoke(visit, state);
    });
}

} // namespace

TweenState* Tween::Find() const
{
    return TweenSystem::Get().Find(*this);
}

Tween Tween::SetEase(Ease ease) const
{
    // Removes a curve set earlier, so that the named ease is the only one left.
    SetOnTween(*this, &TweenState::EasingCurve, std::nullopt);
    return SetOnTween(*this, &TweenState::Easing, ease);
}

Tween Tween::SetEase(const Curve& curve) const
{
    return SetOnTween(*this, &TweenState::EasingCurve, curve);
}

Tween Tween::SetDelay(float seconds) const
{
    // Replaces what is left of the delay, without adding to it; negative seconds count as none.
    return SetOnTween(*this, &TweenState::DelayLeft, std::max(0.0f, seconds));
}

Tween Tween::SetLoops(int laps, Loop mode) const
{
    SetOnTween(*this, &TweenState::LoopMode, mode);
    // A negative number means endless, and 0 still plays one lap.
    return SetOnTween(*this, &TweenState::Laps, laps < 0 ? Endless : std::max(1, laps));
}

Tween Tween::SetClock(TweenClock clock) const
{
    return SetOnTween(*this, &TweenState::Clock, clock);
}

Tween Tween::SetTimeScale(float scale) const
{
    return SetOnTween(*this, &TweenState::TimeScale, scale);
}

Tween Tween::SetTarget(const Entity* target) const
{
    return SetOnTween(*this, &TweenState::Target, target);
}

Tween Tween::OnStart(Action callback) const
{
    return SetOnTween(*this, &TweenState::OnStart, std::move(callback));
}

Tween Tween::OnUpdate(Action callback) const
{
    return SetOnTween(*this, &TweenState::OnUpdate, std::move(callback));
}

Tween Tween::OnLap(Action callback) const
{
    return SetOnTween(*this, &TweenState::OnLap, std::move(callback));
}

Tween Tween::OnComplete(Action callback) const
{
    return SetOnTween(*this, &TweenState::OnComplete, std::move(callback));
}

Tween Tween::OnKill(Action callback) const
{
    return SetOnTween(*this, &TweenState::OnKill, std::move(callback));
}

Tween Tween::OnWaypoint(std::function<void(int)> callback) const
{
    return SetOnTween(*this, &TweenState::OnWaypoint, std::move(callback));
}

bool Tween::IsAlive() const
{
    return Find() != nullptr;
}

bool Tween::IsPlaying() const
{
    const TweenState* state = Find();
    return state && !state->IsPaused;
}

float Tween::Duration() const
{
    const TweenState* state = Find();
    return state ? static_cast<float>(state->Duration()) : 0;
}

float Tween::Elapsed() const
{
    const TweenState* state = Find();
    return state ? static_cast<float>(state->Elapsed) : 0;
}

float Tween::TimeScale() const
{
    const TweenState* state = Find();
    // With the tween gone, 1 is returned, which changes nothing as a factor.
    return state ? state->TimeScale : 1;
}

void Tween::Pause() const
{
    SetOnTween(*this, &TweenState::IsPaused, true);
}

void Tween::Resume() const
{
    SetOnTween(*this, &TweenState::IsPaused, false);
}

void Tween::Kill() const
{
    if (TweenState* state = Find())
        state->Kill();
}

void Tween::Complete() const
{
    if (TweenState* state = Find())
        state->Complete();
}

RoutineWait Tween::operator co_await() const
{
    // Captures the handle by value, so the wait does not depend on the awaited object. It ends
    // when the tween is gone, whether completed or killed; IsAlive ignores pausing, so a paused
    // tween is still waited for.
    return While([tween = *this] { return tween.IsAlive(); });
}

Tween Delay(Owner owner, float seconds, Action callback)
{
    // There is no track, so nothing is moved and only the time counts. Users of a state must
    // therefore allow for a null Track, as the sequence code does.
    return TweenSystem::Get().Start(owner, seconds, nullptr).OnComplete(std::move(callback));
}

Tween TweenValue(Owner owner, std::function<float()> get, std::function<void(float)> set, float to, float seconds)
{
    return StartValueTween(owner, std::move(get), std::move(set), to, seconds);
}

Tween TweenValue(Owner owner, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to, float seconds)
{
    return StartValueTween(owner, std::move(get), std::move(set), to, seconds);
}

Tween TweenValue(Owner owner, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, float seconds)
{
    return StartValueTween(owner, std::move(get), std::move(set), to, seconds);
}

Tween TweenValue(Owner owner, std::function<Color()> get, std::function<void(Color)> set, Color to, float seconds)
{
    return StartValueTween(owner, std::move(get), std::move(set), to, seconds);
}

Tween TweenValue(Owner owner, float from, float to, float seconds, std::function<void(float)> set)
{
    // The getter always gives `from`, so the tween does not depend on the current value. CarryOn
    // then finds the same start and repeats the same stretch instead of moving on.
    return StartValueTween<float>(
        owner, [from] { return from; }, std::move(set), to, seconds);
}

void KillTweens(const Entity* target)
{
    ForTweensOf(target, &TweenState::Kill);
}

void CompleteTweens(const Entity* target)
{
    ForTweensOf(target, &TweenState::Complete);
}

bool IsTweening(const Entity* target)
{
    bool isTweening = false;
    // Pausing is not looked at here: a paused tween that is visited counts as well.
    ForTweensOf(target, [&](const TweenState&) { isTweening = true; });
    return isTweening;
}

void KillAllTweens()
{
    // Unlike KillTweens, this also reaches tweens without a target.
    TweenSystem::Get().ForEach([](TweenState& state) { state.Kill(); });
}

void CompleteAllTweens()
{
    TweenSystem::Get().ForEach([](TweenState& state) { state.Complete(); });
}

} // namespace engine
