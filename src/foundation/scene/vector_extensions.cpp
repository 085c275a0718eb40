/*
 * Projects points onto lines, damps vectors and angles towards a target, and turns nodes in the
 * plane to face a point. Damping works axis by axis and keeps its state in the caller's velocity,
 * which has to be passed in again at the next step.
 */
#include "foundation/scene/vector_extensions.h"

namespace foundation {
namespace {

float TurnTowards(const Node& node, Vec2 target, std::optional<Vec2> eye)
{
    // The eye is a world direction, not a position, and stands for where the node faces now, since
    // the turn is added to its present angle.
    return SignedAngle(eye.value_or(Vec2(node.Up())), target - Vec2(node.Position()));
}

/// The exact step of a critically damped spring, stopped at its target.
float SmoothDampAxis(float current, float target, float& velocity, float smoothTime)
{
    constexpr float ShortestSmoothTime = 0.0001f;
    // The lower limit keeps a smooth time of 0 from dividing by zero.
    const float frequency = 2 / std::max(smoothTime, ShortestSmoothTime);
    const float decay = std::exp(-frequency * Time::Delta());
    const float offset = current - target;
    const float drift = (velocity + frequency * offset) * Time::Delta();

    // With offset 10, velocity 0, smooth time 1 and a step of 0.5, frequency is 2, drift 10 and
    // decay about 0.368, so the offset falls to about 7.36.
    float nextOffset = (offset + drift) * decay;
    velocity = (velocity - frequency * drift) * decay;
    // A change of sign means the target was passed.
    if (nextOffset * offset < 0)
        nextOffset = velocity = 0;
    return current - offset + nextOffset;
}

} // namespace

Vec3 VectorExtensions::NearestPointOnAxis(Vec3 axisDirection, Vec3 point, bool isNormalized)
{
    // A direction flagged as normalized must have length 1: (2,0,0) with point (3,4,0) would give
    // (12,0,0) instead of (3,0,0).
    const Vec3 direction = isNormalized ? axisDirection : Normalized(axisDirection);
    return direction * glm::dot(point, direction);
}

Vec3 VectorExtensions::NearestPointOnLine(Vec3 lineDirection, Vec3 point, Vec3 pointOnLine, bool isNormalized)
{
    return pointOnLine + NearestPointOnAxis(lineDirection, point - pointOnLine, isNormalized);
}

Vec3 VectorExtensions::SmoothDampEuler(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime)
{
    for (int axis = 0; axis < Vec3::length(); ++axis)
        target[axis] = current[axis] + DeltaAngle(current[axis], target[axis]);
    return SmoothDamp(current, target, velocity, smoothTime);
}

Vec3 VectorExtensions::SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime)
{
    for (int axis = 0; axis < Vec3::length(); ++axis)
        current[axis] = SmoothDampAxis(current[axis], target[axis], velocity[axis], smoothTime);
    return current;
}

void VectorExtensions::LookAt2D(AnyNode node, Vec2 target, std::optional<Vec2> eye)
{
    constexpr float SmallestTurn = 0.001f;
    // A node that already faces the target keeps its rotation unwritten.
    if (std::abs(TurnTowards(*node, target, eye)) >= SmallestTurn)
        node->SetRotation(FromEuler(GetLookAt2D(node, target, eye)));
}

void VectorExtensions::LookAt2D(AnyNode node, AnyNode target, std::optional<Vec2> eye)
{
    LookAt2D(node, Vec2(target->Position()), eye);
}

Vec3 VectorExtensions::GetLookAt2D(AnyNode node, Vec2 target, std::optional<Vec2> eye)
{
    return ToEuler(node->Rotation()) + Vec3(0, 0, TurnTowards(*node, target, eye));
}

} // namespace foundation
