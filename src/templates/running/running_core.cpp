/*
 * Switches a running game between running and standing, and keeps the tap lock and the idle hints
 * in step with that state.
 */
#include "templates/running/running_core.h"

#include "templates/running/lanes.h"

namespace templates {

void RunningCore::SetIsMoving(bool isMoving)
{
    if (isMoving == _isMoving)
        return;
    if (isMoving) {
        OnRunnerStartMoving();
    } else {
        OnStands();
        OnRunnerStopped();
    }
    // Written after the hooks, so inside `OnRunnerStartMoving`, `OnStands` and `OnRunnerStopped`
    // `IsMoving` still gives the old state. A repeated call with the same value runs no hook.
    _isMoving = isMoving;
}

void RunningCore::DefaultRunningHints(std::string_view plan)
{
    NameHint("Arrow", [this] { ShowArrow(); });
    DefaultHints(plan);
}

bool RunningCore::KeepsRunning()
{
    if (_isMoving) {
        TimeHelpInvoker.Reset();
        return true;
    }
    if (!BaseInput.IsLock)
        TimeHelpInvoker.Update();
    return false;
}

void RunningCore::ResetHelpers()
{
    HideArrow();
    HideFinger();
    TimeHelpInvoker.Reset();
    TerminateTaskSound();
}

void RunningCore::BeginLaneChange()
{
    BaseInput.IsLock = true;
    _hasChangedLane = true;
    ResetHelpers();
}

bool RunningCore::RunOn()
{
    if (HasEnded())
        return false;
    BaseInput.IsLock = false;
    SetIsMoving(true);
    return true;
}

void RunningCore::StopRunning()
{
    BaseInput.IsLock = true;
    SetIsMoving(false);
}

} // namespace templates
