/*
 * Overlaps with obstacles become an event and a reaction, and the body moves by smoothed steps.
 * MoveTo makes one step per call, for a drag or for the MoveUntilThere routine, and both share
 * _movingVelocity.
 */
#include "templates/avoid_obstacles/avoiding_object.h"

#include "foundation/scene/vector_extensions.h"

namespace templates {

void AvoidingObject::OnCreate()
{
    Rb = Attached<Body>();
    Collider = Attached<Collider2D>();
    Collider->OnOverlapEntered.Add(this, &AvoidingObject::OnContact);
}

void AvoidingObject::OnContact(engine::Collider* other)
{
    // Null for anything that is not an obstacle. CanReceiveObstacle has to refuse null, as
    // CollideWithObstacle uses the pointer unchecked.
    auto* obstacle = other->Attached<Obstacle>();
    if (!CanReceiveObstacle(obstacle))
        return;
    OnCollideWithObstacle.Raise();
    CollideWithObstacle(obstacle);
}

void AvoidingObject::SetAllowReceivingObstacles(bool allow)
{
    _allowReceivingObstacles = allow;
    if (allow)
        Rb->Sleep();
    else
        Rb->WakeUp();
}

void AvoidingObject::MoveTo(Vec2 targetPosition)
{
    const Vec3 position = GetNode()->Position();
    // The velocity carries over between calls. 15 frames of 1/60 s make a smoothing time of 0.25
    // s.
    Rb->MovePosition(foundation::VectorExtensions::SmoothDamp(position, WithZ(targetPosition, position.z),
                                                              _movingVelocity, _movingSmooth * Time::Delta()));
}

void AvoidingObject::AutoMoveToPosition(Vec2 target)
{
    ResetAutoMovement();
    StartDrag();
    _movingCoroutine = StartRoutine(MoveUntilThere(target));
}

Routine AvoidingObject::MoveUntilThere(Vec2 target)
{
    constexpr float nearEnough = 0.1f;
    // Smoothing slows down near the target, so the loop accepts a small remaining distance.
    while (glm::distance(Vec2(GetNode()->Position()), target) > nearEnough) {
        MoveTo(target);
        co_await NextFrame();
    }
    StopDrag();
}

REGISTER_TYPE(AvoidingObject);

} // namespace templates
