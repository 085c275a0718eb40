#include "templates/labyrinth/path_finder.h"

#include "toolkit/heap.h"

namespace templates {
namespace {

int CostBetween(const RoutePoint* one, const RoutePoint* other)
{
    const Int2 blocks = glm::abs(one->WorldPosition() - other->WorldPosition());
    return blocks.x + blocks.y;
}

std::vector<RoutePoint*> RetracePath(RoutePoint* end)
{
    std::vector<RoutePoint*> path;
    for (RoutePoint* point = end; point; point = point->Parent)
        path.push_back(point);
    std::ranges::reverse(path);
    return path;
}

} // namespace

int RoutePoint::CompareTo(const RoutePoint& other) const
{
    return FCost() != other.FCost() ? other.FCost() - FCost() : other.HCost - HCost;
}

RoutePoint* RoutePoint::GetNeighborPoint(const std::function<bool(const RoutePoint*)>& predicate) const
{
    const auto found = std::ranges::find_if(_neighborPoints, predicate);
    return found != _neighborPoints.end() ? *found : nullptr;
}

void RoutePoint::RemoveNeighbor(const RoutePoint* point)
{
    if (const auto found = std::ranges::find(_neighborPoints, point); found != _neighborPoints.end())
        _neighborPoints.erase(found);
}

RoutePoint* PathFinder::NearestTo(Vec2 position) const
{
    return std::ranges::min(_availableRoutePoints, {},
                            [&](const RoutePoint* point) { return glm::distance(point->WorldPosition(), position); });
}

std::vector<RoutePoint*> PathFinder::FindPath(Vec2 startPos, Vec2 targetPos) const
{
    RoutePoint* start = NearestTo(startPos);
    const RoutePoint* end = NearestTo(targetPos);
    start->GCost = 0;
    start->Parent = nullptr;

    toolkit::Heap<RoutePoint> open(static_cast<int>(_availableRoutePoints.size()));
    std::set<const RoutePoint*> closed;
    open.Add(start);
    while (open.Count() > 0) {
        RoutePoint* current = open.RemoveFirst();
        if (current == end)
            return RetracePath(current);
        closed.insert(current);

        for (RoutePoint* neighbor : current->NeighborPoints()) {
            const int cost = current->GCost + CostBetween(current, neighbor);
            const bool isOpen = open.Contains(neighbor);
            if (closed.contains(neighbor) || (isOpen && cost >= neighbor->GCost))
                continue;
            neighbor->GCost = cost;
            neighbor->HCost = CostBetween(neighbor, end);
            neighbor->Parent = current;
            if (isOpen)
                open.UpdateItem(neighbor);
            else
                open.Add(neighbor);
        }
    }
    return {};
}

REGISTER_TYPE(RoutePoint);
REGISTER_TYPE(PathFinder);

} // namespace templates
