/*
 * Holds one lane's tap zone and obstacles, and tells whether an obstacle there blocks the runner.
 */
#include "templates/running/running_game_track.h"

#include "templates/running/lanes.h"

namespace templates {

void RunningGameTrack::InitializeTrack()
{
    const float centre = Position().y - _verticalOffset;
    // A line at y 1 with offset 0.5 and height 2 gives a zone from -0.5 to 1.5. Until this has
    // run, both bounds are 0 and no tap falls inside.
    MinTrackY = centre - _height / 2;
    MaxTrackY = centre + _height / 2;
}

void RunningGameTrack::AddObstacleToTrack(RunningGameObstacle* obstacle)
{
    if (obstacle)
        _trackObstacles.push_back(obstacle);
}

bool RunningGameTrack::HasObstacle(const RunningGameObstacle* obstacle) const
{
    return std::ranges::count(_trackObstacles, obstacle) > 0;
}

bool RunningGameTrack::HasObstacleInDistance(Vec3 runnerPosition, float stopDistance, float distanceToCheck) const
{
    const lanes::Clearance clearance{.Around = stopDistance, .Ahead = distanceToCheck};
    return std::ranges::any_of(_trackObstacles, [&](const RunningGameObstacle* obstacle) {
        const float ahead = GetDistanceToRunner(runnerPosition, obstacle->GetNode()->Position());
        // The clearances are in units of the lane's scale.
        return clearance.IsBlockedBy(ahead / _scaleFactor);
    });
}

} // namespace templates
