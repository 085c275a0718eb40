/*
 * Moves tweens through time. Two update phases hand each living tween its clock's step, which
 * first uses up the delay and then takes the tween through its laps, writing values by way of its
 * track and calling back on the way. A callback may kill or complete the very tween that is
 * calling it, so each move carries a TweenPass and stops once that reports an interruption. Ending
 * only marks a state; the sweep after the frame update returns its slot for reuse.
 */
#include "engine/tween/tween_state.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

void CallBack(const TweenState& tween, const Action& callback)
{
    if (callback)
        Guarded("a tween's callback", tween.LifeOwner, callback);
}

} // namespace

// Raising the counter interrupts a pass already under way on the same tween: when a callback
// completes the tween, the outer move stops instead of going on from its older time.
TweenPass::TweenPass(TweenState& root) : _root(&root), _interruptions(++root.Interruptions) {}

bool TweenPass::IsInterrupted() const
{
    return _root->Interruptions != _interruptions || !_root->IsAlive();
}

bool TweenPass::Notify(const Action& callback) const
{
    if (!_isSilent && !IsInterrupted())
        CallBack(*_root, callback);
    return !IsInterrupted();
}

TweenPass TweenPass::Silent() const
{
    TweenPass silent = *this;
    silent._isSilent = true;
    return silent;
}

double TweenState::Duration() const
{
    return Laps == Endless ? std::numeric_limits<double>::infinity() : LapSeconds * Laps;
}

void TweenState::Advance(double seconds)
{
    seconds *= TimeScale;
    if (IsPaused || seconds <= 0)
        return;
    if (DelayLeft > seconds + TweenTimeTolerance) {
        DelayLeft -= seconds;
        return;
    }
    // What the delay leaves of the step goes into the first lap: 0.02 s of delay and a step of
    // 0.05 s start it at 0.03 s.
    const double time = Elapsed + std::max(0.0, seconds - DelayLeft);
    DelayLeft = 0;

    const TweenPass pass(*this);
    try {
        Seek(time, pass);
    } catch (...) {
        // A getter or setter that throws would do so in every frame.
        Log::CurrentException("a tween", LifeOwner.Get());
        Kill();
    }
    if (!pass.IsInterrupted() && EndsBy(time))
        End(true);
}

int TweenState::LapAt(double time) const
{
    // At the very end the division would count one lap too many: 3 laps of 0.5 s give 3 at 1.5 s,
    // but the last index is 2.
    if (EndsBy(time))
        return Laps - 1;
    if (time < 0)
        return 0;
    // Endless laps of no length: one to an update.
    return LapSeconds > 0 ? static_cast<int>(time / LapSeconds) : Lap + 1;
}

void TweenState::Seek(double time, const TweenPass& pass)
{
    Elapsed = std::clamp(time, 0.0, Duration());
    if (!IsStarted) {
        IsStarted = true;
        if (Track)
            Track->Begin();
        if (!pass.Notify(OnStart))
            return;
    }

    const int lap = LapAt(time);
    // A long step may pass several laps. Each is first shown at its end, so an incremental lap
    // carries on from the full end value.
    while (Lap < lap) {
        Show(1, pass);
        if (pass.IsInterrupted())
            return;
        ++Lap;
        if (Track && LoopMode == Loop::Restart)
            Track->Rewind(pass.Silent());
        else if (Track && LoopMode == Loop::Incremental)
            Track->CarryOn();
        if (!pass.Notify(OnLap))
            return;
    }
    Lap = lap;

    const bool isAtLapEnd = time >= 0 && (EndsBy(time) || LapSeconds <= 0);
    Show(isAtLapEnd ? 1 : time <= 0 ? 0 : time / LapSeconds - Lap, pass);
    pass.Notify(OnUpdate);
}

