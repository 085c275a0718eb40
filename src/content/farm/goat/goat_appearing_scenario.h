/*
 * Plays one visit of a skeleton character to the edge of a camera's view. The descriptor names the
 * objects involved, the data adds positions and options, and the step turns these into a sequence
 * held in _scenario, which a termination can reach while it runs.
 */
#pragma once

#include "content/cast/goat.h"
#include "scenario/steps/flow_steps.h"
#include "scenario/steps/object_steps.h"
#include "scenario/steps/skeleton_steps.h"
#include "scenario/steps/sound_steps.h"

namespace content::goat {

using namespace scenario;

// Plain pointers that the step uses and does not free. SkeletonAnimation and TargetCamera must be
// set before the start, as OnStart works through both.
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
    // Where it stops to talk: from {-0.2, 0.3} to {0, 0.3} it comes in from the left by a fifth of
    // the view's width.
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

    Vec3 RelativeToAbsolutePosition(Vec2 relative) const
    {
        return Vec3(_data.DataDescriptor.TargetCamera->ViewportToWorld(relative), 0);
    }

private:
    // Each slide takes this long whatever its length, so a start farther out means a faster move.
    static constexpr float PeepSeconds = 0.7f;

    void OnStart() override
    {
        const GoatAppearingDataDescriptor& peeper = _data.DataDescriptor;
        SkeletonRenderer* goat = peeper.SkeletonAnimation;
        const Vec3 start = RelativeToAbsolutePosition(_data.StartRelativePosition);
        goat->GetNode()->SetPosition(start);
        goat->SetSkeletonScaleX(_data.InverseScale ? -1.0f : 1.0f);
        goat->GetNode()->SetAngle(_data.Rotation);

        const auto move = [goat](Vec3 to) {
            return Make<MoveObjectScenario>(MoveObjectScenarioData{
                .TargetTransform = goat->GetNode(), .FinishPoint = to, .Time = PeepSeconds, .WaitForEnd = true});
        };
        const auto loop = [goat](AnimationGoat animation) {
            return Make<SkeletonAnimationScenario>(
                SkeletonAnimationScenarioData{.SkeletonAnimation = goat, .Animation = animation, .IsLoop = true});
        };
        SequenceScenarioData peep;
        // The looped animations set the pose, and the sound, with WaitForEnd, is what keeps the
        // character in place talking before it turns to idle.
        peep.Append(move(RelativeToAbsolutePosition(_data.EndRelativePosition)))
            .Append(loop(AnimationGoat::Talk))
            .Append(Make<PlaySoundScenario>(PlaySoundScenarioData{.Clip = peeper.TalkSound,
                                                                  .Source = peeper.AudioSource,
                                                                  .ParentComponent = peeper.ParentBehaviour,
                                                                  .WaitForEnd = true}))
            .Append(loop(AnimationGoat::Idle));
        // Without this the step ends with the character still at its end position, in its idle
        // loop.
        if (_data.HideAfterTalk)
            peep.Append(move(start));
        _scenario = Make<SequenceScenario>(std::move(peep));
        _scenario->StartScenario(DoneCallback());
    }

    void OnTerminate() override
    {
        if (_scenario)
            _scenario->TerminateScenario();
    }

    GoatAppearingScenarioData _data;
    IGameScenario* _scenario = nullptr;
};

} // namespace content::goat
