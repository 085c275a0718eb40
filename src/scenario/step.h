#pragma once

#include "engine/scene/scene.h"
#include "engine/tween/tween.h"

namespace scenario {

using namespace engine;

/// A piece of a story: a line, a walk, a wait, a whole mini-game.
class IGameScenario {
public:
    /// Calls `completeAction`, which may be empty, once when done: inside this call or later.
    virtual void StartScenario(Action completeAction) = 0;
    /// Stops early; the completion action is not called afterwards.
    virtual void TerminateScenario() = 0;

protected:
    ~IGameScenario() = default;
};

/// The base of the library's steps. It sees to it that each start completes at most once, and never after termination.
/// Make a step with `Make<T>(data)`: it can then be started and forgotten.
class StoryStep : public Entity, public IGameScenario {
public:
    void StartScenario(Action completeAction) final;
    void TerminateScenario() final;

protected:
    virtual void OnStart() = 0;
    virtual void OnTerminate() {}

    /// Reports the end of the current start. The next step may run, and this one start again, before it returns.
    void ReportDone();
    /// The same as a callback that holds only for the current start.
    Action DoneCallback();
    /// Done when the tween completes, after `atEnd`, or else at once. Termination kills the tween.
    void DoneWith(Tween tween, bool waitForEnd, Action atEnd = {});

private:
    Action _completeAction;
    Tween _tween;
    unsigned _run = 0;
};

} // namespace scenario
