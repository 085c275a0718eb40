#pragma once

#include "engine/core/routine.h"
#include "foundation/dev_log.h"

#include <functional>
#include <type_traits>

namespace foundation {

using namespace engine;

/// Runs routines and delayed calls for code that outlives scenes. An error in an action is logged and goes no further.
class CoroutineRunner {
public:
    static RoutineHandle Invoke(Routine routine);
    /// A delay of 0 or less runs the action inside this call.
    static RoutineHandle Invoke(float delay, Action action, bool ignoreTimeScale = false);
    static RoutineHandle Invoke(RoutineWait condition, Action action);
    static void StopInvoke(const RoutineHandle& routine) { routine.Stop(); }

    // The same routines, not yet started.
    static Routine InvokeWithDelay(float delay, Action action);
    static Routine InvokeWithoutTimeScale(float delay, Action action);
    static Routine InvokeWithPrecondition(RoutineWait condition, Action action);
};

/// Its token is an owner that dies on `Cancel`, and with it whatever was started in its name.
class CancellationTokenSource : public Entity {
public:
    Owner Token() const { return this; }
    void Cancel() { MarkDead(); }
    bool IsCancellationRequested() const { return !IsAlive(); }
};

struct ApplicationQuitCancellationToken {
    /// Dies when the application quits.
    static Owner Token();
};

struct TaskRunOptions {
    /// False runs the completion on a worker thread, where it may touch no entity.
    bool UseCurrentTaskScheduler = true;
    /// Once this is dead the task still runs to its end, but nobody hears of it.
    Owner Token = ApplicationQuitCancellationToken::Token();
};

/// Starts tasks that nobody awaits.
class TaskExtensions {
public:
    /// A failure of the task or of `onComplete` is logged; a failed task does not complete.
    static void Run(Routine task, Action onComplete = {}, TaskRunOptions options = {});

    template <class T>
    requires(!std::is_void_v<T>) static void Run(Task<T> task,
                                                 std::type_identity_t<std::function<void(T)>> onComplete = {},
                                                 TaskRunOptions options = {})
    {
        const auto result = std::make_shared<std::optional<T>>();
        const auto handOver = [result, onComplete] {
            if (onComplete)
                onComplete(std::move(**result));
        };
        Run(KeepResult(std::move(task), result), handOver, options);
    }

    /// Runs `work` on another thread and blocks until it is done. Its exception is thrown here.
    template <class Work, class T = std::invoke_result_t<Work>>
    static T RunAsyncMethodSynchronously(Work work)
    {
        if constexpr (std::is_void_v<T>) {
            RunAsyncMethodSyncInternal(work);
        } else {
            std::optional<T> result;
            RunAsyncMethodSyncInternal([&] { result = work(); });
            return std::move(*result);
        }
    }

private:
    template <class T>
    static Routine KeepResult(Task<T> task, std::shared_ptr<std::optional<T>> result)
    {
        *result = co_await task;
    }

    static void RunAsyncMethodSyncInternal(const Action& work);
};

struct NextFrameCall {
    /// Any thread may add; the main thread runs the actions in their order at the start of the next frame. One that
    /// fails is logged, and the rest still run. What an action adds runs in the same pass.
    static void Add(Action action);
};

} // namespace foundation
