#pragma once

#include "scenario/steps/flow_steps.h"
#include "scenario/steps/skeleton_steps.h"

namespace content::goat {

using namespace scenario;

struct GoatAppearingDataDescriptor {
    SkeletonRenderer* SkeletonAnimation = nullptr;
    Camera* TargetCamera = nullptr;
    AudioClip* TalkSound = nullptr;
    engine::AudioSource* AudioSource = nullptr;
    Component* ParentBehaviour = nullptr;
};

struct GoatAppearingScenarioData {
    GoatAppearingDataDescriptor DataDescriptor;
    /// In shares of the view: 0 is the left or bottom edge, 1 the right or top one.
    Vec2 StartRelativePosition{};
    Vec2 EndRelativePosition{};
    /// Mirrors the character.
    bool InverseScale = false;
    /// Degrees about the view's axis.
    float Rotation = 0;
    bool HideAfterTalk = true;
};

/// A character peeps into the view from beyond its edge, talks, and perhaps goes back.
class GoatAppearingScenario final : public StoryStep {
public:
    explicit GoatAppearingScenario(GoatAppearingScenarioData data) : _data(std::move(data)) {}

    Vec3 RelativeToAbsolutePosition(Vec2 relative) const;

private:
    void OnStart() override;
    void OnTerminate() override;

    GoatAppearingScenarioData _data;
    IGameScenario* _scenario = nullptr;
};

} // namespace content::goat
