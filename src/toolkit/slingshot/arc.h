#pragma once

#include "engine/core/math.h"
#include "engine/render/line_renderer.h"

#include <optional>
#include <utility>

namespace toolkit {

using namespace engine;

/// A throw's flight from its launch point under gravity: a speed, and an angle in radians from +x.
struct Arc {
    static constexpr float Gravity = 10;

    float Speed = 0;
    float Angle = 0;

    /// From the launch point.
    Vec2 PointAt(float seconds) const;
};

/// The line y = K x + A on which a throw lands, relative to the launch point.
struct LandingLine {
    float K = 0;
    float A = 0;

    /// Through two points that differ in x, in either order.
    static LandingLine Through(Vec2 first, Vec2 second);
    /// The two moments at which the arc meets the line, the earlier first (it may lie before the launch); none where
    /// the arc never reaches the line or only touches it.
    std::optional<std::pair<float, float>> Meetings(const Arc& arc) const;
};

/// Lays an arc into a line, from `launch`, a point every `step` seconds before `seconds`, all in one colour. The line's
/// points keep their room from one call to the next.
void DrawArc(LineRenderer& line, Vec2 launch, const Arc& arc, float seconds, float step, Color color);

} // namespace toolkit
