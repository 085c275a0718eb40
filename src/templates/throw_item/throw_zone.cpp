#include "templates/throw_item/throw_zone.h"

#include <stdexcept>

namespace templates {

Vec2 ThrowArc::PointAt(float time) const
{
    return {Speed * std::cos(Angle) * time, Speed * std::sin(Angle) * time - G * time * time / 2};
}

ThrowZone::ThrowZone(Vec2 startZonePoint, Vec2 endZonePoint, Vec2 throwPoint)
    : _start(startZonePoint - throwPoint), _end(endZonePoint - throwPoint)
{
    if (Approximately(_start.x, _end.x))
        throw std::invalid_argument("nothing can land on an upright throw zone");
    if (_start.x > _end.x)
        std::swap(_start, _end);
    const float width = _end.x - _start.x;
    _line = {.K = (_end.y - _start.y) / width, .A = (_end.x * _start.y - _end.y * _start.x) / width};
}

float ThrowZone::EtalonAngle() const
{
    const float width = _end.x - _start.x;
    const bool isToTheRight = _start.x + _end.x >= 0;
    const float x = isToTheRight ? _start.x * width / _end.x : _end.x * width / std::abs(_start.x);
    return std::atan2(_line.K * x + _line.A, x);
}

bool ThrowZone::IsRightPull(Vec2 pull) const
{
    return pull != Vec2(0) && glm::dot(_start + _end, pull) <= 0;
}

std::optional<float> ThrowZone::LandingTime(const ThrowArc& arc) const
{
    const float a = arc.Speed * (_line.K * std::cos(arc.Angle) - std::sin(arc.Angle));
    const float discriminant = a * a - 2 * ThrowArc::G * _line.A;
    if (discriminant <= 0)
        return std::nullopt;

    const auto isInZone = [&](float time) {
        const float x = arc.PointAt(time).x;
        return x >= _start.x && x <= _end.x;
    };
    const float rising = (-a - std::sqrt(discriminant)) / ThrowArc::G;
    const float landing = (-a + std::sqrt(discriminant)) / ThrowArc::G;
    if (landing > 0 && isInZone(landing) && !isInZone(rising))
        return landing;
    return std::nullopt;
}

} // namespace templates
