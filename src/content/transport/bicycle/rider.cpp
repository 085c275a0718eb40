/*
 * Keeps the rider's and the bicycle's skeletons in step by giving both their animations and moves
 * together. Initialize puts them at a point, TapReaction plays a short answer to a tap, and
 * DriveTo moves them and reports the arrival. All three raise _tapRun, and the callbacks of a tap
 * compare their own number with it, so those of an outdated reaction do nothing.
 */
#include "content/transport/bicycle/rider.h"

#include "engine/tween/tweens.h"
#include "scenario/steps/skeleton_steps.h"

namespace content::bicycle {

namespace {

constexpr float HandsSeconds = 0.3f;
constexpr float HandsWeightOnTap = 0.3f;

struct StateAnimations {
    AnimationTumo Rider;
    AnimationBike Bike;
};

StateAnimations AnimationsOf(RiderState state)
{
    switch (state) {
    case RiderState::Drive: return {AnimationTumo::Drive_Bike, AnimationBike::Drive};
    case RiderState::Tap: return {AnimationTumo::Tap_Bike, AnimationBike::Tap};
    case RiderState::Hello: return {AnimationTumo::Hello_Bike, AnimationBike::Idle};
    case RiderState::Idle: break;
    }
    // Idle leaves the switch by its break and ends here. Hello animates only the rider; the
    // bicycle idles meanwhile.
    return {AnimationTumo::Idle_Bike, AnimationBike::Idle};
}

} // namespace

void Rider::Initialize(Vec2 point)
{
    RiderSeparator->SetEnabled(true);
    Collider->SetEnabled(true);
    // A ride under way must end before the two are placed, or its tweens would pull them off the
    // new point.
    KillTweens(RiderAnimator->GetNode());
    KillTweens(BikeAnimator->GetNode());
    _driving = false;
    _bound.reset();
    ++_tapRun;
    SetHandsWeight(0, 0, {});
    RiderAnimator->GetNode()->SetPosition(point + RiderOffset);
    BikeAnimator->GetNode()->SetPosition(point + BikeOffset);
    SetState(RiderState::Idle, true);
}

void Rider::SetState(RiderState state, bool loop)
{
    const StateAnimations animations = AnimationsOf(state);
    if (loop) {
        scenario::LoopAnimation(RiderAnimator, animations.Rider);
        scenario::LoopAnimation(BikeAnimator, animations.Bike);
        return;
    }
    const StateAnimations idle = AnimationsOf(RiderState::Idle);
    scenario::PlayAnimationOnce(RiderAnimator, animations.Rider, NameOf(idle.Rider));
    scenario::PlayAnimationOnce(BikeAnimator, animations.Bike, NameOf(idle.Bike));
}

void Rider::TumoWelcomes()
{
    if (!_driving)
        SetState(RiderState::Hello, false);
}

void Rider::TapReaction()
{
    if (_driving)
        return;
    // Off until the paws are back at weight 0, so taps cannot pile up reactions.
    Collider->SetEnabled(false);
    const int run = ++_tapRun;
    SetHandsWeight(HandsWeightOnTap, HandsSeconds, {});
    const StateAnimations tap = AnimationsOf(RiderState::Tap);
    const StateAnimations idle = AnimationsOf(RiderState::Idle);
    scenario::PlayAnimationOnce(BikeAnimator, tap.Bike, NameOf(idle.Bike));
    scenario::PlayAnimationOnce(RiderAnimator, tap.Rider, NameOf(idle.Rider), [this, run] {
        if (run != _tapRun)
            return;
        SetHandsWeight(0, HandsSeconds, [this, run] {
            if (run == _tapRun)
                Collider->SetEnabled(true);
        });
    });
}

void Rider::DriveTo(Vec2 point, Action onComplete)
{
    ++_tapRun; // A tap reaction under way is over.
    SetHandsWeight(0, 0, {});
    _driving = true;
    _bound = point;
    // At speed 2, a way of 6 takes 3 seconds. The floor of 0.01 keeps a speed of zero from
    // dividing by zero.
    const float seconds = glm::distance(Position(), point) / std::max(Speed, 0.01f);
    SetState(RiderState::Drive, true);
    TweenMove(RiderAnimator, point + RiderOffset, seconds).SetEase(Ease::Linear);
    // Only the bicycle's tween reports arrival, so `onComplete` runs once for the pair.
    TweenMove(BikeAnimator, point + BikeOffset, seconds)
        .SetEase(Ease::Linear)
        .OnComplete([this, onComplete = std::move(onComplete)] {
            // The state is settled before `onComplete` runs, so the callback may start the next
            // ride itself. The collider is switched on here because a tap reaction cut short by
            // the ride leaves it off.
            _driving = false;
            SetState(RiderState::Idle, true);
            Collider->SetEnabled(true);
            if (onComplete)
                onComplete();
        });
}

void Rider::SetHandsWeight(float weight, float seconds, Action then)
{
    for (BoneDriver* hand : RiderHands) {
        KillTweens(hand->GetNode());
        if (seconds <= 0)
            hand->Weight = weight;
        else
            TweenValue(hand->GetNode(), hand->Weight, weight, seconds, [hand](float value) { hand->Weight = value; });
    }
    if (!then)
        return;
    // The wait hangs on the first hand's node, so it starts after the loop has killed that node's
    // tweens. With no hands there is nothing to wait for.
    if (seconds <= 0 || RiderHands.empty())
        then();
    else
        Delay(RiderHands.front()->GetNode(), seconds, std::move(then));
}

} // namespace content::bicycle
