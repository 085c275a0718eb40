/*
 * Turns the character, plays the jump animation and sets two delays: one starts the flight after
 * the preparation, the other restores the animation's pace at touch-down. A waiting step completes
 * on landing, any other before the jump begins.
 */
#include "scenario/steps/skeleton_jump_scenario.h"

#include "engine/tween/tweens.h"

namespace scenario {

void SkeletonJumpScenario::OnStart()
{
    if (_data.WaitForEnd)
        return Jump([this, done = DoneCallback()] { Complete(done); });
    // The next step starts now, while the character jumps.
    Complete(DoneCallback());
    // Comes after Complete, so that the jump animation starts last and is not replaced by the
    // transition loop.
    Jump({});
}

void SkeletonJumpScenario::Complete(const Action& done) const
{
    if (!_data.TransitionAnimationName.Name.IsEmpty())
        LoopAnimation(_data.SkeletonAnimation, _data.TransitionAnimationName);
    done();
}

void SkeletonJumpScenario::Jump(Action onLanded)
{
    SkeletonRenderer* jumper = _data.SkeletonAnimation;
    const Vec3 target = _data.JumpTargetPosition;
    // Drawn facing left; a point straight above or below leaves it so.
    jumper->SetSkeletonScaleX(jumper->GetNode()->Position().x - target.x >= 0 ? 1.0f : -1.0f);
    if (!_data.JumpAnimationName.Name.IsEmpty())
        Make<SkeletonAnimationScenario>(
            SkeletonAnimationScenarioData{.SkeletonAnimation = jumper, .Animation = _data.JumpAnimationName})
            ->StartScenario({});

    const float touchDown = _data.Duration - _data.LandingDuration;
    // With a duration of 1.5 and a landing of 0.3, touch-down is at 1.2; a normal flight of 0.6
    // then plays at 0.6 / 1.2 = 0.5. The landing must be shorter than the duration, or this
    // divides by zero or turns negative.
    const float flightScale = _data.NormalFlyDuration / touchDown;
    // Read before the flight changes it, so the character gets back the pace it had.
    const float defaultScale = jumper->TimeScale();
    Delay(this, _data.PrepareDuration, [this, jumper, target, touchDown, flightScale, onLanded = std::move(onLanded)] {
        jumper->SetTimeScale(flightScale);
        TweenJump(_data.TargetTransform, target, touchDown - _data.PrepareDuration, {.Power = _data.JumpPower})
            .OnComplete([jumper, landing = _data.TransitionAnimationName, onLanded] {
                if (!landing.Name.IsEmpty())
                    LoopAnimation(jumper, landing);
                if (onLanded)
                    onLanded();
            });
    });
    Delay(this, touchDown, [jumper, defaultScale] { jumper->SetTimeScale(defaultScale); });
}

} // namespace scenario
