/*
 * Starts an animation by setting a bool parameter and, if asked, waits for a state behaviour to
 * call back. The step registers as listener of the first behaviour with its animation name; that
 * behaviour compares each moment the animator reports with the wanted one and passes a match on.
 */
#include "scenario/steps/animator_step.h"

namespace scenario {

void AnimCallback::FireOn(EnumAnimState moment, Animator& animator)
{
    if (AnimStateCall == moment)
        CallAnimatorAction(animator);
}

void AnimCallback::CallAnimatorAction(Animator&)
{
    if (AnimatorAction)
        AnimatorAction->AnimationAction(AnimNum);
}

void AnimChangeCondition::CallAnimatorAction(Animator& animator)
{
    animator.SetBool(AnimName, SetValue);
    AnimCallback::CallAnimatorAction(animator);
}

void AnimationScenario::OnStart()
{
    _data.AnimationController->SetBool(_data.AnimationName, true);
    // If no callback can come, the step completes at once, so the story does not hang.
    if (!_data.WaitForEnd || !ListenToAnimator())
        ReportDone();
}

bool AnimationScenario::ListenToAnimator()
{
    if (_data.AnimState == EnumAnimState::Move || _data.AnimState == EnumAnimState::Ik) {
        Log::Error("An animator step cannot wait for {}", NameOf(_data.AnimState));
        return false;
    }
    for (AnimCallback* callback : _data.AnimationController->Behaviours<AnimCallback>()) {
        if (callback->AnimName == _data.AnimationName) {
            // A behaviour has one listener: the latest step to register replaces an earlier one.
            callback->AnimatorAction = this;
            callback->AnimStateCall = _data.AnimState;
            return true;
        }
    }
    Log::Error("ERROR, Can't find animation with AnimName {}", _data.AnimationName);
    return false;
}

REGISTER_TYPE(AnimCallback);
REGISTER_TYPE(AnimChangeCondition);

} // namespace scenario
