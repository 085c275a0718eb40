/*
 * Holds the rope game's rules, timings and scene fields in one class. OnTap sorts rope taps from
 * mistakes, and Jump then does the rest as a coroutine, with NextRopePlace choosing the target and
 * LeapTo shaping the cat's path to it. The order in Jump matters: the target is fixed first,
 * because the cat's facing, the rope's swing and the leap all derive from it.
 */
#pragma once

#include "content/cast/cat.h"
#include "minigame/tap_game.h"

namespace content::cat {

using namespace minigame;

ENUM(AnimationRope, Idle, Left, Right);

struct RopeGameData {
    SkeletonRenderer* Cat = nullptr;
};

/// Each tap on the dangling toy moves it, and the cat leaps after it.
class RopeGame : public MiniGame<RopeGameData, TapGame> {
public:
    // Jump counts one move for each tap on the rope, so the fifth leap is the last.
    RopeGame() { Moves.Needed = 5; }

private:
    // Limits the slope to either side of level, so at least about 0.71 of each move's length is
    // sideways.
    static constexpr float SteepestRopeMove = glm::radians(45.0f);
    static constexpr float RopeMoveSeconds = 0.5f;
    static constexpr float CrouchSeconds = 0.3f;
    static constexpr float LeapSeconds = 1;
    // Measured from the start of the jump animation, not from the end of the crouch.
    static constexpr float SecondsUntilPawHits = 0.6f;
    /// How close to the rope's place the top of a leap comes.
    static constexpr float CatReach = 3;
    static constexpr float RopeCheerSeconds = 2;

    void FingerHelp() override { ShowFingerAtPoint(_rope->GetNode()->Position()); }

    void OnTap(const FingerHit& hit) override
    {
        TerminateTaskSound();
        if (hit.Hit2D.GetNode() != _rope->GetNode())
            return MisTap();
        RewardTap(hit);
        StartRoutine(Jump());
    }

    Routine Jump()
    {
        BeginAnswer();
        Moves.Count();

        const Vec2 place = NextRopePlace();
        const float facing = Sign(Data.Cat->GetNode()->Position().x - place.x);
        Data.Cat->SetSkeletonScaleX(facing);
        // The cat already faces the new place, but leaps only when the rope has arrived there.
        co_await TweenMove(_rope, place, RopeMoveSeconds).SetEase(Ease::InSine);

        // The rope swings away from the cat: with the cat at x 5 and the rope at 2, facing is
        // positive and the swing is Left.
        const AnimationRope swing = facing > 0 ? AnimationRope::Left : AnimationRope::Right;
        Delay(this, SecondsUntilPawHits, [this, swing] {
            PlayAnimationOnce(_rope, swing, AnimationRope::Idle);
        }).Unscaled();
        PlayAnimationOnce(Data.Cat, AnimationCat::Jump_Rope, AnimationCat::Ready_Jump);
        TweenPath(Data.Cat, LeapTo(place), LeapSeconds, PathShape::CatmullRom).SetDelay(CrouchSeconds);
        // The path takes 0.3 + 1 = 1.3 seconds, but the animation may last longer. Waiting for the
        // longer one keeps the input from coming back in the middle of either.
        co_await Seconds(std::max(CrouchSeconds + LeapSeconds, Data.Cat->DurationOf(AnimationCat::Jump_Rope)));

        if (Moves.IsReached())
            CelebrateAndEnd(RopeCheerSeconds);
        else
            AllowInput(true);
    }

    Vec2 NextRopePlace() const
    {
        const float slope = Random::Range(-SteepestRopeMove, SteepestRopeMove);
        const float side = Sign(Random::Range(-1.0f, 1.0f));
        // The cosine is positive in this range, so the slope alone would always lead right; side
        // turns the whole vector round for a move to the left.
        Vec2 offset = Vec2(std::cos(slope), std::sin(slope)) * side * _moveRopeDistance;

        const Vec2 from = _rope->GetNode()->Position();
        const Rect zone{_ropeZonePoints[0]->Position(), _ropeZonePoints[1]->Position()};
        for (const int axis : {0, 1}) {
            const float to = from[axis] + offset[axis];
            if (to < zone.Min[axis] || to > zone.Max[axis])
                offset[axis] = -offset[axis];
        }
        return from + offset;
    }

    std::vector<Vec3> LeapTo(Vec2 rope) const
    {
        const Vec3 cat = Data.Cat->GetNode()->Position();
        return {MoveTowards(Vec3(rope, cat.z), cat, CatReach), {rope.x, cat.y, cat.z}};
    }

    SkeletonRenderer* _rope = nullptr;
    /// The lower left and the upper right corner of where the rope may go.
    std::array<Node*, 2> _ropeZonePoints{};
    // The length of each move. Mirroring an axis at the zone's edge changes the direction but not
    // this length.
    float _moveRopeDistance = 3;

    FIELDS(MiniGame, Required(_rope), Required(_ropeZonePoints), _moveRopeDistance)
};

REGISTER_TYPE(RopeGame);

} // namespace content::cat
