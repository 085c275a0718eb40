#pragma once

#include "engine/core/math.h"

#include <optional>
#include <vector>

namespace engine {

/// A polygon, which need not be convex, or a circle: one corner with a radius. Without corners it touches nothing.
struct FlatShape {
    std::vector<Vec2> Corners;
    float Radius = 0;

    Rect Bounds() const;
    /// The edge counts as inside.
    bool Contains(Vec2 point) const;
    bool Overlaps(const FlatShape& other) const;
    /// How far a ray of unit `direction` goes before it meets the shape: 0 from inside.
    std::optional<float> DistanceAlong(Vec2 origin, Vec2 direction) const;
};

} // namespace engine
