#pragma once

#include "scenario/companion/mixed_skeleton_animation_scenario.h"

namespace scenario {

/// Its names are those of `AnimationTumo`.
using TumoAnimationScenarioData = MixedSkeletonAnimationScenarioData;

/// Plays one of Tumo's composite animations. A name that is none of them is logged as an error, and plays nothing.
class TumoAnimationScenario final : public MixedSkeletonAnimationScenario {
public:
    explicit TumoAnimationScenario(TumoAnimationScenarioData data) : MixedSkeletonAnimationScenario(std::move(data)) {}

private:
    std::vector<Name> AnimationsToAvoidHoldPrevious() const override { return {AnimationTumoBase::Walk}; }
    void Complete(const Name& nextAnimation) override;
    void MixAnimation(const Name& animation) override;
    void OverrideBone(SkeletonControllerType type, std::optional<Vec2> point, float fade);
};

} // namespace scenario
