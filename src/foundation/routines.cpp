/*
 * Starts coroutines under the process owner rather than a scene's, and passes actions through one
 * wrapper that logs their exceptions. A task is awaited first and then hands over to its
 * completion, unless it failed or its token died meanwhile. Next-frame actions wait in one shared
 * queue that is emptied in the input phase.
 */
#include "foundation/routines.h"

#include <deque>
#include <future>

namespace foundation {

namespace {

void CallLoggingErrors(const Action& action)
{
    try {
        if (action)
            action();
    } catch (const std::exception& error) {
        DevLog::Error(error);
    }
}

struct QuitCancellation {
    CancellationTokenSource Source;

    QuitCancellation()
    {
        // Quitting may have begun before this state is first asked for, and then the token has to
        // start out dead.
        if (Application::IsQuitting())
            Source.Cancel();
        Application::OnQuit().Add(&Source, &CancellationTokenSource::Cancel);
    }
};

/// Only ever true on the main thread.
thread_local bool isRunningNextFrameActions = false;

struct NextFrameActions {
    std::deque<Action> Queue;

    NextFrameActions()
    {
        Runtime::On(Phase::Input, [this] { RunAll(); });
    }

    void RunAll()
    {
        isRunningNextFrameActions = true;
        // An action is removed after it has run, so it stays valid while it adds others. If A adds
        // C while B waits, the order is A, B, C.
        for (; !Queue.empty(); Queue.pop_front())
            Guarded("a next-frame action", {}, [this] { CallLoggingErrors(Queue.front()); });
        isRunningNextFrameActions = false;
    }
};

Routine RunThenComplete(Routine task, Action onComplete, TaskRunOptions options)
{
    try {
        co_await task;
    } catch (const std::exception& error) {
        if (options.Token.IsAlive())
            DevLog::Error(error);
        co_return;
    }

    if (!options.Token.IsAlive())
        co_return;
    // A worker may outlast this coroutine's frame, so its lambda carries a copy of the completion.
    if (options.UseCurrentTaskScheduler)
        CallLoggingErrors(onComplete);
    else
        Runtime::RunInBackground([onComplete] { CallLoggingErrors(onComplete); }, {});
}

} // namespace

RoutineHandle CoroutineRunner::Invoke(Routine routine)
{
    return StartRoutine(Owner::Process(), std::move(routine));
}

RoutineHandle CoroutineRunner::Invoke(float delay, Action action, bool ignoreTimeScale)
{
    const auto build = ignoreTimeScale ? InvokeWithoutTimeScale : InvokeWithDelay;
    return Invoke(build(delay, std::move(action)));
}

RoutineHandle CoroutineRunner::Invoke(RoutineWait condition, Action action)
{
    return Invoke(InvokeWithPrecondition(std::move(condition), std::move(action)));
}

Routine CoroutineRunner::InvokeWithDelay(float delay, Action action)
{
    if (delay > 0)
        co_await Seconds(delay);
    CallLoggingErrors(action);
}

Routine CoroutineRunner::InvokeWithoutTimeScale(float delay, Action action)
{
    if (delay > 0)
        co_await RealSeconds(delay);
    CallLoggingErrors(action);
}

Routine CoroutineRunner::InvokeWithPrecondition(RoutineWait condition, Action action)
{
    co_await condition;
    CallLoggingErrors(action);
}

Owner ApplicationQuitCancellationToken::Token()
{
    return State<QuitCancellation>().Source.Token();
}

void TaskExtensions::Run(Routine task, Action onComplete, TaskRunOptions options)
{
    CoroutineRunner::Invoke(RunThenComplete(std::move(task), std::move(onComplete), options));
}

void TaskExtensions::RunAsyncMethodSyncInternal(const Action& work)
{
    // The wait in get lets a caller's lambda write to a local result by reference.
    std::async(std::launch::async, work).get();
}

void NextFrameCall::Add(Action action)
{
    const auto enqueue = [action = std::move(action)] { State<NextFrameActions>().Queue.push_back(action); };
    // The queue has no lock, so outside a pass the append is posted. The flag is thread-local, so
    // other threads read false even during a pass.
    if (isRunningNextFrameActions)
        enqueue();
    else
        Runtime::Post(enqueue);
}

} // namespace foundation
