#pragma once

#include "engine/core/event.h"

#include <memory>
#include <string>

namespace engine {

/// The parts of a frame, in their order. Drawing is not one of them: the host draws between frames, or never.
enum class Phase {
    Input,
    UiInput,
    PhysicsHooks,  // These three run once
    PhysicsTweens, // for every physics step
    Collisions,    // that falls into the frame.
    FirstFrameHooks,
    FrameHooks,
    Routines,
    Tweens,
    Animators,
    Skeletons,
    LateHooks,
    Particles,
    UiLayout,
    Audio,
    Destruction,
    EndOfFrame,
    SceneChange,
    Count
};

struct RuntimeOptions {
    /// Where the game keeps its files, preferences and gallery, in place of the user's folders.
    std::string HomeFolder;
    uint64_t Seed = 1;
    /// Background work runs inside the call that starts it, so that a play is exactly repeatable.
    bool InlineBackgroundWork = true;
};

/// Owns everything that lives for the whole process. One exists at a time; a test makes its own.
class Runtime {
public:
    explicit Runtime(RuntimeOptions options = {});
    /// Raises `OnQuit`, destroys every object, then every state in the reverse order of making.
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static bool Exists();
    static const RuntimeOptions& Options();

    /// Runs one frame of 1/60 s.
    static void Step();
    /// Adds a module's work to every frame, usually from the constructor of its state.
    static void On(Phase phase, Action work);
    /// Runs `action` on the main thread at the start of the next frame. Any thread may call this.
    static void Post(Action action);
    /// Runs `work` on a worker thread, then `done` on the main thread at the start of a frame.
    static void RunInBackground(Action work, Action done);

private:
    template <class T>
    friend T& State();
    friend class Owner;
    struct Internals;

    static size_t NewStateSlot();
    static void* FindState(size_t slot);
    static void AddState(size_t slot, void* state, void (*destroy)(void*));

    static Internals* _current;
    std::unique_ptr<Internals> _internals;
};

/// The runtime's one `T`, made on first use. Static facades keep their data here, never in a static variable.
template <class T>
T& State()
{
    static const size_t slot = Runtime::NewStateSlot();
    if (void* state = Runtime::FindState(slot))
        return *static_cast<T*>(state);
    T* state = new T();
    Runtime::AddState(slot, state, [](void* made) { delete static_cast<T*>(made); });
    return *state;
}

/// Lets the scene and its routines end while every state that their destructors may use still exists.
struct Shutdown {
    Event<> DestroyObjects;
};

/// The application's life as the desktop reports it. Components have hooks for the same.
class Application {
public:
    static Event<bool>& OnPause();
    static Event<bool>& OnFocus();
    static Event<>& OnQuit();

    static bool IsPaused();
    static void SetPaused(bool paused);
    static void SetFocused(bool focused);

    /// Asks the host to stop after this frame.
    static void Quit();
    static bool IsQuitting();
};

} // namespace engine
