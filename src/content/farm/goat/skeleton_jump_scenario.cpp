/*
 * Builds the jump from smaller steps when it starts, and gives its own completion to the sequence
 * that holds them. Each jump is one group: the turn towards the target, with the timed throw and
 * the jump animation alongside. A return jump is a second group, and terminating the step
 * terminates the sequence.
 */
#include "content/farm/goat/skeleton_jump_scenario.h"

#include "scenario/steps/object_steps.h"

namespace content::goat {
namespace {

// The three shares add up to 1, so wait, flight and rest fill the jump: 0.2, 0.55 and 0.25 s of a
// 1 s jump.
constexpr float TakeOffShare = 0.2f;
constexpr float FlightShare = 0.55f;
constexpr float LandingShare = 0.25f;
constexpr float Curvature = 0.1f;

IGameScenario* WaitFor(float seconds)
{
    return Make<WaitScenario>(WaitScenarioData{.WaitTime = seconds});
}

} // namespace

void SkeletonJumpScenario::OnStart()
{
    // Has to be read before the first jump moves the character, for the way back is aimed here.
    _startPosition = _data.SkeletonAnimation->GetNode()->Position();
    const float jumpTime = _data.ReturnJump ? _data.Duration * 0.5f : _data.Duration;
    SequenceScenarioData builder;
    ScheduleJump(builder, _data.TargetPosition, jumpTime);
    if (_data.ReturnJump)
        ScheduleJump(builder, _startPosition, jumpTime);
    _gameScenario = Make<SequenceScenario>(std::move(builder));
    _gameScenario->StartScenario(DoneCallback());
}

void SkeletonJumpScenario::OnTerminate()
{
    if (_gameScenario)
        _gameScenario->TerminateScenario();
}

// The facing is worked out when the group runs, so a return jump turns according to where the
// first one landed.
SequenceScenarioData& SkeletonJumpScenario::ScheduleJump(SequenceScenarioData& builder, Vec3 target,
                                                         float jumpTime) const
{
    SkeletonRenderer* jumper = _data.SkeletonAnimation;
    SequenceScenarioData flight;
    flight.Append(WaitFor(TakeOffShare * jumpTime))
        .Append(Make<ThrowObjectScenario>(ThrowObjectScenarioData{.Transform = jumper->GetNode(),
                                                                  .TargetPosition = target,
                                                                  .Duration = FlightShare * jumpTime,
                                                                  .WaitForEnd = _data.WaitForEnd,
                                                                  .TrajectoryCurvature = Curvature}))
        .Append(WaitFor(LandingShare * jumpTime));

    // Facing left is the drawing's own way; a target at the same x leaves it so.
    builder.Append(CustomScenario::Immediate(
        [jumper, target] { jumper->SetSkeletonScaleX(jumper->GetNode()->Position().x >= target.x ? 1.0f : -1.0f); }));
    builder.Join(Make<SequenceScenario>(std::move(flight)));
    builder.Join(Make<SkeletonAnimationScenario>(SkeletonAnimationScenarioData{
        .SkeletonAnimation = jumper, .Animation = _data.JumpAnimationName, .WaitForEnd = true}));
    return builder;
}

} // namespace content::goat
