#pragma once

#include "engine/animator/animator.h"
#include "scenario/step.h"

namespace scenario {

/// The animator never calls back for `Move` or `Ik`.
ENUM(EnumAnimState, Exit, Enter, Update, Move, Ik);

class IAnimCallback {
public:
    virtual void AnimationAction(int stateNumber) = 0;

protected:
    ~IAnimCallback() = default;
};

/// On a state of an animator: tells a waiting step that the state was entered, played or left.
class AnimCallback : public StateBehaviour {
public:
    std::string AnimName;
    IAnimCallback* AnimatorAction = nullptr;
    EnumAnimState AnimStateCall = EnumAnimState::Exit;
    int AnimNum = 0;

    void OnEnterState(Animator& animator) override { FireOn(EnumAnimState::Enter, animator); }
    void OnFrameInState(Animator& animator) override { FireOn(EnumAnimState::Update, animator); }
    void OnLeaveState(Animator& animator) override { FireOn(EnumAnimState::Exit, animator); }

protected:
    virtual void CallAnimatorAction(Animator& animator);

private:
    void FireOn(EnumAnimState moment, Animator& animator);

    FIELDS(StateBehaviour, Required(AnimName), AnimStateCall, AnimNum)
};

/// Also sets the bool parameter of its name when it fires.
class AnimChangeCondition : public AnimCallback {
public:
    bool SetValue = false;

protected:
    void CallAnimatorAction(Animator& animator) override;

    FIELDS(AnimCallback, SetValue)
};

struct AnimationScenarioData {
    Animator* AnimationController = nullptr;
    /// The bool parameter to set, and the `AnimCallback` to wait for.
    std::string AnimationName;
    EnumAnimState AnimState = EnumAnimState::Exit;
    bool WaitForEnd = false;
};

class AnimationScenario final : public StoryStep, public IAnimCallback {
public:
    explicit AnimationScenario(AnimationScenarioData data) : _data(std::move(data)) {}

    void AnimationAction(int) override { ReportDone(); }

private:
    void OnStart() override;
    /// False, with the reason in the log, when nothing will ever call back.
    bool ListenToAnimator();

    AnimationScenarioData _data;
};

} // namespace scenario
