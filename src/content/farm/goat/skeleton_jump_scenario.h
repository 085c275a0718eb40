#pragma once

#include "scenario/steps/flow_steps.h"
#include "scenario/steps/skeleton_steps.h"

namespace content::goat {

using namespace scenario;

struct SkeletonJumpScenarioData {
    SkeletonRenderer* SkeletonAnimation = nullptr;
    Vec3 TargetPosition{};
    /// Of the whole step: both jumps together with `ReturnJump`.
    float Duration = 1;
    Name JumpAnimationName;
    /// After landing, jump back to where it started.
    bool ReturnJump = false;
    /// The flight counts only when it has ended.
    bool WaitForEnd = true;
};

/// A character jumps along an arc to a point, and perhaps back, with its jump animation: it waits a fifth of each jump,
/// flies for 55 % of it, and rests for the last quarter.
class SkeletonJumpScenario final : public StoryStep {
public:
    explicit SkeletonJumpScenario(SkeletonJumpScenarioData data) : _data(std::move(data)) {}

    /// Adds one jump as a group of its own.
    SequenceScenarioData& ScheduleJump(SequenceScenarioData& builder, Vec3 target, float jumpTime) const;

private:
    void OnStart() override;
    void OnTerminate() override;

    SkeletonJumpScenarioData _data;
    IGameScenario* _gameScenario = nullptr;
    Vec3 _startPosition{};
};

} // namespace content::goat
