#pragma once

#include "templates/running/running_objects.h"

namespace templates {

/// A lane, and the obstacles that are on it.
class RunningGameTrack {
public:
    // The tap zone, without its edges.
    float MinTrackY = 0;
    float MaxTrackY = 0;

    float ScaleFactor() const { return _scaleFactor; }
    int TrackSoringOrder() const { return _trackSoringOrder; }
    Vec3 Position() const { return _trackOrigin->Position(); }

    void InitializeTrack();
    void AddObstacleToTrack(RunningGameObstacle* obstacle);
    void RemoveObstacleFromTrack(RunningGameObstacle* obstacle) { std::erase(_trackObstacles, obstacle); }
    bool HasObstacle(const RunningGameObstacle* obstacle) const;
    static float GetDistanceToRunner(Vec3 runner, Vec3 obstacle) { return obstacle.x - runner.x; }
    bool HasObstacleInDistance(Vec3 runnerPosition, float stopDistance, float distanceToCheck) const;

private:
    /// Of the tap zone, whose centre lies `_verticalOffset` below the lane's line.
    float _height = 0;
    float _verticalOffset = 0;
    float _scaleFactor = 1;
    int _trackSoringOrder = 0;
    Node* _trackOrigin = nullptr;
    std::vector<RunningGameObstacle*> _trackObstacles;

    RECORD_FIELDS(_height, _verticalOffset, _scaleFactor, _trackSoringOrder, Required(_trackOrigin))
};

} // namespace templates
