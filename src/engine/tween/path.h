#pragma once

#include "engine/tween/tweens.h"

#include <span>
#include <vector>

namespace engine {

/// A line through way-points, measured so that it can be walked at constant speed.
class MeasuredPath {
public:
    MeasuredPath() = default;
    /// Needs at least one way-point; they may repeat.
    MeasuredPath(std::span<const Vec3> waypoints, PathShape shape);

    /// `share` of the whole length, clamped to 0 to 1.
    Vec3 PointAt(float share) const;
    /// The last way-point at or before that share.
    int WaypointAt(float share) const;

private:
    struct Sample {
        Vec3 Point;
        float Distance;
    };

    void Add(Vec3 point);
    std::size_t SampleAt(float share) const;

    std::vector<Sample> _samples;
    int _samplesPerSegment = 1;
};

} // namespace engine
