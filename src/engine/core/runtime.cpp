/*
 * Holds the data of the one current runtime and drives its frames. Step advances the clocks, runs
 * the posted actions, then the work registered for each phase, repeating the physics phases for
 * every step that is due. Background jobs run on a worker or inline, and hand their completion to
 * the posted actions of a later frame. Shutdown ends the workers and objects before the states
 * they may use.
 */
#include "engine/core/runtime.h"

#include "engine/core/log.h"
#include "engine/core/time.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace engine {
namespace {

/// Starts a thread whenever all are busy: background work blocks on disks and networks more than it computes.
class Workers {
public:
    ~Workers()
    {
        {
            const std::scoped_lock lock(_lock);
            _stopping = true;
        }
        _wake.notify_all();
        // Destroying a jthread joins it, so this waits for jobs in progress; jobs still queued are
        // never run.
        _threads.clear();
    }

    void Add(Action work)
    {
        const std::scoped_lock lock(_lock);
        _queue.push_back(std::move(work));
        // `_idle` still counts workers that were notified but have not woken, so it is compared
        // with the whole queue: two jobs and one idle worker start another thread.
        if (_queue.size() > _idle && _threads.size() < MaxThreads)
            _threads.emplace_back([this] { Serve(); });
        _wake.notify_one();
    }

private:
    static constexpr size_t MaxThreads = 8;

    void Serve()
    {
        std::unique_lock lock(_lock);
        while (true) {
            ++_idle;
            _wake.wait(lock, [this] { return _stopping || !_queue.empty(); });
            --_idle;
            // Stopping comes before the queue, so shutdown does not wait for the remaining jobs.
            if (_stopping)
                return;
            Action work = std::move(_queue.front());
            _queue.pop_front();
            lock.unlock();
            work();
            // The job's captures die before the lock is taken again, because a destructor that
            // called Add would deadlock.
            work = nullptr;
            lock.lock();
        }
    }

    std::mutex _lock;
    std::condition_variable _wake;
    std::deque<Action> _queue;
    size_t _idle = 0;
    bool _stopping = false;
    std::vector<std::jthread> _threads;
};

struct ApplicationStatus {
    Event<bool> OnPause;
    Event<bool> OnFocus;
    Event<> OnQuit;
    bool Paused = false;
    bool Focused = true;
    bool Quitting = false;
};

} // namespace

struct Runtime::Internals {
    static constexpr size_t MaxStates = 512;

    // `Destroy` remembers the type that the void pointer in `States` has lost.
    struct MadeState {
        size_t Slot;
        void (*Destroy)(void*);
    };

    RuntimeOptions Options;
    std::optional<Entity> Process{std::in_place};
    std::array<void*, MaxStates> States{}; // Never moves, so a worker can read a state that exists.
    std::vector<MadeState> MakingOrder;
    // Appending to a deque leaves references to its elements valid, so work may register more work
    // while it runs.
    std::array<std::deque<Action>, static_cast<size_t>(Phase::Count)> Work;
    std::mutex PostLock;
    std::vector<Action> Posted;
    std::optional<Workers> Background{std::in_place};

    void Run(Phase first, Phase last)
    {
        for (auto phase = static_cast<size_t>(first); phase <= static_cast<size_t>(last); ++phase) {
            // The size is read anew each time, so work added to this phase while it runs still
            // gets its turn in the same pass.
            for (size_t i = 0; i < Work[phase].size(); ++i)
                Guarded("the frame", {}, Work[phase][i]);
        }
    }

    void RunPosted()
    {
        std::vector<Action> posted;
        {
            const std::scoped_lock lock(PostLock);
            // Swapping the list out lets actions run without the lock. Whatever they post lands in
            // the emptied list and waits for the next frame.
            posted.swap(Posted);
        }
        for (const Action& action : posted)
            Guarded("a posted action", {}, action);
    }
};

Runtime::Internals* Runtime::_current = nullptr;

Runtime::Runtime(RuntimeOptions options) : _internals(std::make_unique<Internals>())
{
    // Throwing leaves the existing runtime current, because the destructor does not run for an
    // object whose constructor failed.
    if (_current)
        throw std::logic_error("A runtime exists already");
    _internals->Options = std::move(options);
    _current = _internals.get();
}

