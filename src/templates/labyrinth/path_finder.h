#pragma once

#include "engine/scene/component.h"
#include "toolkit/path_search.h"

namespace templates {

using namespace engine;

/// A crossing, corner or end of a maze. A corridor that goes both ways is listed at both its ends.
class RoutePoint : public Component, public toolkit::PathNode<RoutePoint> {
public:
    RoutePoint() { SkipFrameHooks(); }

    Vec2 WorldPosition() const { return GetNode()->Position(); }
    const std::vector<RoutePoint*>& NeighborPoints() const { return _neighborPoints; }
    /// The first that fits, or null.
    RoutePoint* GetNeighborPoint(const std::function<bool(const RoutePoint*)>& predicate) const;
    void AddNeighbor(RoutePoint* point) { _neighborPoints.push_back(point); }
    void RemoveNeighbor(const RoutePoint* point);

private:
    std::vector<RoutePoint*> _neighborPoints;

    FIELDS(Component, _neighborPoints)
};

class PathFinder : public Component {
public:
    /// The shortest way between the points that are nearest to the two places, with both; empty when there is none.
    std::vector<RoutePoint*> FindPath(Vec2 startPos, Vec2 targetPos) const;

private:
    RoutePoint* NearestTo(Vec2 position) const;

    /// With the runner among them, the hint starts on the runner.
    std::vector<RoutePoint*> _availableRoutePoints;

    FIELDS(Component, Required(_availableRoutePoints))
};

} // namespace templates
