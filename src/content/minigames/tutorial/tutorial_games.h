#pragma once

#include "templates/follow_line/follow_line_game.h"
#include "templates/select/select_game.h"

namespace content::tutorial {

using namespace minigame;

/// The first game a child meets: tap the thing that Tumo names. A tap on another character plays its reaction but is
/// not held against the child; a tap on nothing is not heard at all.
class SelectGame : public templates::SelectGame {
protected:
    void BaseInputOnFingerDown(const FingerHit& hit) override;
};

/// Trace the dotted line from its first dot. Touching down away from the dot in reach, and lifting away from the end,
/// each count as a miss: the second brings a try-again phrase, the fifth a demonstration.
class FingerInputGame : public templates::FollowLineGame {
protected:
    void OnInitializeHelpers() override;
    void OnFingerHelpDone() override;
    void InitializeStep() override;
    void BaseInput_OnFingerDown(const FingerHit& hit) override;
    void BaseInput_OnDrag(const FingerHit& hit) override;
    void BaseInput_OnFingerUp(const FingerHit& hit) override;

private:
    bool IsNear(Vec3 point, Vec2 touch) const { return glm::distance(Vec2(point), touch) <= Radius; }
    /// Leaves the point in reach behind; false when that was the last one, and the line is done.
    bool ToNextPoint();
    void WrongAction() { PlayTryAgain(); }
};

} // namespace content::tutorial
