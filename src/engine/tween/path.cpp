/*
 * Turns way-points into a list of samples with their distance from the start, then finds points by
 * distance rather than by curve parameter. Between samples it goes straight.
 */
#include "engine/tween/path.h"

#include <algorithm>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

namespace engine {

MeasuredPath::MeasuredPath(std::span<const Vec3> waypoints, PathShape shape)
{
    constexpr int samplesPerCurve = 10;
    _samplesPerSegment = shape == PathShape::CatmullRom ? samplesPerCurve : 1;

    _samples.push_back({waypoints.front(), 0});
    for (std::size_t i = 1; i < waypoints.size(); ++i) {
        const Vec3 from = waypoints[i - 1];
        const Vec3 to = waypoints[i];
        // Beyond its ends the line is thought to go straight on.
        const Vec3 before = i >= 2 ? waypoints[i - 2] : from + (from - to);
        const Vec3 after = i + 1 < waypoints.size() ? waypoints[i + 1] : to + (to - from);
        for (int step = 1; step < _samplesPerSegment; ++step)
            Add(from == to ? to : glm::catmullRom(before, from, to, after, static_cast<float>(step) / samplesPerCurve));
        Add(to);
    }
}

void MeasuredPath::Add(Vec3 point)
{
    const Sample last = _samples.back();
    _samples.push_back({point, last.Distance + glm::distance(last.Point, point)});
}

std::size_t MeasuredPath::SampleAt(float share) const
{
    const float distance = std::max(0.0f, share) * _samples.back().Distance;
    // Searching past equal distances lands on the last of several repeated points. The next sample
    // is then strictly farther, so PointAt does not divide by zero. A path without length gives
    // its last sample.
    return std::ranges::upper_bound(_samples, distance, {}, &Sample::Distance) - _samples.begin() - 1;
}

Vec3 MeasuredPath::PointAt(float share) const
{
    const std::size_t index = SampleAt(share);
    if (index + 1 == _samples.size())
        return _samples.back().Point;
    const Sample& from = _samples[index];
    const Sample& to = _samples[index + 1];
    const float beyond = std::max(0.0f, share) * _samples.back().Distance - from.Distance;
    return glm::mix(from.Point, to.Point, beyond / (to.Distance - from.Distance));
}

int MeasuredPath::WaypointAt(float share) const
{
    // Way-points sit at multiples of the segment's sample count: with 10 per segment, sample 27
    // lies after way-point 2.
    return static_cast<int>(SampleAt(share)) / _samplesPerSegment;
}

} // namespace engine
