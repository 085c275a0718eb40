/*
 * Slides a character into the camera's view, loops its talk animation while a sound plays,
 * switches it to idle and, if asked, slides it back. OnStart poses the node, builds one sequence
 * and starts it with the step's done callback, so the end of the sequence reports the end of the
 * step. OnTerminate passes a stop on to that sequence.
 */
#include "content/farm/goat/goat_appearing_scenario.h"

#include "content/cast/goat.h"
#include "scenario/steps/object_steps.h"
#include "scenario/steps/sound_steps.h"

namespace content::goat {
namespace {

constexpr float PeepSeconds = 0.7f;

} // namespace

Vec3 GoatAppearingScenario::RelativeToAbsolutePosition(Vec2 relative) const
{
    return Vec3(_data.DataDescriptor.TargetCamera->ViewportToWorld(relative), 0);
}

void GoatAppearingScenario::OnStart()
{
    const GoatAppearingDataDescriptor& peeper = _data.DataDescriptor;
    SkeletonRenderer* goat = peeper.SkeletonAnimation;
    // Kept as a world point and used again for the retreat, so a camera that moves meanwhile does
    // not change where the character goes back to.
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
    peep.Append(move(RelativeToAbsolutePosition(_data.EndRelativePosition)))
        .Append(loop(AnimationGoat::Talk))
        .Append(Make<PlaySoundScenario>(PlaySoundScenarioData{.Clip = peeper.TalkSound,
                                                              .Source = peeper.AudioSource,
                                                              .ParentComponent = peeper.ParentBehaviour,
                                                              .WaitForEnd = true}))
        .Append(loop(AnimationGoat::Idle));
    if (_data.HideAfterTalk)
        peep.Append(move(start));
    _scenario = Make<SequenceScenario>(std::move(peep));
    _scenario->StartScenario(DoneCallback());
}

void GoatAppearingScenario::OnTerminate()
{
    // Null until OnStart has run, so stopping a step that has not started does nothing here.
    if (_scenario)
        _scenario->TerminateScenario();
}

} // namespace content::goat
