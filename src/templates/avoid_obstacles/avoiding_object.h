#pragma once

#include "templates/avoid_obstacles/obstacle.h"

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

    void AddNeededComponents() override { GetNode()->EnsureComponent<Body>(); }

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

} // namespace templates
