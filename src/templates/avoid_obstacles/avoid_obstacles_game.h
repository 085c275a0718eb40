#pragma once

#include "foundation/random_list.h"
#include "templates/avoid_obstacles/obstacle.h"
#include "templates/movers/objects_mover.h"
#include "templates/movers/spawn_points.h"
#include "templates/touch_game.h"

namespace templates {

/// What the child steers.
class AvoidingObject : public CollidingObject {
public:
    Event<> OnCollideWithObstacle;
    Event<> OnRestoreFromCollision;

    virtual void StartDrag() {}
    virtual void StopDrag() {}
    /// One smooth step towards the point.
    virtual void MoveTo(Vec2 targetPosition);
    /// Goes there by itself. The end of the game does not stop it.
    void AutoMoveToPosition(Vec2 target);
    void ResetAutoMovement() { _movingCoroutine.Stop(); }

    /// Collisions count only while this is set.
    bool AllowReceivingObstacles() const { return _allowReceivingObstacles; }
    void SetAllowReceivingObstacles(bool allow);
    void RestoreFromCollision() const { OnRestoreFromCollision.Raise(); }

    /// The smoothing time, in frames.
    float MovingSmooth() const { return _movingSmooth; }
    /// Multiplies the smoothing, so a value above 1 makes it slower.
    void MultiplySpeed(float multiplyValue) { _movingSmooth *= multiplyValue; }

    void AddNeededComponents() override { GetNode()->GetOrAddComponent<Body>(); }

protected:
    void OnCreate() override;
    virtual void CollideWithObstacle(Obstacle* obstacle) { obstacle->CollisionReaction(); }
    virtual bool CanReceiveObstacle(Obstacle* obstacle) { return _allowReceivingObstacles && obstacle; }

    Body* Rb = nullptr;

private:
    void OnContact(engine::Collider* other);
    Routine MoveUntilThere(Vec2 target);

    float _movingSmooth = 15;
    bool _allowReceivingObstacles = false;

    RoutineHandle _movingCoroutine;
    Vec3 _movingVelocity{0};

    FIELDS(CollidingObject, _movingSmooth, _allowReceivingObstacles)
};

/// The child drags an object out of the way of drifting obstacles, or taps where it should go. The derived game allows
/// spawning, decides what a collision costs, and ends itself.
class AvoidObstaclesRules : public TouchGame {
protected:
    void OnInitializeHelpers() override;
    void OnStartScenario() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void GameOver() override;
    void OnFingerDown(const FingerHit& hit) override;
    void OnDrag(const FingerHit& hit) override;
    void OnFingerUp(const FingerHit& hit) override;
    void ResetHelpers() override;
    void FingerHelp() override;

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

    FIELDS(TouchGame, _spawnDelta, _maxObstaclesCount, Required(ObstaclesPool), _minMovingDelta,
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
