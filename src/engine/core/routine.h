#pragma once

#include "engine/core/event.h"
#include "engine/core/runtime.h"

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

namespace engine {

struct RunningRoutine;

/// What a routine waits for. Any of these can follow `co_await`; see the functions below.
struct RoutineWait {
    enum class Kind { Frame, EndOfFrame, ScaledTime, RealTime, Condition };

    Kind For = Kind::Frame;
    double Deadline = 0;
    std::function<bool()> IsOver;

    bool await_ready() const { return For == Kind::Condition && IsOver(); }
    void await_suspend(std::coroutine_handle<> waiting);
    void await_resume() const {}
};

RoutineWait NextFrame();
RoutineWait EndOfFrame();
// A timed wait lasts at least until the next frame.
RoutineWait Seconds(float seconds);
RoutineWait RealSeconds(float seconds);
// A condition that holds already does not wait at all.
RoutineWait Until(std::function<bool()> condition);
RoutineWait While(std::function<bool()> condition);

namespace detail {

struct TaskPromiseBase {
    struct ResumeCaller {
        std::coroutine_handle<> Caller;

        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<>) const noexcept { return Caller; }
        void await_resume() const noexcept {}
    };

    std::coroutine_handle<> Caller = std::noop_coroutine();
    std::exception_ptr Error;

    std::suspend_always initial_suspend() const noexcept { return {}; }
    ResumeCaller final_suspend() const noexcept { return {Caller}; }
    void unhandled_exception() { Error = std::current_exception(); }
};

template <class T>
struct TaskPromise : TaskPromiseBase {
    std::optional<T> Result;

    void return_value(T value) { Result = std::move(value); }
    T TakeResult() { return std::move(*Result); }
};

template <>
struct TaskPromise<void> : TaskPromiseBase {
    void return_void() const {}
    void TakeResult() const {}
};

} // namespace detail

/// A coroutine that runs over several frames. It starts when it is awaited or handed to `StartRoutine`; awaiting it
/// gives its result or throws its exception. Make it a member or a free function, never a capturing lambda, and let
/// it take its arguments by value.
template <class T>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::TaskPromise<T> {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    Task() = default;
    Task(Task&& other) noexcept : _coroutine(std::exchange(other._coroutine, {})) {}
    Task& operator=(Task&& other) noexcept
    {
        std::swap(_coroutine, other._coroutine);
        return *this;
    }
    ~Task()
    {
        if (_coroutine)
            _coroutine.destroy();
    }

    bool await_ready() const { return _coroutine.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller)
    {
        _coroutine.promise().Caller = caller;
        return _coroutine;
    }
    T await_resume()
    {
        if (_coroutine.promise().Error)
            std::rethrow_exception(_coroutine.promise().Error);
        return _coroutine.promise().TakeResult();
    }

private:
    explicit Task(std::coroutine_handle<promise_type> coroutine) : _coroutine(coroutine) {}

    std::coroutine_handle<promise_type> _coroutine;
};

using Routine = Task<void>;

/// Names a started routine. An empty or ended handle can still be asked and stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : _routine(std::move(routine)) {}

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop() const;
    RoutineWait operator co_await() const;

private:
    std::weak_ptr<RunningRoutine> _routine;
};

/// Runs the first stretch now, and the rest for as long as the owner lives.
RoutineHandle StartRoutine(Owner owner, Routine routine);
void StopRoutines(Owner owner);
/// Frees the routines that have stopped or lost their owner.
void SweepRoutines();

/// A result that arrives later, by a callback. Copies share it; awaiting gives it, or throws what it failed with.
template <class T>
class Future {
public:
    bool IsReady() const { return _shared->Value || _shared->Error; }
    void Set(T value) const { _shared->Value = std::move(value); }
    void Fail(std::exception_ptr error) const { _shared->Error = std::move(error); }
    const T& Get() const
    {
        if (_shared->Error)
            std::rethrow_exception(_shared->Error);
        return _shared->Value.value();
    }

    Task<T> operator co_await() const { return Await(*this); }

private:
    struct Shared {
        std::optional<T> Value;
        std::exception_ptr Error;
    };

    static Task<T> Await(Future future)
    {
        co_await Until([&future] { return future.IsReady(); });
        co_return future.Get();
    }

    std::shared_ptr<Shared> _shared = std::make_shared<Shared>();
};

/// Runs `work`, which returns a value and touches no entity, on a worker thread.
template <class Work, class T = std::invoke_result_t<Work>>
Future<T> InBackground(Work work)
{
    const Future<T> onWorker;
    Future<T> onMainThread;
    const auto settle = [](const Future<T>& future, auto&& produce) {
        try {
            future.Set(produce());
        } catch (...) {
            future.Fail(std::current_exception());
        }
    };
    Runtime::RunInBackground([=]() mutable { settle(onWorker, work); },
                             [=] { settle(onMainThread, [&] { return onWorker.Get(); }); });
    return onMainThread;
}

} // namespace engine
