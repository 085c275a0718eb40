/*
 * Runs coroutines across frames. Starting a routine resumes it at once up to its first wait, and
 * each wait hands the innermost coroutine back to the scheduler. The scheduler tests that wait in
 * the Routines or EndOfFrame phase and resumes the coroutine when it is due. Stopping a routine
 * only sets a flag; Sweep frees its coroutines later, when no routine is being resumed.
 */
#include "engine/core/routine.h"

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

// The scheduler holds the shared pointer and handles hold weak ones, so a handle lapses once its
// routine is swept.
struct RunningRoutine {
    Owner Holder;
    Routine Outermost;
    /// The innermost of the coroutines that await each other.
    std::coroutine_handle<> Waiting;
    RoutineWait Awaited;
    uint64_t WaitingSince = 0;
    bool Stopped = false;

    bool IsRunning() const { return !Stopped && Holder.IsAlive(); }
};

namespace {

/// Keeps a wait of a whole number of frames from lasting one more because of rounding.
constexpr double DeadlineSlack = 1e-5;

class RoutineScheduler {
public:
    RoutineScheduler()
    {
        Runtime::On(Phase::Routines, [this] { ResumeDue(false); });
        Runtime::On(Phase::EndOfFrame, [this] { ResumeDue(true); });
        // The list is emptied before its routines die, so their destructors find a valid, empty
        // one.
        State<Shutdown>().DestroyObjects.Add(Owner::Process(), [this] { std::exchange(_routines, {}); });
    }

    RoutineHandle Start(Owner owner, Routine routine)
    {
        const auto running = std::make_shared<RunningRoutine>();
        running->Holder = owner;
        running->Outermost = std::move(routine);
        // Nothing runs yet: this makes a no-op the outermost caller, so that finishing returns
        // control to Resume, and gives the first handle to resume.
        running->Waiting = running->Outermost.await_suspend(std::noop_coroutine());
        _routines.push_back(running);
        if (running->IsRunning())
            Resume(*running);
        return RoutineHandle(running);
    }

    void Stop(Owner owner)
    {
        for (const auto& routine : _routines)
            routine->Stopped |= routine->Holder == owner;
    }

    void Suspend(std::coroutine_handle<> waiting, RoutineWait wait)
    {
        // This runs inside Resume, so `_resumed` is the routine that awaits. A nested task's
        // handle replaces its caller's here, and the caller continues when the task ends.
        _resumed->Waiting = waiting;
        _resumed->Awaited = std::move(wait);
        _resumed->WaitingSince = Time::FrameCount();
    }

    void Sweep()
    {
        // A coroutine must not be destroyed while it runs, so a sweep asked for from inside a
        // routine is left to a later one.
        if (_resumed)
            return;
        // The locals of a dropped routine may start or stop others as they die, so the list is whole by then.
        for (auto& routine : _routines) {
            if (!routine->IsRunning())
                _dropped.push_back(std::move(routine));
        }
        // The pointers moved out above are null now; removing them keeps the others in starting
        // order.
        std::erase(_routines, nullptr);
        _dropped.clear();
    }

private:
    static bool IsDue(const RunningRoutine& routine, bool endOfFrame)
    {
        const RoutineWait& wait = routine.Awaited;
        if (endOfFrame || wait.For == RoutineWait::Kind::EndOfFrame)
            return endOfFrame && wait.For == RoutineWait::Kind::EndOfFrame;
        if (wait.For == RoutineWait::Kind::Condition)
            return wait.IsOver();
        const double now = wait.For == RoutineWait::Kind::RealTime ? Time::PreciseUnscaledNow() : Time::PreciseNow();
        // The frame check holds even Seconds(0) until a later frame. Seconds(0.1f) begun at 0 has
        // a deadline slightly above 0.1, so frame 6, at 0.1, would miss it without the slack.
        return routine.WaitingSince != Time::FrameCount() && now + DeadlineSlack >= wait.Deadline;
    }

    void ResumeDue(bool endOfFrame)
    {
        // Routines started during the pass have already run their first stretch, so the count
        // leaves them for the next pass. An index stays usable when the list grows.
        for (size_t i = 0, count = _routines.size(); i < count; ++i) {
            RunningRoutine& routine = *_routines[i];
            try {
                if (routine.IsRunning() && IsDue(routine, endOfFrame))
                    Resume(routine);
            } catch (...) {
                // A condition that throws ends its routine, as it would otherwise be tested again
                // every frame.
                routine.Stopped = true;
                Log::CurrentException("the condition of a routine", routine.Holder.Get());
            }
        }
        Sweep();
    }

    void Resume(RunningRoutine& routine)
    {
        // A routine may start another while it runs, so the outer one is restored for its own next
        // Suspend.
        RunningRoutine* const outer = std::exchange(_resumed, &routine);
        routine.Waiting.resume();
        _resumed = outer;
        if (routine.Outermost.await_ready()) {
            routine.Stopped = true;
            // Rethrows, inside Guarded, whatever exception escaped the routine's body.
            Guarded("a routine", routine.Holder, [&] { routine.Outermost.await_resume(); });
        }
    }

    std::vector<std::shared_ptr<RunningRoutine>> _routines;
    std::vector<std::shared_ptr<RunningRoutine>> _dropped;
    RunningRoutine* _resumed = nullptr;
};

} // namespace

void RoutineWait::await_suspend(std::coroutine_handle<> waiting)
{
    State<RoutineScheduler>().Suspend(waiting, std::move(*this));
}

RoutineWait NextFrame()
{
    return {};
}

RoutineWait EndOfFrame()
{
    return {.For = RoutineWait::Kind::EndOfFrame};
}

RoutineWait Seconds(float seconds)
{
    // The deadline counts from this call, not from the `co_await`, so a wait that is kept for a
    // while is shorter.
    return {.For = RoutineWait::Kind::ScaledTime, .Deadline = Time::PreciseNow() + seconds};
}

RoutineWait RealSeconds(float seconds)
{
    return {.For = RoutineWait::Kind::RealTime, .Deadline = Time::PreciseUnscaledNow() + seconds};
}

RoutineWait Until(std::function<bool()> condition)
{
    return {.For = RoutineWait::Kind::Condition, .IsOver = std::move(condition)};
}

RoutineWait While(std::function<bool()> condition)
{
    return Until([condition = std::move(condition)] { return !condition(); });
}

bool RoutineHandle::IsRunning() const
{
    const auto routine = _routine.lock();
    return routine && routine->IsRunning();
}

void RoutineHandle::Stop() const
{
    if (const auto routine = _routine.lock())
        routine->Stopped = true;
}

RoutineWait RoutineHandle::operator co_await() const
{
    // The copied handle holds only a weak pointer, so waiting does not keep the routine alive; an
    // empty or ended handle does not wait at all.
    return Until([handle = *this] { return !handle.IsRunning(); });
}

RoutineHandle StartRoutine(Owner owner, Routine routine)
{
    return State<RoutineScheduler>().Start(owner, std::move(routine));
}

void StopRoutines(Owner owner)
{
    State<RoutineScheduler>().Stop(owner);
}

void SweepRoutines()
{
    State<RoutineScheduler>().Sweep();
}

} // namespace engine
