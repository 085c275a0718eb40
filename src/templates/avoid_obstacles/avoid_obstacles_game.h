#pragma once

#include "foundation/random_list.h"
#include "minigame/hinted_game.h"
#include "templates/avoid_obstacles/avoiding_object.h"
#include "templates/movers/objects_mover.h"
#include "templates/movers/spawn_points.h"

namespace templates {

using namespace minigame;

/// The child drags an object out of the way of drifting obstacles, or taps where it should go. The derived game allows
/// spawning, decides what a collision costs, and ends itself: what drifts by before the child first steers is no move
/// of the child's, and a game that counts or times the play counts from `HasSteered` on.
class AvoidObstaclesRules : public HintedGame {
protected:
    void OnInitializeHelpers() override;
    void OnStartScenario() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void GameOver() override;
    void ResetHelpers() override;
    void FingerHelp() override;

    virtual void OnFingerDown(const FingerHit& hit);
    virtual void OnDrag(const FingerHit& hit);
    virtual void OnFingerUp(const FingerHit& hit);

    /// The nearest moving one to the right of the steered object, or null.
    virtual Obstacle* GetHelpedObstacle();
    /// Makes `PointsProvider` and `ObstaclesMover`.
    virtual void SetSpawnPositions() = 0;
    /// Sets the four bounds.
    virtual void SetAvoidingBounds() = 0;
    virtual void ResetObstacleHandler(foundation::IPoolable* returned);
    virtual Vec3 GetObstacleSpawnPosition(const Name& spawnedObstacleKey);
    /// Whatever the timer, the cap and `IsSpawnAllowed` say.
    virtual void ForceSpawnObstacle(Vec3 spawnPosition);

    void AddObstacleGroup(const foundation::IPoolTask& task);
    void InitializeSpawnedObstacle(Obstacle* obstacle, Vec3 spawnPosition);
    void SpawnProcess();
    Vec2 ClampAvoidPosition(Vec2 point) const;
    /// How far above or below the steered object the finger shows the way.
    float FingerHelperOffset() const { return _fingerHelperOffset; }
    /// Whether the child has steered the object since the start: taken hold of it, or tapped where it should go.
    bool HasSteered() const { return _hasSteered; }

    foundation::PoolController* ObstaclesPool = nullptr;
    templates::AvoidingObject* AvoidingObject = nullptr;
    /// Of each new obstacle.
    float Speed = 0;

    bool IsSpawnAllowed = false;
    std::unique_ptr<ISpawnPointsProvider> PointsProvider;
    std::unique_ptr<IObjectsMover<Obstacle>> ObstaclesMover;
    foundation::RandomList<Name> ObstaclesSpawnKeys;
    std::vector<Obstacle*> ActiveObstacles;
    bool IsDragging = false;
    float MinAvoidingBoundX = 0;
    float MaxAvoidingBoundX = 0;
    float MinAvoidingBoundY = 0;
    float MaxAvoidingBoundY = 0;

private:
    void StopMoving(Obstacle* obstacle) { ObstaclesMover->RemoveObject(obstacle); }
    void OnMoveEnd(Obstacle* obstacle);
    Vec2 SteeredPosition() const { return AvoidingObject->GetNode()->Position(); }

    float _spawnDelta = 0;
    int _maxObstaclesCount = 0;
    /// A drag reacts once the finger is this far above or below the object.
    float _minMovingDelta = 0.5f;
    float _fingerHelperOffset = 3;

    float _spawnTimer = 0;
    std::optional<Vec2> _targetMovingPosition;
    bool _hasSteered = false;

    FIELDS(HintedGame, _spawnDelta, _maxObstaclesCount, Required(ObstaclesPool), _minMovingDelta,
           Required(AvoidingObject), Speed, _fingerHelperOffset)
};

template <class TData = NoGameData, std::derived_from<foundation::IPoolTask> TObstacleTask = foundation::BasePoolTask>
class AvoidObstaclesMiniGame : public MiniGame<TData, AvoidObstaclesRules> {
protected:
    void OnInitialize() override
    {
        for (const TObstacleTask& task : ObstacleTasks)
            this->AddObstacleGroup(task);
    }

    std::vector<TObstacleTask> ObstacleTasks;

    FIELDS(AvoidObstaclesRules, Required(ObstacleTasks))
};

} // namespace templates
