/*
 * Moves the course to the left past the runner, which itself changes only its lane. Each physics
 * step of a run first looks for an obstacle to stop at, then moves background and obstacles,
 * counts what was passed and perhaps spawns. An obstacle goes from the pool to the mover, a lane's
 * list and the list of those in front, and returns to the pool when the mover is done with it.
 * Touches and drags meet in `TryChangeTrack`; the change then locks input until
 * `FinishTrackChange`. The lane lists decide what blocks the runner, so they must change together
 * with an obstacle's lane.
 */
#include "templates/running/running_game_with_parallax.h"

#include "engine/collision/collider.h"
#include "foundation/dev_log.h"

#include <numeric>

namespace templates {

void ParallaxRunningRules::CheckFields() const
{
    if (StartTrack != ClampTrack(StartTrack))
        throw std::invalid_argument(fmt::format("there is no lane {} to start on", StartTrack));
    if (MoveSpeed <= 0)
        throw std::invalid_argument("without a move speed the runner never passes an obstacle");

    std::vector<float> scales;
    for (const RunningGameTrack& track : _trackOrigins)
        scales.push_back(track.ScaleFactor());
    // Obstacles are spaced by time, so the gap is time by speed: 5 seconds at speed 3 make 15
    // units. With at most one obstacle on the course there is no second one to be near.
    const float gap = _maxObstaclesCount > 1 ? _spawnDelta * MoveSpeed : std::numeric_limits<float>::infinity();
    lanes::CheckForWayOut(scales, {StopDistanceToObstacle, MinDistanceToObstacle}, gap, MoveSpeed * Time::PhysicsStep);
}

void ParallaxRunningRules::OnInitialize()
{
    InitializeObstaclesPool();
    std::vector<int> trackIndexes(_trackOrigins.size());
    std::iota(trackIndexes.begin(), trackIndexes.end(), 0);
    _randomizedTrackIndexes = foundation::RandomList(trackIndexes);
    // Sets the tap zones that `GetTrack` reads.
    std::ranges::for_each(_trackOrigins, &RunningGameTrack::InitializeTrack);

    DefaultRunningHints("RunningWithParallax");

    CurrentTrackIndex = StartTrack;
    // Points into `_trackOrigins`, whose elements must therefore stay where they are from now on.
    CurrentTrack = &_trackOrigins.at(StartTrack);
}

void ParallaxRunningRules::InitializeObstaclesPool()
{
    using foundation::PoolFactory;
    // Leaves `_obstaclesPool` null, which `SpawnOnTrack` checks for.
    if (Obstacles.empty())
        return foundation::DevLog::Error("There are no available obstacles");
    foundation::Feature::Shuffle(Obstacles);
    _obstaclesPool = Make<PoolFactory>(Obstacles.front()->GetNode(), 0, _obstaclesContainer);
    for (RunningGameObstacle* obstacle : Obstacles) {
        obstacle->InitializeItem();
        obstacle->OnReturnToPool.Add(_obstaclesPool, &PoolFactory::ReturnObject);
        _obstaclesPool->AddObject(obstacle);
    }
}

void ParallaxRunningRules::OnStartScenario()
{
    // The child gets twice the time before the first obstacle.
    _spawnTimer -= _spawnDelta;
    const Rect view = CommonData->Camera->ViewBounds();
    // Obstacles enter beyond the right edge and are done beyond the left one. `IsClearToSpawn`
    // works out the same starting x, so the two must agree.
    ObstaclesMover = std::make_unique<HorizontalObstaclesMover<RunningGameObstacle>>(
        view.Max + _destroyObstaclesOffset, view.Min - _destroyObstaclesOffset);
    _widestMargin = lanes::WidestMargin(*CommonData->Camera);
    float mostScale = 0;
    for (const RunningGameTrack& track : _trackOrigins)
        mostScale = std::max(mostScale, track.ScaleFactor());
    _obstacleReach = 0;
    for (const RunningGameObstacle* obstacle : Obstacles) {
        const Node* node = obstacle->GetNode();
        // Divided by its present scale, the reach is that at scale 1; the largest lane scale then
        // gives the farthest it can reach on any lane. A reach of 2 at scale 0.5 is 4, and 4.8 on
        // a lane of scale 1.2. The lower bound keeps a scale of 0 from dividing by zero.
        const Vec2 reach = lanes::ReachOf(*node) / std::max(std::abs(node->LocalScale().x), 1e-3f);
        _obstacleReach = std::max({_obstacleReach, reach.x * mostScale, reach.y * mostScale});
    }
    _parallax->SetCameraSettings(CommonData->Camera);
    ListenTo(&ParallaxRunningRules::OnFingerDown, &ParallaxRunningRules::OnDrag, &ParallaxRunningRules::OnFingerUp);
    ForgetLaneChanges();
    SetIsMoving(true);
    IsSpawnAllowed = true;
}

void ParallaxRunningRules::OnPhysicsStep()
{
    if (KeepsRunning())
        Run();
}

void ParallaxRunningRules::Run()
{
    OnRunnerMoved();
    // With both distances equal, an obstacle blocks within the stop distance on either side. On
    // the step that stops, the course does not move and nothing is passed or spawned. The hinted
    // lane is chosen before the stop hooks run.
    if (CurrentTrack->HasObstacleInDistance(RunnerPosition(), StopDistanceToObstacle, StopDistanceToObstacle)) {
        ChooseTargetTrack();
        Runner->CollideWithObstacle();
        return SetIsMoving(false);
    }
    _parallax->MoveParallax({-MoveSpeed * Time::Delta(), 0, 0});
    ObstaclesMover->Update();
    PassObstacles();
    SpawnObstacle();
}

float ParallaxRunningRules::DistanceTo(const RunningGameObstacle* obstacle) const
{
    return RunningGameTrack::GetDistanceToRunner(RunnerPosition(), obstacle->GetNode()->Position());
}

void ParallaxRunningRules::PassObstacles()
{
    const auto isBehind = [this](const RunningGameObstacle* obstacle) { return DistanceTo(obstacle) < 0; };
    // The passed ones leave the list before any event is raised, so a handler that spawns an
    // obstacle, and so adds to this list, does not disturb the erasing. One exactly level with the
    // runner is not passed yet.
    for (size_t passed = std::erase_if(_obstaclesInFrontOfRunner, isBehind); passed > 0; --passed) {
        if (!HasChangedLane())
            continue;
        PlayActionSound(ActionSound::RightAction);
        PlayShortParticlesAtPoint(RunnerPosition());
        ObstaclePassed.Raise();
    }
}

void ParallaxRunningRules::SpawnObstacle()
{
    // Counts just while the course moves, so a long stop does not shorten the gap. It goes on
    // counting while a spawn is held back, which then comes on the first step that allows it.
    _spawnTimer += Time::Delta();
    if (BaseInput.IsLock || !IsMoving() || !IsSpawnAllowed || _spawnTimer < _spawnDelta)
        return;
    // The lane is drawn last, so an attempt that is held back uses up no draw.
    if (ObstaclesMover->GetMovedObjectsCount() < _maxObstaclesCount && IsClearToSpawn())
        SpawnOnTrack(_randomizedTrackIndexes.Get());
}

float ParallaxRunningRules::MostStopDistance() const
{
    float most = 0;
    for (const RunningGameTrack& track : _trackOrigins)
        most = std::max(most, StopDistanceToObstacle * track.ScaleFactor());
    return most;
}

bool ParallaxRunningRules::IsClearToSpawn() const
{
    const Rect view = CommonData->Camera->ViewBounds();
    const float spawnX = view.Max.x + _destroyObstaclesOffset;
    const float stride = MoveSpeed * Time::PhysicsStep;
    const float mostStop = MostStopDistance();
    // The new one shows in the widest window's margin from when the course has come `shows` on until it reaches the
    // fixed screen: the runner may neither stop before one nor pass one meanwhile, for the game may end there.
    const float shows = spawnX - _obstacleReach - view.Max.x - _widestMargin;
    // Both bounds are distances the course has yet to move. With the screen's edge at 8, an offset
    // of 6, reach 1, margin 2 and stride 0.06, the new one would show from 3 to 5.06. One in the
    // runner's lane, 6 ahead with a stop distance of 2, would halt the course at 4, so the spawn
    // waits.
    const float arrives = spawnX - _obstacleReach - view.Max.x + stride;
    const auto isMeanwhile = [&](float from, float to) { return from < arrives && to > shows; };
    for (const RunningGameObstacle* obstacle : ObstaclesMover->GetMovedObjects()) {
        const float ahead = DistanceTo(obstacle);
        // One behind the runner can neither stop it nor be passed again.
        if (ahead < 0)
            continue;
        // The runner passes this one within the stride before `ahead`, whatever its lane.
        if (isMeanwhile(ahead - stride, ahead))
            return false;
        const auto track =
            std::ranges::find_if(_trackOrigins, [&](const auto& one) { return one.HasObstacle(obstacle); });
        // Without a lane it cannot stop the runner, and its passing has been checked above.
        if (track == _trackOrigins.end())
            continue;
        // One in the runner's lane stops it. One in another lane may yet, unless it is too near to be entered and to
        // be moved into the runner's lane.
        const float stop = StopDistanceToObstacle * track->ScaleFactor();
        // For another lane, the nearer of two limits counts: entering needs the room times the
        // lane's scale, while `ShuffleObstacle` uses the plain distance. With a room of 5, scale
        // 0.8 gives 4 and scale 1.2 gives 5. As the lane where such an obstacle stops the runner
        // is still open, the span runs from the greatest stop distance up to its passing.
        if (&*track == CurrentTrack) {
            if (isMeanwhile(ahead - stop - stride, ahead - stop))
                return false;
        } else if (ahead >= MinDistanceToObstacle * std::min(track->ScaleFactor(), 1.0f) &&
                   isMeanwhile(ahead - mostStop - stride, ahead)) {
            return false;
        }
    }
    return true;
}

void ParallaxRunningRules::PutAwayWhatHasGoneBehind() const
{
    const float back = CommonData->Camera->ViewBounds().Min.x;
    for (const RunningGameObstacle* obstacle : ObstaclesMover->GetMovedObjects()) {
        Node* node = obstacle->GetNode();
        // Hidden once its foremost edge is left of the fixed screen. It stays with the mover and
        // in its lane's list; `InitializeObstacle` shows it again at its next use.
        if (node->Position().x + lanes::ReachOf(*node).y < back)
            node->SetActive(false);
    }
}

void ParallaxRunningRules::ForceSpawnObstacle(int track)
{
    _randomizedTrackIndexes.RemoveLeft(ClampTrack(track));
    // Spawns at once, past the timer, the limit on the count and `IsClearToSpawn`. The timer
    // starts again from 0 here as well.
    SpawnOnTrack(ClampTrack(track));
}

void ParallaxRunningRules::SpawnOnTrack(int track)
{
    // The cast relies on the pool being filled with `RunningGameObstacle` items, as
    // `InitializeObstaclesPool` does.
    if (_obstaclesPool)
        InitializeObstacle(static_cast<RunningGameObstacle*>(_obstaclesPool->GetFreeObject()), track);
}

void ParallaxRunningRules::InitializeObstacle(RunningGameObstacle* obstacle, int trackIndex)
{
    _spawnTimer = 0;
    // Keeps an obstacle from being listed on two lanes, where it would block the one it is not on.
    RemoveFromTracks(obstacle);

    RunningGameTrack& track = _trackOrigins.at(trackIndex);
    Node* node = obstacle->GetNode();
    node->SetActive(true);
    node->SetPosition(Vec2(node->Position().x, track.Position().y));
    node->SetLocalScale(track.ScaleFactor());
    ObstaclesMover->BindObject(obstacle, MoveSpeed, [this](RunningGameObstacle* gone) { ResetObstacle(gone); });

    // `PassObstacles` takes it out again, which is what counts it as passed.
    _obstaclesInFrontOfRunner.push_back(obstacle);
    track.AddObstacleToTrack(obstacle);
    obstacle->SetSortingOrder(track.TrackSoringOrder());
    obstacle->PrepareObstacle();
    OnObstacleSpawned(obstacle);
}

void ParallaxRunningRules::ResetObstacle(RunningGameObstacle* obstacle)
{
    // Off its lane before it goes back, so an obstacle waiting in the pool blocks nobody.
    RemoveFromTracks(obstacle);
    obstacle->ReturnToPool();
}

void ParallaxRunningRules::RemoveFromTracks(RunningGameObstacle* obstacle)
{
    for (RunningGameTrack& track : _trackOrigins)
        track.RemoveObstacleFromTrack(obstacle);
}

void ParallaxRunningRules::ShuffleObstacle(bool checkRunnerPosition)
{
    const auto& moved = ObstaclesMover->GetMovedObjects();
    // Takes the first one far enough ahead. The distance is in world units here, not in those of
    // the lane's scale.
    const auto obstacle =
        std::ranges::find_if(moved, [&](auto* one) { return DistanceTo(one) > MinDistanceToObstacle; });
    if (obstacle == moved.end())
        return;
    const auto track = std::ranges::find_if(_trackOrigins, [&](const auto& one) { return one.HasObstacle(*obstacle); });
    if (track == _trackOrigins.end())
        return;

    int wanted = _randomizedTrackIndexes.Get();
    // Draws until the runner's own lane comes up, so the obstacle is sent towards the runner. The
    // loop ends only if the list keeps giving out every lane.
    while (checkRunnerPosition && wanted != CurrentTrackIndex)
        wanted = _randomizedTrackIndexes.Get();
    const int current = static_cast<int>(track - _trackOrigins.begin());
    // Moves by one lane at most: from lane 0 with 2 wanted it goes to lane 1. One already on the
    // wanted lane stays.
    if (wanted != current)
        MoveObstacleToTrack(*obstacle, current, lanes::NextTowards(current, wanted));
}

void ParallaxRunningRules::MoveObstacleToTrack(RunningGameObstacle* obstacle, int currentTrackIndex,
                                               int trackToMoveIndex, Action onComplete)
{
    RunningGameTrack& track = _trackOrigins.at(trackToMoveIndex);
    // The lists change at once and the picture follows, so from the first moment of the tween the
    // obstacle blocks its new lane and no longer the old one.
    _trackOrigins.at(currentTrackIndex).RemoveObstacleFromTrack(obstacle);
    track.AddObstacleToTrack(obstacle);
    obstacle->SetSortingOrder(track.TrackSoringOrder());
    Sequence(obstacle)
        .Append(TweenMoveY(obstacle, track.Position().y, _obstaclesShuffleDuration).SetEase(Ease::OutSine))
        .Join(TweenScale(obstacle, track.ScaleFactor(), _obstaclesShuffleDuration).SetEase(Ease::OutSine))
        .OnComplete(std::move(onComplete));
}

void ParallaxRunningRules::OnFingerDown(const FingerHit& hit)
{
    // The arrow beside the runner is drawn to be touched, over the runner's tail: it asks for the lane it points to,
    // wherever it lies.
    const bool isOnArrow = _arrow->Covers(hit.Point());
    // The arrow goes before any collider under it. A change that is refused, be it for the
    // runner's own lane, a blocked one or no lane, counts as a mistap.
    if (!hit.Hit2D || isOnArrow) {
        if (!TryChangeTrack(isOnArrow ? TargetTrackIndex : TappedTrack(hit.Point())))
            MisTap();
    } else if (auto* obstacle = hit.Hit2D.Attached<RunningGameObstacle>()) {
        // Answers the touch, yet it is still a mistap, since it asks for no lane.
        obstacle->Tap();
        MisTap();
    } else if (hit.Hit2D.GetNode() == Runner->GetNode()) {
        // Beside what is drawn of the runner, though near enough for a touch to reach it, the water asks for a lane.
        if (!IsOnPicture(*Runner->GetNode(), hit.Point()) && TryChangeTrack(TappedTrack(hit.Point())))
            return;
        // Reached by a touch on the runner's picture, or beside it when no lane change came of it.
        IsDragging = true;
        _previousDragPosition = hit.Point();
    }
}

void ParallaxRunningRules::OnDrag(const FingerHit& hit)
{
    if (!IsDragging)
        return;
    // Even a drag too small to count puts off the idle hints.
    TimeHelpInvoker.Reset();
    // Measured from the last point that counted, so slow moves add up: with a minimum of 0.5,
    // steps of 0.2 count at the third.
    if (std::abs(hit.Point().y - _previousDragPosition.y) < _minMovingDelta)
        return;
    _previousDragPosition = hit.Point();
    TryChangeTrack(GetTrack(hit.Point()));
}

bool ParallaxRunningRules::TryChangeTrack(int wanted)
{
    if (wanted == lanes::None || wanted == CurrentTrackIndex)
        return false;
    const int next = lanes::NextTowards(CurrentTrackIndex, wanted);
    // While a task lane is set, the next step must lead to it. The step is compared, not the wish:
    // from lane 0, a touch on lane 2 passes with task lane 1.
    if (TaskTrackIndex != lanes::None && TaskTrackIndex != next)
        return false;
    if (_trackOrigins[next].HasObstacleInDistance(RunnerPosition(), StopDistanceToObstacle, MinDistanceToObstacle))
        return false;
    ChangeTrack(next);
    return true;
}

int ParallaxRunningRules::TappedTrack(Vec2 point) const
{
    const int track = GetTrack(point);
    if (track != lanes::None && track != CurrentTrackIndex)
        return track;
    // A child who touches just above or below the runner asks for the lane on that side, up to its line, though the
    // runner's own lane reaches there, or no lane does: within the runner's box too, where no picture of it is drawn,
    // as the water inside and under a boat's ripples, by the side of the box's middle that it lies on.
    const Rect runner = Runner->Bounds();
    // For a box from -1 to 1 and the upper lane's line at 3, a touch at 1.5 asks for that lane,
    // but one at 3.5 does not. Above and below are told by the lines' heights, so the lanes may be
    // listed in either order.
    const bool isInBox = runner.Contains(point) && !IsOnPicture(*Runner->GetNode(), point);
    const float line = CurrentTrack->Position().y;
    for (const int side : {CurrentTrackIndex - 1, CurrentTrackIndex + 1}) {
        if (side < 0 || side >= std::ssize(_trackOrigins))
            continue;
        const float other = _trackOrigins[side].Position().y;
        const bool isAbove = other > line;
        const bool isBeyond = isAbove ? point.y > runner.Max.y : point.y < runner.Min.y;
        const bool isOnThatSide = isAbove ? point.y > runner.Center().y : point.y < runner.Center().y;
        if ((isBeyond || (isInBox && isOnThatSide)) && (isAbove ? point.y < other : point.y > other))
            return side;
    }
    return track;
}

int ParallaxRunningRules::GetTrack(Vec2 point) const
{
    for (int track = 0; track < std::ssize(_trackOrigins); ++track) {
        // The edges are outside, so a point exactly between two adjoining zones is on neither.
        // Where zones overlap, the lower index wins.
        if (point.y > _trackOrigins[track].MinTrackY && point.y < _trackOrigins[track].MaxTrackY)
            return track;
    }
    foundation::DevLog::Warning("RunningGame", "Unable to find correct track origin");
    return lanes::None;
}

void ParallaxRunningRules::ChangeTrack(int trackOriginIndex)
{
    constexpr float changeSeconds = 0.5f;
    // Setting off from a stop is rewarded here; a change made while running gets its sound and
    // particles from `PassObstacles` if an obstacle is passed.
    if (!IsMoving()) {
        Runner->StartMoving();
        PlayActionSound(ActionSound::RightAction);
        PlayShortParticlesAtPoint(RunnerPosition());
    }
    // Hides the arrow and so clears `TargetTrackIndex`; the wanted lane survives as it was passed
    // by value.
    BeginLaneChange();
    OnTrackChangingStart();

    // The new lane counts before the runner arrives. If it was running, the course goes on
    // meanwhile and stops for obstacles of the new lane; if it stood, the course waits for
    // `FinishTrackChange`.
    CurrentTrackIndex = trackOriginIndex;
    CurrentTrack = &_trackOrigins.at(trackOriginIndex);
    Runner->SetSortingOrder(CurrentTrack->TrackSoringOrder());
    const auto finish = [this] { FinishTrackChange(); };
    Runner->MoveTo(CurrentTrack->Position().y, CurrentTrack->TrackSoringOrder(), CurrentTrack->ScaleFactor(), finish,
                   changeSeconds);
}

void ParallaxRunningRules::FinishTrackChange()
{
    // After the end, neither the taps nor the run come back, and the end hook is left out.
    if (!RunOn())
        return;
    // A drag whose finger was lifted during the lock ends now.
    BaseInput.ExpectLostTouch();
    OnTrackChangingEnd();
}

void ParallaxRunningRules::ChooseTargetTrack()
{
    // A target on another lane is kept, so the hints do not jump about during one stop.
    if (TargetTrackIndex == lanes::None || TargetTrackIndex == CurrentTrackIndex)
        TargetTrackIndex = lanes::FirstOther(CurrentTrackIndex, _trackOrigins.size());
}

float ParallaxRunningRules::TargetTrackY()
{
    ChooseTargetTrack();
    return _trackOrigins[ClampTrack(TargetTrackIndex)].Position().y;
}

void ParallaxRunningRules::ShowArrow()
{
    // The signed height to the target: from a lane at -2 to one at 1 it is 3, and the other way
    // -3.
    _arrow->Show(_arrowAnchor, TargetTrackY() - CurrentTrack->Position().y);
}

void ParallaxRunningRules::FingerHelp()
{
    // The finger points at the arrow's middle, so the arrow has to be placed first.
    if (!_arrow->IsShown())
        ShowArrow();
    ShowFingerAtPoint(_arrow->Middle());
}

void ParallaxRunningRules::HideArrow()
{
    _arrow->Hide();
    TargetTrackIndex = lanes::None;
}

void ParallaxRunningRules::GameOver()
{
    // Locks the taps and runs the stop hooks, if the runner was moving, before the base class ends
    // the game.
    StopRunning();
    std::ranges::for_each(Obstacles, &RunningGameObstacle::ResetObstacleParent);
    RunningCore::GameOver();
}

} // namespace templates
