/*
 * Answers whether flat shapes hold a point, overlap or lie in the way of a ray. Polygons are
 * worked out edge by edge. A circle passes through the same helpers as a single corner, whose one
 * edge has no length, and its radius is added to the reach. Only the ray needs a separate
 * calculation for circles.
 */
#include "engine/collision/flat_shape.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Lets a point on an edge count as inside in spite of rounding.
constexpr float EdgeTolerance = 1e-5f;

struct ShapeEdge {
    Vec2 From;
    Vec2 To;
};

ShapeEdge EdgeOf(const FlatShape& shape, std::size_t index)
{
    // The last corner joins up with the first; a single corner joins itself.
    return {shape.Corners[index], shape.Corners[(index + 1) % shape.Corners.size()]};
}

float PerpDot(Vec2 a, Vec2 b)
{
    return a.x * b.y - a.y * b.x;
}

float DistanceToEdge(Vec2 point, ShapeEdge edge)
{
    const Vec2 along = edge.To - edge.From;
    const float lengthSquared = glm::dot(along, along);
    // An edge without length would divide by zero, so its start is measured instead.
    const float share = lengthSquared > 0 ? glm::dot(point - edge.From, along) / lengthSquared : 0;
    return glm::distance(point, edge.From + along * std::clamp(share, 0.0f, 1.0f));
}

/// In lengths of `direction`.
std::optional<float> RayMeetsEdge(Vec2 origin, Vec2 direction, ShapeEdge edge)
{
    const Vec2 along = edge.To - edge.From;
    const float crossing = PerpDot(direction, along);
    if (crossing == 0)
        return std::nullopt;
    // Solves origin + distance * direction = From + share * along; a share from 0 to 1 lies on the
    // edge. Parallel lines were turned away above, as they would divide by zero.
    const float distance = PerpDot(edge.From - origin, along) / crossing;
    const float share = PerpDot(edge.From - origin, direction) / crossing;
    return distance >= 0 && share >= 0 && share <= 1 ? std::optional(distance) : std::nullopt;
}

std::optional<float> RayMeetsOutline(Vec2 origin, Vec2 direction, const FlatShape& polygon)
{
    std::optional<float> nearest;
    for (std::size_t i = 0; i < polygon.Corners.size(); ++i) {
        const std::optional<float> distance = RayMeetsEdge(origin, direction, EdgeOf(polygon, i));
        if (distance && (!nearest || distance < nearest))
            nearest = distance;
    }
    return nearest;
}

bool IsWithinReach(const FlatShape& shape, Vec2 point, float reach)
{
    bool isInside = false;
    for (std::size_t i = 0; i < shape.Corners.size(); ++i) {
        const ShapeEdge edge = EdgeOf(shape, i);
        if (DistanceToEdge(point, edge) <= shape.Radius + reach + EdgeTolerance)
            return true;
        // Inside is where an odd number of edges pass to the right.
        const bool rises = edge.To.y > point.y;
        // An edge counts if just one of its ends is above the point, so a corner shared by two
        // edges is not counted twice. In the square (0,0), (2,0), (2,2), (0,2), the point (1,1)
        // has only the edge at x = 2 to its right: one crossing, so it is inside.
        if (rises != (edge.From.y > point.y) && rises == (PerpDot(edge.To - edge.From, point - edge.From) > 0))
            isInside = !isInside;
    }
    return isInside;
}

bool HasCornerIn(const FlatShape& shape, const FlatShape& other)
{
    // The reach adds up both radii: circles of radius 1 and 2 meet up to 3 apart.
    return std::ranges::any_of(shape.Corners, [&](Vec2 corner) { return IsWithinReach(other, corner, shape.Radius); });
}

} // namespace

Rect FlatShape::Bounds() const
{
    if (Corners.empty())
        return {};
    Rect bounds = Rect::Around(Corners.front(), Vec2(2 * Radius));
    for (const Vec2& corner : Corners)
        bounds = bounds.Including(corner);
    return bounds;
}

bool FlatShape::Contains(Vec2 point) const
{
    return IsWithinReach(*this, point, 0);
}

bool FlatShape::Overlaps(const FlatShape& other) const
{
    if (!Bounds().Overlaps(other.Bounds()))
        return false;
    if (HasCornerIn(*this, other) || HasCornerIn(other, *this))
        return true;
    // Polygons can cross with no corner of either inside the other, as two bars laid in a plus do.
    for (std::size_t i = 0; i < Corners.size(); ++i) {
        const ShapeEdge edge = EdgeOf(*this, i);
        const std::optional<float> share = RayMeetsOutline(edge.From, edge.To - edge.From, other);
        if (share && *share <= 1)
            return true;
    }
    return false;
}

std::optional<float> FlatShape::DistanceAlong(Vec2 origin, Vec2 direction) const
{
    if (Contains(origin))
        return 0.0f;
    if (Corners.size() != 1)
        return RayMeetsOutline(origin, direction, *this);

    // With a unit direction, `ahead` is the way to the point nearest the centre and `aside` how
    // far the ray misses it. From (0,0) along (1,0) to a circle of radius 5 at (5,3), they are 5
    // and 3, and the ray meets it at 5 - 4 = 1.
    const Vec2 toCentre = Corners.front() - origin;
    const float ahead = glm::dot(toCentre, direction);
    const float aside = PerpDot(direction, toCentre);
    if (ahead <= 0 || std::abs(aside) > Radius)
        return std::nullopt;
    return ahead - std::sqrt(Radius * Radius - aside * aside);
}

} // namespace engine
