/*
 * Guards the completion of steps: the action is moved out before it is called, so it runs once,
 * and a run number that changes at each start and termination turns callbacks from earlier runs
 * into no-ops.
 */
#include "scenario/step.h"

namespace scenario {

void StoryStep::StartScenario(Action completeAction)
{
    ++_run;
    _completeAction = std::move(completeAction);
    OnStart();
}

void StoryStep::TerminateScenario()
{
    ++_run;
    _completeAction = nullptr;
    _tween.Kill();
    OnTerminate();
}

void StoryStep::ReportDone()
{
    // Emptied first, because the action may start this step again and store a new one.
    if (const Action completeAction = std::exchange(_completeAction, nullptr))
        completeAction();
}

Action StoryStep::DoneCallback()
{
    return [this, run = _run] {
        if (run == _run)
            ReportDone();
    };
}

void StoryStep::DoneWith(Tween tween, bool waitForEnd, Action atEnd)
{
    _tween = tween.OnComplete([atEnd = std::move(atEnd), done = DoneCallback()] {
        if (atEnd)
            atEnd();
        done();
    });
    if (!waitForEnd)
        ReportDone();
}

} // namespace scenario
