#pragma once

#include "minigame/hinted_game.h"

namespace templates {

using namespace minigame;

/// What both running games are: the runner stops before an obstacle until the child takes it to another lane. While
/// it stands the idle hints come, the arrow to a free lane first; while it runs they start again. A lane change locks
/// the taps until the runner is on its new lane. The derived game counts `ObstaclePassed`, and ends itself. What the
/// runner passes before the child's first lane change is no move of the child's, and is not passed on.
class RunningCore : public HintedGame {
public:
    Event<> ObstaclePassed;

protected:
    void ResetHelpers() override;

    virtual void OnRunnerStartMoving() {}
    virtual void OnRunnerStopped() {}
    /// Whenever the runner stops, before `OnRunnerStopped`, for what the course keeps in view while it stands.
    virtual void OnStands() {}
    /// Points from the runner to the lane that the hints show.
    virtual void ShowArrow() = 0;
    /// Takes the arrow away, and forgets the lane it pointed to.
    virtual void HideArrow() = 0;

    bool IsMoving() const { return _isMoving; }
    void SetIsMoving(bool isMoving);

    /// Names the arrow, `Arrow`, for the ladders to give, and gives a scene that writes no hints the ladders of that
    /// plan, whose first rung is the arrow.
    void DefaultRunningHints(std::string_view plan);
    /// Counts the idle seconds while the runner stands with the taps open, and starts them again while it runs. Gives
    /// whether it runs.
    bool KeepsRunning();
    /// The hints go, and the taps wait until `RunOn`.
    void BeginLaneChange();
    /// Opens the taps and sets the runner off again, unless the game has ended meanwhile. Gives whether it did.
    bool RunOn();
    /// For the end: no more taps, and the runner stands.
    void StopRunning();
    /// For the start of a run: the child has changed no lane yet.
    void ForgetLaneChanges() { _hasChangedLane = false; }
    /// Whether an obstacle that the runner leaves behind is passed on as `ObstaclePassed`.
    bool HasChangedLane() const { return _hasChangedLane; }

private:
    bool _isMoving = false;
    bool _hasChangedLane = false;
};

} // namespace templates
