#pragma once

#include "scenario/steps/skeleton_steps.h"

namespace scenario {

struct SkeletonJumpScenarioData {
    SkeletonRenderer* SkeletonAnimation = nullptr;
    /// What the jump moves: the character's root, which may lie above its skeleton.
    AnyNode TargetTransform;
    Vec3 JumpTargetPosition{};
    /// From the start to the end of the landing.
    float Duration = 1;
    /// From the start to lift-off.
    float PrepareDuration = 0;
    /// The end of `Duration` that comes after touch-down.
    float LandingDuration = 0;
    /// How long the jump animation flies at its own pace.
    float NormalFlyDuration = 1;
    /// The arc's height above the straight line.
    float JumpPower = 1;
    /// Played once as the step starts; none if empty.
    AnimationId JumpAnimationName;
    /// Done at touch-down, or else at once.
    bool WaitForEnd = true;
    /// Looped from touch-down on; none if empty.
    AnimationId TransitionAnimationName;
};

/// A character turns towards a point and jumps onto it in an arc: it crouches for `PrepareDuration`, flies with its
/// animation paced to the flight, and lands. A terminated jump still lands; only its completion is dropped.
class SkeletonJumpScenario final : public StoryStep {
public:
    explicit SkeletonJumpScenario(SkeletonJumpScenarioData data) : _data(std::move(data)) {}

private:
    void OnStart() override;
    void Complete(const Action& done) const;
    void Jump(Action onLanded);

    SkeletonJumpScenarioData _data;
};

} // namespace scenario
