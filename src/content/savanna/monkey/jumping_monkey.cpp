/*
 * Moves monkeys by pairing a skeleton animation with a tween or a routine on the node, and reports
 * the stages through callbacks. Both kinds share Jump, which plays the wind-up, waits and then
 * flies the arc; the palm monkey feeds it timings read from its rig, the liana monkey fixed ones.
 * Climbing onto the liana is a frame-by-frame chase instead, since its hold point moves. OnCreate
 * has to run first, as the motions use the components it looks up.
 */
#include "content/savanna/monkey/jumping_monkey.h"

#include "engine/core/time.h"
#include "scenario/companion/skeleton_extensions.h"
#include "scenario/steps/awaited_step.h"
#include "scenario/steps/skeleton_steps.h"

namespace content::monkey {

REGISTER_TYPE(MonkeyJumpingTrees);
REGISTER_TYPE(MonkeyJumpingLiana);

namespace {

constexpr const char* TapReactionName = "StandOnPalmTap";

} // namespace

void JumpingMonkey::OnCreate()
{
    _animator = Attached<SkeletonRenderer>();
    _collider = Attached<Collider2D>();
    // The first reaction with the matching description wins. If none matches, _tapReaction stays
    // null and the base TapReaction does nothing.
    for (scenario::BaseReactionComponent* reaction : GetNode()->AllAttached<scenario::BaseReactionComponent>()) {
        if (reaction->Description == TapReactionName) {
            _tapReaction = reaction;
            break;
        }
    }
}

void JumpingMonkey::SetParent(Node* parent, bool resetTransform)
{
    // Keeping the world pose stops the monkey from visibly shifting as it changes parent; only the
    // reset moves it.
    GetNode()->SetParent(parent, Keep::WorldPose);
    if (resetTransform) {
        GetNode()->SetLocalPosition(Vec3(0));
        GetNode()->SetLocalRotation(Quat(1, 0, 0, 0));
    }
}

void JumpingMonkey::TapReaction()
{
    if (_tapReaction)
        _tapReaction->PlayReaction();
}

void JumpingMonkey::Jump(Vec3 target, Action onJumpStart, Action onJumpEnd, float prepareSeconds, float jumpSeconds,
                         const Name& jumpAnimation, const Name& transitionAnimation)
{
    _animator->Play(jumpAnimation);
    _animator->Queue(transitionAnimation, {.Loop = true});
    const auto leap = [this, target, onJumpStart = std::move(onJumpStart), onJumpEnd = std::move(onJumpEnd),
                       jumpSeconds] {
        if (onJumpStart)
            onJumpStart();
        TweenRotate(GetNode(), 0, TurnUprightSeconds);
        TweenJump(GetNode(), target, jumpSeconds, {.Power = JumpPower})
            .SetClock(TweenClock::Physics)
            .OnComplete(onJumpEnd);
    };
    // With no wind-up the leap starts inside this call, so onJumpStart runs before Jump returns.
    // JumpFromLiana takes this path.
    if (prepareSeconds > 0)
        Delay(this, prepareSeconds, leap);
    else
        leap();
}

void MonkeyJumpingTrees::GetJumpAnimationSettings()
{
    const RigAnimation& jump = Animator()->GetRig()->Animation(_jumpAnimation);
    // The flight is what remains after the wind-up, so Start_Jump has to come before End_Jump in
    // the list. Events at 0.3 and 0.9 give a wind-up of 0.3, a flight of 0.6 and a JumpDuration of
    // 0.9. With neither event the defaults stand.
    for (const AnimationEvent& event : jump.Events) {
        if (event.Name == "Start_Jump")
            _prepareToJumpDuration = event.Time;
        else if (event.Name == "End_Jump")
            _jumpFlightDuration = event.Time - _prepareToJumpDuration;
    }
}

void MonkeyJumpingTrees::JumpToTarget(Vec3 target, Action onJumpStart, Action onJumpEnd)
{
    // Raised at the wind-up, not at takeoff, and lowered after onJumpEnd, so that callback still
    // sees IsJumpingNow() as true.
    _isJumpingNow = true;
    Jump(
        target, std::move(onJumpStart),
        [this, onJumpEnd = std::move(onJumpEnd)] {
            if (onJumpEnd)
                onJumpEnd();
            _isJumpingNow = false;
        },
        _prepareToJumpDuration, _jumpFlightDuration, _jumpAnimation, _idleAnimation);
}

void MonkeyJumpingTrees::Appear(Vec3 position, Action onComplete)
{
    scenario::SpineExtensions::SetShadowVisibility(Animator(), true);
    Playback& drop = Animator()->Play(AnimationMonkey::Jump_Down);
    drop.TrackTime = AppearFromSeconds;
    Animator()->Queue(_idleAnimation, {.Loop = true});
    TweenMove(GetNode(), position, AppearSeconds).SetClock(TweenClock::Physics).OnComplete(std::move(onComplete));
}

void MonkeyJumpingTrees::Fall(Vec3 target, Action onComplete)
{
    Animator()->Play(AnimationMonkey::Falls);
    Collider()->SetEnabled(false);
    // Only the height sets the time: a fall from y 2 to y -6 takes 8 / 10 = 0.8 seconds, however
    // far the target lies to the side.
    const float seconds = std::abs(target.y - GetNode()->Position().y) / FallingSpeed;
    TweenMove(GetNode(), target, seconds).SetEase(Ease::Linear).OnComplete([this, onComplete = std::move(onComplete)] {
        if (onComplete)
            onComplete();
        OnMonkeyFellDown.Raise(this);
    });
}

void MonkeyJumpingTrees::TapReaction()
{
    const std::string& playing = Animator()->CurrentAnimation();
    if (playing == _tapAnimation || playing == _jumpAnimation)
        return;
    Animator()->Play(_tapAnimation).Completed.Add(this, [this](Playback&) {
        // A jump may have begun before this runs; going back to idle would then wipe out its
        // animation.
        if (Animator()->CurrentAnimation() != _jumpAnimation)
            Animator()->PlayLooped(_idleAnimation);
    });
}

void MonkeyJumpingLiana::Run(Vec3 targetPosition, Vec3 targetScale, Action onComplete)
{
    Animator()->PlayLooped(AnimationMonkey::Run);
    // Depth is left out of the distance. Scale and move share the time, so the monkey reaches its
    // new size as it arrives: 10 units take 2 seconds.
    const float seconds = glm::distance(Vec2(GetNode()->Position()), Vec2(targetPosition)) / RunningSpeed;
    TweenScale(GetNode(), targetScale, seconds);
    TweenMove(GetNode(), targetPosition, seconds).OnComplete(std::move(onComplete));
}

void MonkeyJumpingLiana::JumpOnLiana(Node* jumpTarget, Action onJumpStart, Action onJumpEnd)
{
    StartRoutine(MoveToLiana(jumpTarget, std::move(onJumpStart), std::move(onJumpEnd), PrepareToClimbSeconds));
}

Routine MonkeyJumpingLiana::MoveToLiana(Node* jumpTarget, Action onJumpStart, Action onJumpEnd, float prepareSeconds)
{
    Animator()->Play(AnimationMonkey::Idle_On_Liana);
    Animator()->Queue(AnimationMonkey::Idle_On_Liana, {.Loop = true});
    co_await Seconds(prepareSeconds);
    if (onJumpStart)
        onJumpStart();
    TweenRotate(GetNode(), 0, 0.5f);
    Node* self = GetNode();
    // The hold point is read anew each frame. The only way out is to come within a squared
    // distance of 0.02, about 0.14 units.
    while (true) {
        const Vec2 apart = Vec2(jumpTarget->Position()) - Vec2(self->Position());
        if (glm::dot(apart, apart) <= ArrivedSquaredDistance)
            break;
        const Vec2 from = self->Position();
        const Vec2 to = jumpTarget->Position();
        const float step = JumpingSpeed * Time::Delta();
        // Each axis closes by at most one step and stops at the target, so it cannot overshoot. At
        // a delta of 0.02 the step is 0.13, and a gap of (1, 0.05) moves the monkey by (0.13,
        // 0.05).
        const Vec2 next{from.x + std::clamp(to.x - from.x, -step, step),
                        from.y + std::clamp(to.y - from.y, -step, step)};
        self->SetPosition(Vec3(next, 0));
        co_await NextFrame();
    }
    if (onJumpEnd)
        onJumpEnd();
}

void MonkeyJumpingLiana::JumpFromLiana(Vec3 jumpTarget, Action onJumpStart, Action onJumpEnd)
{
    Jump(jumpTarget, std::move(onJumpStart), std::move(onJumpEnd), 0, JumpOffSeconds, AnimationMonkey::Jump_off_Liana,
         AnimationMonkey::Sit_Happy);
}

void MonkeyJumpingLiana::HappyRunAway(Vec2 runTarget, Action onComplete)
{
    StartRoutine(RunAway(runTarget, std::move(onComplete), true));
}

void MonkeyJumpingLiana::SadRunAway(Vec2 runTarget, Action onComplete)
{
    StartRoutine(RunAway(runTarget, std::move(onComplete), false));
}

Routine MonkeyJumpingLiana::RunAway(Vec2 runTarget, Action onComplete, bool isHappy)
{
    if (isHappy) {
        co_await scenario::PerformAnimation(Animator(), AnimationMonkey::Sit_Happy);
        co_await scenario::PerformAnimation(Animator(), AnimationMonkey::Puts_banana_on_head);
    } else {
        Animator()->PlayLooped(AnimationMonkey::Sit_Sad);
        co_await Seconds(SadSeconds);
    }
    // Called before the run, not at its end: the monkey is still on the spot here.
    if (onComplete)
        onComplete();
    Node* self = GetNode();
    Animator()->PlayLooped(isHappy ? AnimationMonkey::Run_With_Banana : AnimationMonkey::Run);
    // The skeleton faces left at scale 1, so a target to the right mirrors it.
    Animator()->SetSkeletonScaleX(runTarget.x < self->Position().x ? 1 : -1);
    const float seconds = glm::distance(Vec2(self->Position()), runTarget) / (isHappy ? HappyRunSpeed : SadRunSpeed);
    TweenMove(self, runTarget, seconds).SetEase(Ease::Linear).OnComplete([this] {
        Animator()->PlayLooped(AnimationMonkey::Idle_Stay);
    });
}

} // namespace content::monkey
