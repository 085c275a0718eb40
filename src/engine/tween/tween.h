#pragma once

#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/tween/ease.h"

#include <cstdint>
#include <functional>

namespace engine {

struct TweenState;

enum class Loop {
    Restart,
    /// Every second lap runs backwards.
    Yoyo,
    /// Each lap goes on from where the last one ended, by as much again.
    Incremental,
};

enum class TweenClock { Scaled, Unscaled, Physics };

/// The loop count of a tween that never ends.
inline constexpr int Endless = -1;

/// A handle to a running tween, sequence or delayed call: copy it freely or drop it. An empty handle, and one
/// whose tween has ended, can still be asked and told anything; it does nothing.
///
///     TweenMove(ball, {2, 0}, 0.5f).SetEase(Ease::OutBack).OnComplete([this] { Bounce(); });
///
/// A tween does nothing inside the call that starts it, even at length 0. It reads its start value at its first
/// update after the delay, and ends exactly on its end value. It dies silently with its owner.
class Tween {
public:
    Tween() = default;

    Tween SetEase(Ease ease) const;
    Tween SetEase(const Curve& curve) const;
    /// Waited once, before the first lap.
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int laps, Loop mode = Loop::Restart) const;
    Tween SetClock(TweenClock clock) const;
    /// Goes on while the game is paused.
    Tween Unscaled() const { return SetClock(TweenClock::Unscaled); }
    Tween SetTimeScale(float scale) const;
    /// What `KillTweens` finds it by, in place of its owner.
    Tween SetTarget(const Entity* target) const;

    /// Each of these replaces the callback set before it.
    Tween OnStart(Action callback) const;
    Tween OnUpdate(Action callback) const;
    Tween OnLap(Action callback) const;
    Tween OnComplete(Action callback) const;
    /// Called last, however the tween ends, unless its owner is dead.
    Tween OnKill(Action callback) const;
    /// For paths: the start is way-point 0.
    Tween OnWaypoint(std::function<void(int index)> callback) const;

    /// Neither completed nor killed yet.
    bool IsAlive() const;
    /// Alive and not paused.
    bool IsPlaying() const;
    /// Of all laps, without the delay; infinite for an endless tween.
    float Duration() const;
    float Elapsed() const;
    float TimeScale() const;

    void Pause() const;
    void Resume() const;
    /// Stops it where it is.
    void Kill() const;
    /// Jumps to the end and calls back before returning. An endless tween has no end to report: it comes to rest
    /// at the end of its lap (a yoyo where it began).
    void Complete() const;

    /// A routine waits until the tween has ended, completed or not.
    RoutineWait operator co_await() const;

    bool operator==(const Tween&) const = default;

protected:
    TweenState* Find() const;

private:
    friend class TweenSystem;
    friend class Sequence;

    std::uint32_t _slot = 0;
    std::uint32_t _serial = 0;
};

/// Tweens, pauses and calls on one time line. It takes over the tweens given to it, which then follow its clock
/// and end with it; give them their delay and loops first (an endless one plays once). A backward lap calls nothing.
///
/// An ease set on a sequence bends its own time line, linear unless set: it changes when each part reaches each point
/// of its own run, and each part still applies its own ease on top, `DefaultEase` unless it was given one. So for
/// parts that move evenly, give each of them `Ease::Linear`; the sequence's ease alone does not make them so.
///
///     Sequence(this).Append(TweenScale(star, 1.2f, 0.2f)).Join(TweenFade(glow, 1, 0.2f)).AppendCall(...);
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(Owner owner);

    /// After everything so far.
    Sequence Append(Tween tween) const;
    /// Together with what was appended last.
    Sequence Join(Tween tween) const;
    Sequence Insert(float atSeconds, Tween tween) const;
    Sequence AppendPause(float seconds) const;
    Sequence AppendCall(Action callback) const;
    Sequence InsertCall(float atSeconds, Action callback) const;
};

/// Calls back after `seconds`, and at the earliest in the next update.
Tween Delay(Owner owner, float seconds, Action callback);

/// Any value, through its getter and setter.
Tween TweenValue(Owner owner, std::function<float()> get, std::function<void(float)> set, float to, float seconds);
Tween TweenValue(Owner owner, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to, float seconds);
Tween TweenValue(Owner owner, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, float seconds);
Tween TweenValue(Owner owner, std::function<Color()> get, std::function<void(Color)> set, Color to, float seconds);
/// A number from a given start.
Tween TweenValue(Owner owner, float from, float to, float seconds, std::function<void(float)> set);

/// A node and each of its components are different targets. Tweens inside a sequence belong to the sequence.
void KillTweens(const Entity* target);
void CompleteTweens(const Entity* target);
bool IsTweening(const Entity* target);
void KillAllTweens();
void CompleteAllTweens();

} // namespace engine
