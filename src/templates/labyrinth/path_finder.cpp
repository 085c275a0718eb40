/*
 * Answers neighbour queries on the maze's points and turns two positions into a route. FindPath
 * first snaps both positions to listed points, then searches the links between them, weighing each
 * link with CostBetween.
 */
#include "templates/labyrinth/path_finder.h"

namespace templates {
namespace {

int CostBetween(const RoutePoint* one, const RoutePoint* other)
{
    // Each axis loses its fraction before the sum: an offset of (2.7, -1.2) costs 2 + 1 = 3.
    const Int2 blocks = glm::abs(one->WorldPosition() - other->WorldPosition());
    return blocks.x + blocks.y;
}

} // namespace

RoutePoint* RoutePoint::GetNeighborPoint(const std::function<bool(const RoutePoint*)>& predicate) const
{
    const auto found = std::ranges::find_if(_neighborPoints, predicate);
    return found != _neighborPoints.end() ? *found : nullptr;
}

void RoutePoint::RemoveNeighbor(const RoutePoint* point)
{
    // Takes out one entry at most, and does nothing when the point is absent.
    if (const auto found = std::ranges::find(_neighborPoints, point); found != _neighborPoints.end())
        _neighborPoints.erase(found);
}

RoutePoint* PathFinder::NearestTo(Vec2 position) const
{
    // The list must not be empty; of equally near points the first listed wins.
    return std::ranges::min(_availableRoutePoints, {},
                            [&](const RoutePoint* point) { return glm::distance(point->WorldPosition(), position); });
}

std::vector<RoutePoint*> PathFinder::FindPath(Vec2 startPos, Vec2 targetPos) const
{
    return toolkit::SearchPath(NearestTo(startPos), NearestTo(targetPos),
                               static_cast<int>(_availableRoutePoints.size()), std::mem_fn(&RoutePoint::NeighborPoints),
                               CostBetween);
}

REGISTER_TYPE(RoutePoint);
REGISTER_TYPE(PathFinder);

} // namespace templates
