/*
 * Plays the rope game as a chain of leaps. A tap on the rope starts the Jump coroutine, which
 * counts the leap, moves the rope to a random place, sends the cat after it, and then gives the
 * input back or ends the game.
 */
#include "content/farm/cat/rope_game.h"

#include "content/cast/cat.h"

namespace content::cat {
namespace {

constexpr float SteepestRopeMove = glm::radians(45.0f);
constexpr float RopeMoveSeconds = 0.5f;
constexpr float CrouchSeconds = 0.3f;
constexpr float LeapSeconds = 1;
constexpr float SecondsUntilPawHits = 0.6f;
/// How close to the rope's place the top of a leap comes.
constexpr float CatReach = 3;
constexpr float RopeCheerSeconds = 2;

} // namespace

REGISTER_TYPE(RopeGame);

void RopeGame::CheckFields() const
{
    // NextRopePlace reads corners 0 and 1 without checking, so any other number is refused here.
    if (_ropeZonePoints.size() != 2)
        throw std::invalid_argument("the rope's zone is given by two corners");
}

void RopeGame::OnInitializeHelpers()
{
    RegisterHints({.Finger = 9, .TaskSound = 7, .Restart = 9}, {.Finger = 7, .TaskSound = 5, .Restart = 7});
}

void RopeGame::OnStartScenario()
{
    _ui.Show(_jumps, MaxJumpCount);
    FingerHelp();
    TapGame::OnStartScenario();
}

void RopeGame::OnTap(const FingerHit& hit)
{
    TerminateTaskSound();
    if (hit.Hit2D.GetNode() != _rope->GetNode())
        return MisTap();
    RewardTap(hit);
    StartRoutine(Jump());
}

Routine RopeGame::Jump()
{
    BeginAnswer();
    // Counted before the first wait, so the view changes at the tap and the check at the end of
    // the coroutine includes this leap.
    _ui.UpdateView(++_jumps, MaxJumpCount);

    const Vec2 place = NextRopePlace();
    const float facing = Sign(Data.Cat->GetNode()->Position().x - place.x);
    Data.Cat->SetSkeletonScaleX(facing);
    co_await TweenMove(_rope, place, RopeMoveSeconds).SetEase(Ease::InSine);

    const AnimationRope swing = facing > 0 ? AnimationRope::Left : AnimationRope::Right;
    // Nothing waits for this delay, so it runs beside the leap: the rope swings 0.6 seconds in,
    // which is 0.3 seconds after the crouch.
    Delay(this, SecondsUntilPawHits, [this, swing] {
        PlayAnimationOnce(_rope, swing, AnimationRope::Idle);
    }).Unscaled();
    PlayAnimationOnce(Data.Cat, AnimationCat::Jump_Rope, AnimationCat::Ready_Jump);
    TweenPath(Data.Cat, LeapTo(place), LeapSeconds, PathShape::CatmullRom).SetDelay(CrouchSeconds);
    co_await Seconds(std::max(CrouchSeconds + LeapSeconds, Data.Cat->DurationOf(AnimationCat::Jump_Rope)));

    if (_jumps < MaxJumpCount) {
        AllowInput(true);
    } else {
        _ui.Enable(false);
        CelebrateAndEnd(RopeCheerSeconds);
    }
}

Vec2 RopeGame::NextRopePlace() const
{
    const float slope = Random::Range(-SteepestRopeMove, SteepestRopeMove);
    const float side = Sign(Random::Range(-1.0f, 1.0f));
    Vec2 offset = Vec2(std::cos(slope), std::sin(slope)) * side * _moveRopeDistance;

    const Vec2 from = _rope->GetNode()->Position();
    const Rect zone{_ropeZonePoints[0]->Position(), _ropeZonePoints[1]->Position()};
    for (const int axis : {0, 1}) {
        const float to = from[axis] + offset[axis];
        // Only the axis that would leave the zone is mirrored. From x 4 with an offset of 3 and a
        // right edge at 6, 7 is outside, so the rope goes to 1 instead.
        if (to < zone.Min[axis] || to > zone.Max[axis])
            offset[axis] = -offset[axis];
    }
    return from + offset;
}

std::vector<Vec3> RopeGame::LeapTo(Vec2 rope) const
{
    const Vec3 cat = Data.Cat->GetNode()->Position();
    // The first point is the top of the leap, 3 units short of the rope on the line to the cat;
    // the second is the landing, under the rope at the cat's old height.
    return {MoveTowards(Vec3(rope, cat.z), cat, CatReach), {rope.x, cat.y, cat.z}};
}

} // namespace content::cat
