#pragma once

#include "engine/scene/component.h"

#include <optional>

namespace foundation {

using namespace engine;

/// What glm and `Feature` leave to be done with vectors. Angles are in degrees, counter-clockwise.
struct VectorExtensions {
    template <class Vector>
    static Vector WithX(Vector vector, float x)
    {
        vector.x = x;
        return vector;
    }

    template <class Vector>
    static Vector WithY(Vector vector, float y)
    {
        vector.y = y;
        return vector;
    }

    template <class Vector>
    static float SqrDistance(Vector a, Vector b)
    {
        return glm::dot(b - a, b - a);
    }

    /// The foot of `point` on a line through the origin. `isNormalized` promises a direction of length 1.
    static Vec3 NearestPointOnAxis(Vec3 axisDirection, Vec3 point, bool isNormalized = false);
    static Vec3 NearestPointOnLine(Vec3 lineDirection, Vec3 point, Vec3 pointOnLine, bool isNormalized = false);

    /// One frame of a spring that takes each angle the short way to its target in about `smoothTime` seconds.
    static Vec3 SmoothDampEuler(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime);
    /// The same for a point.
    static Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime);

    /// Turns the node about z until `eye`, by default its own up, points at the target.
    static void LookAt2D(AnyNode node, Vec2 target, std::optional<Vec2> eye = {});
    static void LookAt2D(AnyNode node, AnyNode target, std::optional<Vec2> eye = {});
    /// The Euler angles that `LookAt2D` would give the node.
    static Vec3 GetLookAt2D(AnyNode node, Vec2 target, std::optional<Vec2> eye = {});
};

} // namespace foundation
