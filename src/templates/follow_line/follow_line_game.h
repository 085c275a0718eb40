#pragma once

#include "minigame/mini_game.h"
#include "templates/guide_line/line_helper.h"

#include <any>

namespace templates {

using namespace minigame;

struct FollowLineGameData : IMiniGameData {
    FollowLineGameData() = default;
    FollowLineGameData(const IMiniGameData& data, templates::LineHelper* lineHelper, std::any context = {})
        : IMiniGameData(data), LineHelper(lineHelper), Context(std::move(context))
    {
    }

    /// Built already.
    templates::LineHelper* LineHelper = nullptr;
    /// Whatever a derived game needs of its episode.
    std::any Context;
};

/// The child traces a guide line from its first point to its last without lifting the finger.
/// Each `Initialize` queues one more line, and each start plays the next.
class FollowLineGame : public SteppedMiniGame<FollowLineGameData, FollowLineGameData> {
public:
    FollowLineGame();

    /// Seconds that the demonstration takes for each of the line's waypoints.
    float FingerMoveDeltaPartTime = 0.1f;
    Event<float> ProgressChanged;
    /// The finger moves on along the line, which starts the idle count again: for a game that takes the trace's moves
    /// for the child's own.
    Event<> TraceMoved;

    /// From 0 to 1.
    float Progress() const;
    minigame::MisTapHelpInvoker& MisTapHelp() { return MisTapHelpInvoker; }
    minigame::TimeHelpInvoker& TimeHelp() { return TimeHelpInvoker; }

    /// The finger traces the whole line.
    virtual void FingerHelp();
    void Pause() override;

protected:
    void OnInitialize() override;
    /// The finger, for a game whose scene writes no ladders (the plan `FollowLine`).
    void OnInitializeHelpers() override;
    void OnStartScenario() override;
    void OnFrame() override;
    void GameOver() override;

    void InitializeSteps() override {}
    void InitializeStep() override;
    void ToNextStep() override;

    /// Back to the first point.
    virtual void Restart();
    /// The line traced to its end ends the game; a game whose end shows more (the hare's leap) shows it here.
    virtual void OnLineTraced() { GameOver(); }
    /// At every lift, before the trace is reset.
    virtual void OnFollowStopped(Vec3 touchPosition) {}
    /// When the finger has traced the whole line: the misses count from none again.
    virtual void OnFingerHelpDone() { MisTapHelpInvoker.Reset(); }
    virtual void BaseInput_OnFingerUp(const FingerHit& hit);
    virtual void BaseInput_OnDrag(const FingerHit& hit);
    virtual void BaseInput_OnFingerDown(const FingerHit& hit);

    bool CheckDistanceToCurrentPoint(Vec2 tapPos) const { return IsInReach(CurrentPoint, tapPos); }
    /// The trail's sparks and sound stop.
    void StopTrail() const;

    /// How far from a point the finger may be.
    float Radius = 3;
    /// Those still to reach after `CurrentPoint`.
    std::deque<Vec3> WayPoints;
    Vec3 CurrentPoint{0};
    bool IsFollowingStarted = false;

private:
    bool IsInReach(Vec2 point, Vec2 tapPos) const { return glm::distance(point, tapPos) <= Radius; }
    void ToNextPoint();
    void ResetInput();

    FIELDS(MiniGameBase, Radius, FingerMoveDeltaPartTime)
};

} // namespace templates
