/*
 * Obstacles travel from the pool to the mover and back while finger events steer one object.
 * SpawnProcess draws a key, takes an obstacle from the pool and binds it to ObstaclesMover; when
 * its move ends, OnMoveEnd returns it unless it was destroyed. A drag only records a target, which
 * OnPhysicsStep then follows, whereas a tap on empty space starts the object's own routine.
 */
#include "templates/avoid_obstacles/avoid_obstacles_game.h"

namespace templates {

void AvoidObstaclesRules::AddObstacleGroup(const foundation::IPoolTask& task)
{
    ObstaclesPool->AddGroupToPool(task);
    ObstaclesSpawnKeys.Add(task.ItemKey());
}

void AvoidObstaclesRules::OnInitializeHelpers()
{
    DefaultHints("AvoidObstacles");
}

void AvoidObstaclesRules::OnStartScenario()
{
    ListenTo(&AvoidObstaclesRules::OnFingerDown, &AvoidObstaclesRules::OnDrag, &AvoidObstaclesRules::OnFingerUp);
    _hasSteered = false;
    SetSpawnPositions();
    SetAvoidingBounds();
    // OnFrame uses the mover without a null check, so a derived game that forgets to make one must
    // fail here.
    if (!PointsProvider || !ObstaclesMover)
        throw std::logic_error("SetSpawnPositions must make both the points provider and the mover");
}

void AvoidObstaclesRules::OnFrame()
{
    BaseInput.Update();
    ObstaclesMover->Update();
    SpawnProcess();
    if (!BaseInput.IsLock && !HasEnded())
        TimeHelpInvoker.Update();
}

void AvoidObstaclesRules::OnPhysicsStep()
{
    if (IsDragging && _targetMovingPosition)
        AvoidingObject->MoveTo(*_targetMovingPosition);
}

void AvoidObstaclesRules::SpawnProcess()
{
    _spawnTimer += Time::Delta();
    // The larger count decides, so an obstacle missing from one list still fills its place: 2
    // active and 3 moved count as 3, and a cap of 3 blocks the spawn.
    const int inPlay = std::max(static_cast<int>(ActiveObstacles.size()), ObstaclesMover->GetMovedObjectsCount());
    // The timer keeps growing while the flag or the cap blocks, so the next obstacle comes in the
    // first frame that allows it.
    if (!IsSpawnAllowed || _spawnTimer < _spawnDelta || inPlay >= _maxObstaclesCount)
        return;
    const Name key = ObstaclesSpawnKeys.Get();
    if (auto* obstacle = ObstaclesPool->GetObjectFromPool<Obstacle>(key))
        InitializeSpawnedObstacle(obstacle, GetObstacleSpawnPosition(key));
}

Vec3 AvoidObstaclesRules::GetObstacleSpawnPosition(const Name& spawnedObstacleKey)
{
    return PointsProvider->GetRandomSpawnPosition();
}

void AvoidObstaclesRules::ForceSpawnObstacle(Vec3 spawnPosition)
{
    if (auto* obstacle = ObstaclesPool->GetObjectFromPool<Obstacle>(ObstaclesSpawnKeys.Get()))
        InitializeSpawnedObstacle(obstacle, spawnPosition);
}

void AvoidObstaclesRules::InitializeSpawnedObstacle(Obstacle* obstacle, Vec3 spawnPosition)
{
    // Forced spawns restart the wait too. When the pool gives nothing this is not reached, and
    // SpawnProcess tries again next frame with a new key.
    _spawnTimer = 0;
    // Placed while still inactive, so that it does not show up at the position ResetPoolItem gave
    // it.
    obstacle->GetNode()->SetPosition(spawnPosition);
    obstacle->GetNode()->SetActive(true);
    obstacle->PrepareAbilities();
    ActiveObstacles.push_back(obstacle);
    obstacle->OnDestroyed.Add(this, &AvoidObstaclesRules::StopMoving);
    obstacle->OnReturnToPool.Add(this, &AvoidObstaclesRules::ResetObstacleHandler);
    ObstaclesMover->BindObject(obstacle, Speed, [this](Obstacle* stopped) { OnMoveEnd(stopped); });
}

void AvoidObstaclesRules::OnMoveEnd(Obstacle* obstacle)
{
    // Obstacles are reused, so each handler added at the spawn has to come off again, or the next
    // spawn would add it twice.
    obstacle->OnDestroyed.Remove(this, &AvoidObstaclesRules::StopMoving);
    std::erase(ActiveObstacles, obstacle);
    if (!obstacle->IsDestroyed())
        obstacle->ReturnToPool();
}

void AvoidObstaclesRules::ResetObstacleHandler(foundation::IPoolable* returned)
{
    returned->OnReturnToPool.Remove(this, &AvoidObstaclesRules::ResetObstacleHandler);
    // The comparison converts each Obstacle pointer to its IPoolable base, so it matches although
    // the two addresses may differ. Erasing one that OnMoveEnd has already removed does nothing.
    std::erase(ActiveObstacles, returned);
}

Vec2 AvoidObstaclesRules::ClampAvoidPosition(Vec2 point) const
{
    return glm::clamp(point, Vec2(MinAvoidingBoundX, MinAvoidingBoundY), Vec2(MaxAvoidingBoundX, MaxAvoidingBoundY));
}

void AvoidObstaclesRules::OnFingerDown(const FingerHit& hit)
{
    if (!hit.Hit2D) {
        _hasSteered = true;
        AvoidingObject->AutoMoveToPosition(ClampAvoidPosition(hit.Point()));
        ResetHelpers();
    } else if (hit.Hit2D.GetNode() == AvoidingObject->GetNode()) {
        _hasSteered = true;
        ResetHelpers();
        // Otherwise the routine and OnPhysicsStep would both move the object, each to its own
        // target.
        AvoidingObject->ResetAutoMovement();
        IsDragging = true;
        AvoidingObject->StartDrag();
    } else if (const auto* obstacle = hit.Hit2D.Attached<Obstacle>()) {
        obstacle->TapReaction();
        MisTap();
    }
}

void AvoidObstaclesRules::OnDrag(const FingerHit& hit)
{
    if (!IsDragging)
        return;
    TimeHelpInvoker.Reset();
    // Only the height counts. With a delta of 0.5 and the object at y 1, a finger at 1.3 keeps the
    // old target, while 1.6 sets a new one, x included.
    if (std::abs(hit.Point().y - SteeredPosition().y) >= _minMovingDelta)
        _targetMovingPosition = ClampAvoidPosition(hit.Point());
}

void AvoidObstaclesRules::OnFingerUp(const FingerHit& hit)
{
    if (!IsDragging)
        return;
    AvoidingObject->StopDrag();
    IsDragging = false;
    // A target left here would pull the object to the old point as soon as the next drag began.
    _targetMovingPosition.reset();
}

Obstacle* AvoidObstaclesRules::GetHelpedObstacle()
{
    Obstacle* nearest = nullptr;
    for (Obstacle* obstacle : ObstaclesMover->GetMovedObjects()) {
        const float x = obstacle->GetNode()->Position().x;
        // With the object at x -2 and obstacles at -4, 1 and 5, the one at 1 is chosen.
        if (x > SteeredPosition().x && (!nearest || x < nearest->GetNode()->Position().x))
            nearest = obstacle;
    }
    return nearest;
}

void AvoidObstaclesRules::FingerHelp()
{
    if (!GetHelpedObstacle())
        return;
    const Vec2 position = SteeredPosition();
    // With an offset of 3 and an upper bound of 5, an object at y 1 gets the finger at 4; at y 3
    // it would be at 6, so it goes below, to 0.
    const bool hasRoomAbove = position.y + _fingerHelperOffset < MaxAvoidingBoundY;
    ShowFingerAtPoint(position + Vec2(0, hasRoomAbove ? _fingerHelperOffset : -_fingerHelperOffset));
}

void AvoidObstaclesRules::ResetHelpers()
{
    HideFinger();
    TimeHelpInvoker.Reset();
}

void AvoidObstaclesRules::GameOver()
{
    IsDragging = false;
    HintedGame::GameOver();
}

} // namespace templates
