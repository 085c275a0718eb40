/*
 * Moves the runner and the camera by the same stride each frame, and halts them when an obstacle
 * in the runner's lane comes within the stop distance. A tap on another lane starts a change by
 * one lane, which locks input until the derived game calls back into `RunOn`. `_placedObstacles`
 * is kept in order of x, so its front is the rearmost: once that is passed and out of view, it is
 * laid again beyond the last on a random lane. `TargetTrackOrigin` holds the hinted lane from the
 * stop until the hints are hidden.
 */
#include "templates/running/running_game.h"

#include "engine/core/random.h"
#include "foundation/dev_log.h"
#include "scenario/companion/tap_reactions.h"

namespace templates {

void RunningRules::CheckFields() const
{
    if (_moveSpeed <= 0 || _distanceBetweenObstacles <= 0)
        throw std::invalid_argument("moveSpeed and distanceBetweenObstacles must be above 0");

    // The first places are folded into one cycle and sorted, so the gap from the last round to the
    // first counts too. Two obstacles with scene x 0 and a distance of 25 start at 0 and 25 in a
    // cycle of 50: both gaps are 25.
    std::vector<float> places;
    for (size_t i = 0; i < _obstacles.size(); ++i)
        places.push_back(Repeat(FirstX(i), ObstacleCycle()));
    std::ranges::sort(places);
    float gap = places.front() + ObstacleCycle() - places.back();
    for (size_t i = 1; i < places.size(); ++i)
        gap = std::min(gap, places[i] - places[i - 1]);

    std::vector<float> scales;
    scales.reserve(_trackOrigins.size());
    for (int track = 0; track < std::ssize(_trackOrigins); ++track)
        scales.push_back(TrackScale(track));
    lanes::CheckForWayOut(scales, {_stopDistanceToObstacle, _minDistanceToObstacle}, gap,
                          _moveSpeed * Time::FrameLength);
}

float RunningRules::FirstX(size_t obstacle) const
{
    // The scene's own x is added to the even spacing: index 2 at x 10 with a distance of 25 starts
    // at 60.
    return _obstacles[obstacle]->Position().x + _distanceBetweenObstacles * static_cast<float>(obstacle);
}

void RunningRules::OnInitialize()
{
    // Measured once. It stays true because `Run` translates both by the same stride; moving one of
    // them alone along x would spoil `CameraXAtStopBefore` and `NextX`.
    _runnerOffset = RunnerNode()->Position().x - CameraX();
    for (size_t i = 0; i < _obstacles.size(); ++i) {
        InitializeObstacle(_obstacles[i]);
        // Points into the vector, which is fine as `PlaceObstacle` has returned before `push_back`
        // can reallocate it.
        const PlacedObstacle* last = _placedObstacles.empty() ? nullptr : &_placedObstacles.back();
        _placedObstacles.push_back(PlaceObstacle(_obstacles[i], FirstX(i), last));
    }

    DefaultRunningHints("Running");
}

RunningRules::PlacedObstacle RunningRules::PlaceObstacle(Node* obstacle, float x, const PlacedObstacle* last) const
{
    const int track = Random::Range(0, static_cast<int>(_trackOrigins.size()));
    // The scale comes first, since `ReachOf` measures at the present scale, and `NextX` needs that
    // reach to choose the place.
    obstacle->SetLocalScale(TrackScale(track));
    PlacedObstacle placed{obstacle, track, lanes::ReachOf(*obstacle)};
    obstacle->SetPosition(Vec3(NextX(last, placed, x), TrackY(track), 0));
    return placed;
}

float RunningRules::CameraXAtStopBefore(const PlacedObstacle& obstacle) const
{
    // The stop distance is in units of the lane's scale. With distance 2, scale 0.8, the obstacle
    // at 50 and an offset of -4, the runner stops at 48.4 and the camera at 52.4.
    const float stop = _stopDistanceToObstacle * TrackScale(obstacle.Track);
    return obstacle.Transform->Position().x - stop - _runnerOffset;
}

float RunningRules::NextX(const PlacedObstacle* last, const PlacedObstacle& next, float x) const
{
    const Camera& camera = *CommonData->Camera;
    const float side = camera.ViewSize().x / 2;
    const float margin = lanes::WidestMargin(camera);
    const float stride = _moveSpeed * Time::FrameLength;
    const float stop = _stopDistanceToObstacle * TrackScale(next.Track);
    // Where the camera stands before the last one, or where the game begins, this one reaches into the fixed screen
    // or lies beyond the widest window.
    const float stands = last ? CameraXAtStopBefore(*last) : CameraX();
    // The extra stride is there because the camera may halt up to one frame's move beyond
    // `stands`.
    const float beyondAhead = stands + stride + side + margin + next.Reach.x;
    // Where it stands before this one, the last one has gone on out of that window, or still reaches into the fixed
    // screen.
    const float lastEnd = last ? last->Transform->Position().x + last->Reach.y : 0;
    // This is the first clear condition on `lastEnd` below, solved for the new obstacle's x.
    const float goneBehind = lastEnd + side + margin + stop + _runnerOffset;
    const auto isClear = [&](float at) {
        const bool isClearAhead = at - next.Reach.x <= stands + side || at >= beyondAhead;
        const float standsThen = at - stop - _runnerOffset;
        return isClearAhead &&
               (!last || lastEnd <= standsThen - side - margin || lastEnd >= standsThen + stride - side);
    };
    // The distance to the last one is the lower bound for every candidate, which keeps
    // `_placedObstacles` in order of x.
    const float least = last ? std::max(x, last->Transform->Position().x + _distanceBetweenObstacles) : x;
    // The nearest clear candidate wins. With side 8, margin 2, stride 0.05, stop 2, offset -4,
    // reaches of 1 and the last one at 25, the camera stands at 27, `beyondAhead` is 38.05 and
    // `goneBehind` 34. A distance of 10 gives 35, whose rear edge at 34 is already on the fixed
    // screen, which ends at 35. A distance of 12 gives 37, which would show in the margin, so
    // 38.05 is taken.
    std::array candidates{least, std::max(least, beyondAhead), std::max(least, last ? goneBehind : least)};
    std::ranges::sort(candidates);
    const auto clear = std::ranges::find_if(candidates, isClear);
    // The greatest candidate meets both conditions, so the fallback matters just when rounding
    // makes `isClear` refuse it.
    return clear != candidates.end() ? *clear : std::max({least, beyondAhead, last ? goneBehind : least});
}

bool RunningRules::IsOutOfViewBehind(const PlacedObstacle& obstacle) const
{
    const Camera& camera = *CommonData->Camera;
    const float edge = CameraX() - camera.ViewSize().x / 2 - lanes::WidestMargin(camera);
    return obstacle.Transform->Position().x + obstacle.Reach.y < edge;
}

void RunningRules::OnStartScenario()
{
    ListenTo(&RunningRules::OnFingerDown);
    ForgetLaneChanges();
    // Matches the scene, which puts the runner on lane 0.
    CurrentTrackOrigin = 0;
    SetIsMoving(true);
}

void RunningRules::OnFrame()
{
    BaseInput.Update();
    if (KeepsRunning())
        Run();
}

void RunningRules::Run()
{
    const Vec2 stride(_moveSpeed * Time::Delta(), 0);
    CommonData->Camera->GetNode()->Translate(stride);
    RunnerNode()->Translate(stride);
    OnRunnerMoved(RunnerNode());

    // Checked after the move, so the runner may stand up to one stride nearer than the stop
    // distance. The hinted lane is chosen before the stop hooks run, and passing and recycling
    // wait until the runner moves again.
    if (HasObstacleInDistance(CurrentTrackOrigin, _stopDistanceToObstacle)) {
        GetTargetTrack();
        return SetIsMoving(false);
    }
    RecycleParts();
    PassObstacles();
}

bool RunningRules::IsFarBehind(const Node* thing) const
{
    return CommonData->Camera->GetNode()->Position().x - thing->Position().x > _partWidth;
}

void RunningRules::RecycleParts() const
{
    for (Node* part : _parts) {
        // A tile jumps over the whole row, so the tiles stay side by side: with three tiles of 25
        // it moves on by 75.
        if (IsFarBehind(part))
            part->Translate(Vec2(_partWidth * static_cast<float>(_parts.size()), 0));
    }
}

void RunningRules::PassObstacles()
{
    for (PlacedObstacle& obstacle : _placedObstacles) {
        if (obstacle.IsAhead && obstacle.Transform->Position().x < RunnerNode()->Position().x) {
            // Cleared even when nothing is raised, so an obstacle passed before the first lane
            // change is not counted later. Laying it again sets the flag anew.
            obstacle.IsAhead = false;
            if (HasChangedLane())
                ObstaclePassed.Raise();
        }
    }
    // Far behind, and out of every window, the first goes on after the last, in turn.
    while (!_placedObstacles.front().IsAhead && IsFarBehind(_placedObstacles.front().Transform) &&
           IsOutOfViewBehind(_placedObstacles.front())) {
        // A copy, because `erase` would leave a reference dangling. It also stands in as `last`
        // when there is just one obstacle.
        const PlacedObstacle passed = _placedObstacles.front();
        _placedObstacles.erase(_placedObstacles.begin());
        const PlacedObstacle& last = _placedObstacles.empty() ? passed : _placedObstacles.back();
        // The 0 has no effect on a course that runs to the right: `NextX` raises it to at least
        // one distance beyond `last`.
        _placedObstacles.push_back(PlaceObstacle(passed.Transform, 0, &last));
    }
}

bool RunningRules::HasObstacleInDistance(int track, float distance) const
{
    const lanes::Clearance clearance{.Around = _stopDistanceToObstacle, .Ahead = distance};
    return std::ranges::any_of(_placedObstacles, [&](const PlacedObstacle& obstacle) {
        // Dividing by the scale brings the distance into the lane's units. An obstacle 3 ahead
        // counts as 6 on a lane of scale 0.5, so a needed room of 5 is free there, but not at
        // scale 1.
        const float ahead = obstacle.Transform->Position().x - RunnerNode()->Position().x;
        return obstacle.Track == track && clearance.IsBlockedBy(ahead / TrackScale(track));
    });
}

void RunningRules::OnFingerDown(const FingerHit& hit)
{
    if (BaseInput.IsLock)
        return;
    if (hit.Hit2D) {
        // A touch that hits a collider does not change lanes, whether or not it has a reaction to
        // play.
        if (auto* reaction = hit.Hit2D.Attached<Reaction>(); reaction && reaction->Description == "Tap")
            reaction->PlayReaction();
        return;
    }
    const int tapped = GetNextTrack(hit.Point());
    if (tapped == lanes::None) {
        foundation::DevLog::Warning("RunningGame", "Unable to find correct track origin");
        return MisTap();
    }
    // One lane at a time: from lane 0 a tap on lane 2 leads to lane 1, and it is lane 1 that must
    // have room. A blocked lane or the runner's own is ignored without a mistap.
    const int next = lanes::NextTowards(CurrentTrackOrigin, tapped);
    if (next == CurrentTrackOrigin || HasObstacleInDistance(next, _minDistanceToObstacle))
        return;
    PlayShortParticlesAtPoint(hit.Point());
    ChangeTrack(next);
}

int RunningRules::GetNextTrack(Vec2 point) const
{
    for (int track = 0; track < std::ssize(_trackOrigins); ++track) {
        // The zone shrinks with the lane: width 3 at scale 0.5 reaches 0.75 to either side of the
        // line. Where zones overlap, the lower index wins.
        if (std::abs(TrackY(track) - point.y) < _trackWidth / 2 * TrackScale(track))
            return track;
    }
    return lanes::None;
}

void RunningRules::ChangeTrack(int track)
{
    // Hides the hints first, which also forgets the old target. The new lane counts from here on,
    // so a runner that is still running is checked against its obstacles while the picture is on
    // its way.
    BeginLaneChange();
    CurrentTrackOrigin = track;
    PlayActionSound(ActionSound::RightAction);
    ChangeRunnerTrack(
        TrackY(track), [this] { RunOn(); }, TrackScale(track));
}

int RunningRules::GetTargetTrack()
{
    // Chosen once and kept until `HideArrow`, so arrow and finger show the same lane.
    if (TargetTrackOrigin == lanes::None)
        TargetTrackOrigin = lanes::FirstOther(CurrentTrackOrigin, _trackOrigins.size());
    return TargetTrackOrigin;
}

void RunningRules::ShowArrow()
{
    constexpr float aboveRunner = 2;
    const bool pointsDown = TrackY(GetTargetTrack()) < TrackY(CurrentTrackOrigin);
    _arrow->SetFlipY(pointsDown);
    // Pointing down, the arrow sits at the runner's own position; pointing up, 2 above it.
    _arrow->GetNode()->SetPosition(RunnerNode()->Position() + Vec3(0, pointsDown ? 0 : aboveRunner, 0));
    lanes::FadeArrowIn(_arrow);
}

void RunningRules::PulseHelp()
{
    constexpr float highlightPower = 1.3f;
    lanes::PulseArrow(_arrow, highlightPower);
}

void RunningRules::FingerHelp()
{
    ShowFingerAtPoint({RunnerNode()->Position().x, TrackY(GetTargetTrack())});
}

void RunningRules::HideArrow()
{
    // Ends a fade or pulse still under way before the fade out begins.
    CompleteTweens(_arrow);
    lanes::FadeArrowOut(_arrow);
    TargetTrackOrigin = lanes::None;
}

void RunningRules::GameOver()
{
    StopRunning();
    RunningCore::GameOver();
}

} // namespace templates
