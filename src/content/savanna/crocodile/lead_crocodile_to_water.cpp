/*
 * Puts the crocodile at the start of its path, turns it gradually while it is led, and plays a
 * closing dive once the goal is reached. The base template drives the leading and calls the
 * overrides here; the dive is a coroutine that holds the callback ending the game.
 */
#include "content/savanna/crocodile/lead_crocodile_to_water.h"

#include "content/cast/crocodile.h"
#include "engine/tween/tweens.h"
#include "scenario/steps/awaited_step.h"
#include "scenario/steps/skeleton_steps.h"

namespace content::crocodile {

REGISTER_TYPE(LeadCrocodileToWater);

using Top = AnimationCrocodile_Top;

namespace {

/// The drawing faces left: its heading is its angle and half a turn.
float AngleForHeading(float degrees)
{
    // Heading 180, to the left, gives angle 0, the drawing as it is; heading 90, up, gives -90.
    return degrees - 180;
}

} // namespace

void LeadCrocodileToWater::OnStartScenario()
{
    Base::OnStartScenario();
    Node* crocodile = Led()->GetNode();
    crocodile->SetPosition(_startPoint->Position());
    crocodile->SetLocalScale(_startPoint->LocalScale());
    crocodile->SetRotation(_startPoint->Rotation());
    TimeHelpInvoker.Reset();
    AllowInput(true);
}

void LeadCrocodileToWater::PlayMoveAnimation()
{
    Led()->PlayLooped(NameOf(Top::Walk));
}

void LeadCrocodileToWater::PlayIdleAnimation()
{
    Led()->PlayLooped(NameOf(Top::Idle));
}

void LeadCrocodileToWater::UpdateCharacterRotation(Node* character, Vec3 direction)
{
    // atan2(0, 0) is 0, so without this a crocodile with no direction would turn to the right.
    if (glm::length(Vec2(direction)) < 1e-4f)
        return;
    const float toward = AngleForHeading(glm::degrees(std::atan2(direction.y, direction.x)));
    // The largest turn allowed in this frame: at 180 degrees a second and a frame of 1/60 second,
    // 3 degrees.
    const float most = _rotationSmooth * Time::Delta();
    character->SetAngle(character->Angle() + std::clamp(DeltaAngle(character->Angle(), toward), -most, most));
}

void LeadCrocodileToWater::OnGoalReached()
{
    AllowInput(false);
    Trajectory().Hide(true);
    End({.RunsOn = true, .LastPart = [this](float, Action over) { StartRoutine(Dive(std::move(over))); }});
}

Routine LeadCrocodileToWater::Dive(Action over)
{
    Node* crocodile = Led()->GetNode();
    const Vec2 way = Vec2(_divingPoint->Position() - crocodile->Position());
    // Not awaited: the 1-second turn, the foam due at 0.8 seconds and the 3-second walk overlap.
    TweenRotate(crocodile, AngleForHeading(glm::degrees(std::atan2(way.y, way.x))), TurnSeconds);
    After(FoamAfterSeconds, [this] { _waterFoamParticle->Play(); });
    PlayMoveAnimation();
    Vec3 to = _divingPoint->Position();
    to.z = crocodile->Position().z;
    // Made apart from the wait: a temporary inside a suspending expression is not safe here.
    IGameScenario* walk =
        Make<scenario::SkeletonMoveScenario>(scenario::SkeletonMoveScenarioData{.Target = Led(),
                                                                                .Point = to,
                                                                                .StartAnimation = Top::Walk,
                                                                                .EndAnimation = NameOf(Top::Idle),
                                                                                .Duration = DiveSeconds,
                                                                                .WaitForEnd = true});
    co_await scenario::Perform(walk);
    _waterFoamParticle->Stop();
    // The end of the game hangs on this call, so it comes after the walk and the foam's stop.
    over();
}

} // namespace content::crocodile