Runtime::~Runtime()
{
    Guarded("shutting down", {}, [] {
        Application::Quit();
        Application::OnQuit().Raise();
        State<Shutdown>().DestroyObjects.Raise();
    });
    // Workers go first, since their jobs may still post actions or read states.
    _current->Background.reset();
    _current->Process.reset();
    // Dropped while the states that the captures may use still exist.
    _current->Posted.clear();
    while (!_current->MakingOrder.empty()) {
        const auto [slot, destroy] = _current->MakingOrder.back();
        // Popped before it is destroyed: a destructor that makes a new state appends it here, and
        // the loop then destroys that one too.
        _current->MakingOrder.pop_back();
        destroy(_current->States[slot]);
        _current->States[slot] = nullptr;
    }
    _current = nullptr;
}

bool Runtime::Exists()
{
    return _current != nullptr;
}

const RuntimeOptions& Runtime::Options()
{
    return _current->Options;
}

void Runtime::Step()
{
    Time::BeginFrame();
    _current->RunPosted();
    _current->Run(Phase::Input, Phase::UiInput);
    while (Time::BeginPhysicsStep())
        _current->Run(Phase::PhysicsHooks, Phase::Collisions);
    _current->Run(Phase::FirstFrameHooks, Phase::SceneChange);
}

void Runtime::On(Phase phase, Action work)
{
    _current->Work[static_cast<size_t>(phase)].push_back(std::move(work));
}

void Runtime::Post(Action action)
{
    const std::scoped_lock lock(_current->PostLock);
    _current->Posted.push_back(std::move(action));
}

void Runtime::RunInBackground(Action work, Action done)
{
    Action job = [work = std::move(work), done = std::move(done)]() mutable {
        Guarded("background work", {}, work);
        if (done)
            Post(std::move(done));
    };
    // Even inline, `done` is only posted, so it never runs inside this call. Once shutdown has
    // reset the workers, a job meant for them is dropped.
    if (Options().InlineBackgroundWork)
        job();
    else if (_current->Background)
        _current->Background->Add(std::move(job));
}

size_t Runtime::NewStateSlot()
{
    // Slots are numbered once per process, so a type keeps its slot in later runtimes. The counter
    // is atomic because types may get theirs on different threads.
    static std::atomic<size_t> slots = 0;
    return slots++;
}

void* Runtime::FindState(size_t slot)
{
    if (!_current)
        throw std::logic_error("There is no runtime");
    // `at` throws when there are more state types than slots, which guards the unchecked index in
    // AddState.
    return _current->States.at(slot);
}

void Runtime::AddState(size_t slot, void* state, void (*destroy)(void*))
{
    _current->States[slot] = state;
    // Added after the constructor has finished, so states which that constructor used come earlier
    // in the list and outlive this one.
    _current->MakingOrder.push_back({slot, destroy});
}

Owner Owner::Process()
{
    // Gives a null owner when there is no runtime or shutdown has already reset `Process`.
    return Runtime::_current && Runtime::_current->Process ? &*Runtime::_current->Process : nullptr;
}

Event<bool>& Application::OnPause()
{
    return State<ApplicationStatus>().OnPause;
}

Event<bool>& Application::OnFocus()
{
    return State<ApplicationStatus>().OnFocus;
}

Event<>& Application::OnQuit()
{
    return State<ApplicationStatus>().OnQuit;
}

bool Application::IsPaused()
{
    return State<ApplicationStatus>().Paused;
}

void Application::SetPaused(bool paused)
{
    // The flag changes before the event is raised, so handlers read the new value; setting the
    // same value again raises nothing.
    if (std::exchange(State<ApplicationStatus>().Paused, paused) != paused)
        OnPause().Raise(paused);
}

void Application::SetFocused(bool focused)
{
    if (std::exchange(State<ApplicationStatus>().Focused, focused) != focused)
        OnFocus().Raise(focused);
}

void Application::Quit()
{
    // Only sets the flag; `OnQuit` is raised by the runtime's destructor.
    State<ApplicationStatus>().Quitting = true;
}

bool Application::IsQuitting()
{
    return State<ApplicationStatus>().Quitting;
}

} // namespace engine
