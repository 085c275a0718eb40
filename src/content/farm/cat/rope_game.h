#pragma once

#include "minigame/progress_widgets.h"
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
    void CheckFields() const override;

private:
    static constexpr int MaxJumpCount = 5;

    void OnInitializeHelpers() override;
    void OnStartScenario() override;
    void OnTap(const FingerHit& hit) override;
    void FingerHelp() override { ShowFingerAtPoint(_rope->GetNode()->Position()); }

    Routine Jump();
    Vec2 NextRopePlace() const;
    std::vector<Vec3> LeapTo(Vec2 rope) const;

    SkeletonRenderer* _rope = nullptr;
    /// The lower left and the upper right corner of where the rope may go.
    std::vector<Node*> _ropeZonePoints;
    MiniGameCounterUI _ui;
    float _moveRopeDistance = 3;
    int _jumps = 0;

    FIELDS(MiniGame, Required(_rope), _ropeZonePoints, _ui, _moveRopeDistance)
};

} // namespace content::cat
