/*
 * Computes a throw's parabola, the moments at which it crosses a straight landing line, and the
 * points that draw it. The maths is relative to the launch point, which `DrawArc` adds back.
 */
#include "toolkit/slingshot/arc.h"

#include <cmath>

namespace toolkit {

Vec2 Arc::PointAt(float seconds) const
{
    return {Speed * std::cos(Angle) * seconds, Speed * std::sin(Angle) * seconds - Gravity * seconds * seconds / 2};
}

LandingLine LandingLine::Through(Vec2 first, Vec2 second)
{
    if (first.x > second.x)
        std::swap(first, second);
    // Both results are divided by this, so the points must differ in x. (1, 1) and (3, 5) give K =
    // 2 and A = -1.
    const float width = second.x - first.x;
    return {.K = (second.y - first.y) / width, .A = (second.x * first.y - second.y * first.x) / width};
}

std::optional<std::pair<float, float>> LandingLine::Meetings(const Arc& arc) const
{
    // Where y = K x + A meets the arc: G/2 t² + a t + A = 0.
    const float a = arc.Speed * (K * std::cos(arc.Angle) - std::sin(arc.Angle));
    // A throw straight up at speed 10 over a level line at A = -15 has a = -10 and d = 400, so it
    // meets the line at -1 and 3 seconds.
    const float d = a * a - 2 * Arc::Gravity * A;
    if (d <= 0)
        return std::nullopt;
    return std::pair((-a - std::sqrt(d)) / Arc::Gravity, (std::sqrt(d) - a) / Arc::Gravity);
}

void DrawArc(LineRenderer& line, Vec2 launch, const Arc& arc, float seconds, float step, Color color)
{
    line.Points.clear();
    // Without the check on `step`, a step of zero would never reach `seconds`.
    for (int i = 0; step > 0 && static_cast<float>(i) * step < seconds; ++i)
        line.Points.push_back(launch + arc.PointAt(static_cast<float>(i) * step));
    line.StartColor = color;
    line.EndColor = color;
}

} // namespace toolkit
