/*
 * Has a finger trace a line by reaching its points in order. `InitializeStep` fills `WayPoints`, a
 * touch near `CurrentPoint` starts the trace, and drags take points off the queue until
 * `OnLineTraced` runs. Straying too far or lifting the finger during a trace starts the line again
 * from its first point.
 */
#include "templates/follow_line/follow_line_game.h"

namespace templates {
namespace {

/// In radii: how far sideways of the start each queued point lets the next one lie.
constexpr float WidestStride = 1.2f;

} // namespace

FollowLineGame::FollowLineGame()
{
    BaseInput.OnFingerDown.Add(this, &FollowLineGame::BaseInput_OnFingerDown);
    BaseInput.OnDrag.Add(this, &FollowLineGame::BaseInput_OnDrag);
    BaseInput.OnFingerUp.Add(this, &FollowLineGame::BaseInput_OnFingerUp);
}

void FollowLineGame::OnInitialize()
{
    GameSteps.push_back(Data);
}

void FollowLineGame::OnInitializeHelpers()
{
    // A scene that writes the ladders says itself when the finger shows the way.
    DefaultHints("FollowLine");
}

void FollowLineGame::OnStartScenario()
{
    // The line leaves the queue as its trace begins, so that the next start traces the next line however this one
    // ends.
    if (!GameSteps.empty()) {
        // Read before `ToNextStep` takes the line off the queue. With an empty queue `Data` stays
        // as it is, so the last line is traced again.
        Data = CurrentStep();
        ToNextStep();
    }
    IsFollowingStarted = false;
    Restart();
    FingerHelp();
}

void FollowLineGame::OnFrame()
{
    TimeHelpInvoker.Update();
    BaseInput.Update();
}

void FollowLineGame::Restart()
{
    // Must come first: `InitializeStep` appends to the queue and derives its allowance from the
    // queue's size.
    WayPoints.clear();
    InitializeStep();
}

void FollowLineGame::InitializeStep()
{
    const std::vector<Vec3>& line = Data.LineHelper->WayPoints();
    const float startX = line.at(0).x;
    for (const Vec3& point : line) {
        // The allowance grows with each accepted point. With a radius of 0.5, the first point
        // passes at 0 <= 0, the second may lie 0.6 from the start in x, and the third 1.2. Points
        // further out are left out of the trace, and only x is compared.
        if (std::abs(startX - point.x) <= WidestStride * Radius * static_cast<float>(WayPoints.size()))
            WayPoints.push_back(point);
    }
    ToNextPoint();
}

void FollowLineGame::ToNextPoint()
{
    if (WayPoints.empty())
        return OnLineTraced();
    CurrentPoint = WayPoints.front();
    WayPoints.pop_front();
    ProgressChanged.Raise(Progress());
}

float FollowLineGame::Progress() const
{
    if (WayPoints.empty())
        return 1;
    const auto all = static_cast<float>(Data.LineHelper->WayPoints().size());
    // The added 1 stands for `CurrentPoint`, which has left the queue but is not yet passed. Of 10
    // points with 4 queued, 1 - 5 / 10 gives 0.5. Points that `InitializeStep` left out still
    // count in the total.
    return 1 - Clamp01(static_cast<float>(WayPoints.size() + 1) / all);
}

void FollowLineGame::BaseInput_OnFingerDown(const FingerHit& hit)
{
    if (!CheckDistanceToCurrentPoint(hit.Point()))
        return MisTapHelpInvoker.MisTap();
    IsFollowingStarted = true;
    MisTapHelpInvoker.Reset();
    Data.Audio->ActionSoundsPlayer()->PlaySound(ActionSound::LineDraw, true);
    Data.ParticlePlayer->PlayLong(hit.Point());
}

void FollowLineGame::BaseInput_OnDrag(const FingerHit& hit)
{
    if (!IsFollowingStarted)
        return;
    Data.ParticlePlayer->PlayLong(hit.Point());
    TimeHelpInvoker.Reset();
    TraceMoved.Raise();
    // With an empty queue the last point is already the current one, so any further drag completes
    // the line.
    if (WayPoints.empty() || IsInReach(WayPoints.front(), hit.Point()))
        ToNextPoint();
    else if (!CheckDistanceToCurrentPoint(hit.Point()))
        ResetInput();
}

void FollowLineGame::BaseInput_OnFingerUp(const FingerHit& hit)
{
    OnFollowStopped(hit.Ray.Origin);
    ResetInput();
}

void FollowLineGame::ResetInput()
{
    // A touch that never started a trace was already counted as a mistap on the way down, and is
    // not counted again when it lifts.
    if (!IsFollowingStarted)
        return;
    StopTrail();
    Restart();
    IsFollowingStarted = false;
    MisTapHelpInvoker.MisTap();
}

void FollowLineGame::FingerHelp()
{
    const std::vector<Vec3>& line = Data.LineHelper->WayPoints();
    Finger* finger = Data.Finger;
    // An earlier hint may still be moving the finger, and two tweens would pull it along the path
    // at once.
    KillTweens(finger->GetNode());
    finger->InitInPoint(line.at(0));
    // The time depends on the number of points, not on the length of the line.
    TweenPath(finger, line, FingerMoveDeltaPartTime * static_cast<float>(line.size()))
        .SetEase(Ease::Linear)
        .OnComplete([this, finger] {
            finger->Hide();
            OnFingerHelpDone();
        });
}

void FollowLineGame::ToNextStep()
{
    if (!GameSteps.empty())
        GameSteps.pop_front();
}

void FollowLineGame::GameOver()
{
    StopTrail();
    MiniGameBase::GameOver();
}

void FollowLineGame::Pause()
{
    MiniGameBase::Pause();
    StopTrail();
}

void FollowLineGame::StopTrail() const
{
    // Also reached from `GameOver` and `Pause`, whether or not a trace is running, so it does
    // without either player if it is not set.
    if (Data.ParticlePlayer)
        Data.ParticlePlayer->StopLong();
    if (Data.Audio)
        Data.Audio->ActionSoundsPlayer()->StopSound();
}

REGISTER_TYPE(FollowLineGame);

} // namespace templates
