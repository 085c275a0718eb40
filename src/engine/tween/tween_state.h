#pragma once

// The inside of a tween. Game code uses tween.h and tweens.h.

#include "engine/tween/tween.h"

#include <deque>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

/// One move along a tween's time line. Callbacks run in the middle of it and may kill or complete the tween.
class TweenPass {
public:
    explicit TweenPass(TweenState& root);

    /// Once a callback has ended the tween, the rest of the move must not be made.
    bool IsInterrupted() const;
    /// Calls back, unless the move is a silent one. False if that interrupted it.
    bool Notify(const Action& callback) const;
    TweenPass Silent() const;

private:
    const TweenState* _root;
    int _interruptions;
    bool _isSilent = false;
};

/// What a tween changes.
class TweenTrack {
public:
    virtual ~TweenTrack() = default;

    /// Reads the start value.
    virtual void Begin() = 0;
    /// `progress` is eased: 0 at the start, exactly 1 at the end, and beyond both in an overshoot.
    virtual void Apply(float progress, const TweenPass& pass) = 0;
    /// Before a lap that starts over.
    virtual void Rewind(const TweenPass&) {}
    /// Before a lap that goes on from the present value.
    virtual void CarryOn() { Begin(); }
};

/// Sums of frame times fall short of a round duration by this much at most.
inline constexpr double TweenTimeTolerance = 1e-4;

struct TweenState {
    struct Part {
        double At = 0;
        TweenState* State = nullptr;
        bool IsReached = false;
        bool IsDone = false;
        bool MustCarryOn = false;
    };

    /// 0 once the tween has ended.
    std::uint32_t Serial = 0;
    std::uint32_t Slot = 0;
    Owner LifeOwner;
    const Entity* Target = nullptr;
    /// Empty for a delayed call.
    std::unique_ptr<TweenTrack> Track;

    double LapSeconds = 0;
    double DelayLeft = 0;
    int Laps = 1;
    Loop LoopMode = Loop::Restart;
    Ease Easing = DefaultEase;
    std::optional<Curve> EasingCurve;
    TweenClock Clock = TweenClock::Scaled;
    float TimeScale = 1;

    double Elapsed = 0;
    int Lap = 0;
    int Interruptions = 0;
    bool IsStarted = false;
    bool IsPaused = false;
    bool IsInSequence = false;

    /// Of a sequence, in order of their start.
    std::vector<Part> Parts;
    double LastAppendedAt = 0;

    Action OnStart, OnUpdate, OnLap, OnComplete, OnKill;
    std::function<void(int)> OnWaypoint;

    bool IsAlive() const { return Serial != 0 && LifeOwner.IsAlive(); }
    double Duration() const;
    bool EndsBy(double time) const { return time + TweenTimeTolerance >= Duration(); }

    void Advance(double seconds);
    /// Shows the tween as it is at `time`, passing every lap on the way. Before 0 it shows the start.
    void Seek(double time, const TweenPass& pass);
    void Complete();
    void Kill();

private:
    int LapAt(double time) const;
    void Show(double shareOfLap, const TweenPass& pass);
    void End(bool isComplete);
};

/// Keeps and updates all tweens of the process.
class TweenSystem {
public:
    TweenSystem();

    static TweenSystem& Get();

    Tween Start(Owner owner, float seconds, std::unique_ptr<TweenTrack> track);
    TweenState* Find(Tween tween);

    /// Visits the living tweens outside sequences; those started by `visit` are left for the next time.
    template <class Visit>
    void ForEach(Visit visit)
    {
        for (std::size_t i = 0, count = _running.size(); i < count; ++i) {
            TweenState& state = *_running[i];
            if (!state.IsInSequence && state.IsAlive())
                visit(state);
        }
    }

private:
    void UpdateFrame();
    void UpdatePhysics();
    void Sweep();
    void Release(TweenState& state);

    /// A deque, as callbacks start tweens while states are in use.
    std::deque<TweenState> _states;
    std::vector<TweenState*> _free;
    std::vector<TweenState*> _running;
    std::vector<TweenState*> _ended;
    std::uint32_t _lastSerial = 0;
};

/// Blends so that progress 1 gives exactly `to`.
template <class T>
T BlendExactly(const T& from, const T& to, float progress)
{
    return progress == 1 ? to : Extrapolate(from, to, progress);
}

} // namespace engine
