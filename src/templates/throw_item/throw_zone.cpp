/*
 * Keeps the landing stretch relative to the thrower, its ends ordered by x, and judges pulls and
 * arcs against it. The range test in `LandingTime` relies on that order.
 */
#include "templates/throw_item/throw_zone.h"

#include <stdexcept>

namespace templates {

ThrowZone::ThrowZone(Vec2 startZonePoint, Vec2 endZonePoint, Vec2 throwPoint)
    : _start(startZonePoint - throwPoint), _end(endZonePoint - throwPoint)
{
    if (Approximately(_start.x, _end.x))
        throw std::invalid_argument("nothing can land on an upright throw zone");
    if (_start.x > _end.x)
        std::swap(_start, _end);
    _line = toolkit::LandingLine::Through(_start, _end);
}

float ThrowZone::EtalonAngle() const
{
    const float width = _end.x - _start.x;
    const bool isToTheRight = _start.x + _end.x >= 0;
    // The divisor is never zero: as start.x is below end.x, a sum of at least 0 means end.x is
    // above 0, and a negative sum means start.x is below 0.
    const float x = isToTheRight ? _start.x * width / _end.x : _end.x * width / std::abs(_start.x);
    return std::atan2(_line.K * x + _line.A, x);
}

bool ThrowZone::IsRightPull(Vec2 pull) const
{
    // The sum of the ends points to the middle of the zone, so sideways pulls pass too.
    return pull != Vec2(0) && glm::dot(_start + _end, pull) <= 0;
}

std::optional<float> ThrowZone::LandingTime(const ThrowArc& arc) const
{
    const auto meetings = _line.Meetings(arc);
    if (!meetings)
        return std::nullopt;
    const auto isInZone = [&](float time) {
        const float x = arc.PointAt(time).x;
        return x >= _start.x && x <= _end.x;
    };
    const auto [rising, landing] = *meetings;
    if (landing > 0 && isInZone(landing) && !isInZone(rising))
        return landing;
    return std::nullopt;
}

} // namespace templates