void TweenState::Show(double shareOfLap, const TweenPass& pass)
{
    if (!Track)
        return;
    const bool isBackwards = LoopMode == Loop::Yoyo && Lap % 2 == 1;
    const float share = static_cast<float>(isBackwards ? 1 - shareOfLap : shareOfLap);
    // At the two ends the curve is left out, so its outer keys don't decide where the tween begins
    // and ends.
    const bool followsCurve = EasingCurve && share > 0 && share < 1;
    Track->Apply(followsCurve ? EasingCurve->Evaluate(share * EasingCurve->Length()) : Eased(Easing, share), pass);
}

void TweenState::Complete()
{
    const bool isEndless = Laps == Endless;
    // A finite lap count gives `Duration` an end to seek to. In lap 2 a yoyo gets (2 / 2 + 1) * 2
    // = 4, an even count that finishes with a backward lap; the other modes get 3.
    if (isEndless)
        Laps = LoopMode == Loop::Yoyo ? (Lap / 2 + 1) * 2 : Lap + 1;

    const TweenPass pass(*this);
    Seek(Duration(), isEndless ? pass.Silent() : pass);
    if (!pass.IsInterrupted())
        End(!isEndless);
}

void TweenState::Kill()
{
    End(false);
}

void TweenState::End(bool isComplete)
{
    if (!IsAlive())
        return;
    // Cleared before any callback runs, so that handles no longer find the tween and a second
    // `End` returns at once.
    Serial = 0;
    for (const Part& part : Parts)
        part.State->Kill();
    if (isComplete)
        CallBack(*this, OnComplete);
    if (LifeOwner.IsAlive())
        CallBack(*this, OnKill);
}

TweenSystem::TweenSystem()
{
    Runtime::On(Phase::Tweens, [this] { UpdateFrame(); });
    Runtime::On(Phase::PhysicsTweens, [this] { UpdatePhysics(); });
}

TweenSystem& TweenSystem::Get()
{
    return State<TweenSystem>();
}

Tween TweenSystem::Start(Owner owner, float seconds, std::unique_ptr<TweenTrack> track)
{
    if (_free.empty()) {
        _free.push_back(&_states.emplace_back());
        _states.back().Slot = static_cast<std::uint32_t>(_states.size() - 1);
    }
    TweenState& state = *_free.back();
    _free.pop_back();
    _running.push_back(&state);

    state.Serial = ++_lastSerial;
    state.LifeOwner = owner;
    state.Target = owner.Get();
    state.Track = std::move(track);
    state.LapSeconds = seconds > 0 ? seconds : 0;

    Tween tween;
    tween._slot = state.Slot;
    tween._serial = state.Serial;
    return tween;
}

TweenState* TweenSystem::Find(Tween tween)
{
    if (tween._slot >= _states.size())
        return nullptr;
    TweenState& state = _states[tween._slot];
    // An empty handle has serial 0, as an ended state does, so matching serials alone are not
    // enough.
    return state.Serial == tween._serial && state.IsAlive() ? &state : nullptr;
}

void TweenSystem::UpdateFrame()
{
    const float scaled = Time::Delta();
    const float unscaled = Time::UnscaledDelta();
    ForEach([=](TweenState& state) {
        if (state.Clock != TweenClock::Physics)
            state.Advance(state.Clock == TweenClock::Scaled ? scaled : unscaled);
    });
    Sweep();
}

void TweenSystem::UpdatePhysics()
{
    ForEach([](TweenState& state) {
        if (state.Clock == TweenClock::Physics)
            state.Advance(Time::Delta());
    });
}

// An ended tween keeps its state until here, so that a callback may end the tween that is calling it.
void TweenSystem::Sweep()
{
    std::erase_if(_running, [this](TweenState* state) {
        // Parts leave the list unreleased; `Release` frees them along with their sequence.
        if (state->IsInSequence)
            return true;
        if (state->IsAlive())
            return false;
        _ended.push_back(state);
        return true;
    });
    for (TweenState* state : _ended)
        Release(*state);
    _ended.clear();
}

void TweenSystem::Release(TweenState& state)
{
    for (const TweenState::Part& part : state.Parts)
        Release(*part.State);
    const std::uint32_t slot = state.Slot;
    state = {};
    state.Slot = slot;
    _free.push_back(&state);
}

} // namespace engine
