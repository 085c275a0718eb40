/*
 * Links nodes and animations to a skeleton: a node follows a bone, a bone is held at a node, and
 * wheels and rotors turn through an animation. The last two keep a count of turns, stop their
 * animation's own time and set its position from the fraction of a turn. One pass through the
 * animation is thus one turn.
 */
#include "engine/skeleton/bone_links.h"

namespace engine {

REGISTER_TYPE(BoneFollower);
REGISTER_TYPE(BoneDriver);
REGISTER_TYPE(WheelRoller);
REGISTER_TYPE(RotorSpinner);

BoneLink::BoneLink(Name bone, SkeletonRenderer* skeleton) : _bone(std::move(bone)), _skeleton(skeleton) {}

void BoneFollower::Follow()
{
    const Matrix bone = GetSkeleton().BoneToWorld(_bone);
    GetNode()->SetPosition(Vec2(bone[3]));
    // By the upward axis, which stays upward when the character faces the other way.
    const Vec2 up = bone[1];
    // A bone scaled to nothing has no direction, so the node keeps its last angle.
    if (FollowsRotation && up != Vec2(0))
        GetNode()->SetAngle(SignedAngle({0, 1}, up));
}

void BoneDriver::OnLateFrame()
{
    SkeletonRenderer& skeleton = GetSkeleton();
    skeleton.GetBone(_bone).Hold(skeleton.WorldToRig(GetNode()->Position()), Weight);
}

void BoneDriver::OnDisable()
{
    GetSkeleton().GetBone(_bone).Hold({0, 0}, 0);
}

void WheelRoller::CheckFields() const
{
    // The result is dropped; the call matters only if it throws. The radius must be positive
    // because OnLateFrame divides by it.
    GetSkeleton().DurationOf(Animation);
    if (Radius <= 0)
        throw ContentError("a wheel's radius must be more than 0");
}

void WheelRoller::OnLateFrame()
{
    SkeletonRenderer& skeleton = GetSkeleton();
    const Vec2 feet = skeleton.RigToWorld({0, 0});
    // The first frame only notes the place, so that arriving there does not count as travel.
    if (!_placed) {
        _last = feet;
        _placed = true;
    }
    // A rig faces left, so forward is along its -x, as the skeleton is placed, flipped and scaled now.
    const Vec2 forward = feet - skeleton.RigToWorld({1, 0});
    // The length of forward is one rig unit in world units. If that is 0.5, a move of 2 gives 2 *
    // 0.5 / 0.25 = 4 rig units, and moving backwards gives a negative distance. A rig scaled to
    // zero is skipped.
    const float unitSquared = glm::dot(forward, forward);
    if (unitSquared > 0) {
        // In the rig's units.
        const float travelled = glm::dot(feet - _last, forward) / unitSquared + _rolled / std::sqrt(unitSquared);
        _turns += travelled / (2 * Pi * Radius / 100);
    }
    _rolled = 0;
    _last = feet;

    Playback* playback = skeleton.Current(Track);
    if (!playback || playback->AnimationName() != Animation.Text()) {
        playback = &skeleton.Play(Animation, {.Track = Track, .Loop = true, .Mix = 0});
        playback->TimeScale = 0;
    }
    // Subtracting the floor also works backwards: -0.25 turns give 0.75, or 1.5 seconds into an
    // animation of 2.
    playback->TrackTime = (_turns - std::floor(_turns)) * playback->Duration();
}

float RotorSpinner::TargetRate() const
{
    const Playback* main = GetSkeleton().Current(0);
    if (!main)
        return DefaultRate;
    const auto found = std::ranges::find(
        Rates, main->AnimationName(), [](const RotorRate& rate) -> const auto& { return rate.Animation.Text(); });
    // Without a matching entry, or without a main animation, the default applies.
    return found == Rates.end() ? DefaultRate : found->TurnsPerSecond;
}

void RotorSpinner::CheckFields() const
{
    GetSkeleton().DurationOf(Animation);
    if (SpinUpSeconds < 0)
        throw ContentError("rotors cannot speed up in less than no time");
    for (const RotorRate& rate : Rates)
        GetSkeleton().DurationOf(rate.Animation);
}

void RotorSpinner::OnEnable()
{
    // A vehicle that comes into view already flying has its rotors at speed.
    if (!_started)
        _rate = TargetRate();
    _started = true;
}

void RotorSpinner::OnLateFrame()
{
    SkeletonRenderer& skeleton = GetSkeleton();
    const float target = TargetRate();
    const float seconds = Time::Delta();
    // Eased towards the target, as an engine speeds up and runs down.
    const float share = SpinUpSeconds > 0 ? 1 - std::exp(-3 * seconds / SpinUpSeconds) : 1;
    // After SpinUpSeconds about 95% of the gap is closed, as e^-3 is about 0.05, whatever the
    // frame rate.
    _rate += (target - _rate) * share;
    // Easing alone only comes closer and closer, so the last bit is skipped.
    if (std::abs(_rate - target) < 0.01f)
        _rate = target;
    _turns += _rate * seconds;
    // Kept from 0 up to 1, so a long flight does not wear away the precision of the float.
    _turns -= std::floor(_turns);

    Playback* playback = skeleton.Current(Track);
    if (!playback || playback->AnimationName() != Animation.Text()) {
        playback = &skeleton.Play(Animation, {.Track = Track, .Loop = true, .Mix = 0});
        playback->TimeScale = 0;
    }
    playback->TrackTime = _turns * playback->Duration();
}

} // namespace engine
