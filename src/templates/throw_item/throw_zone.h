#pragma once

#include "engine/core/math.h"
#include "toolkit/slingshot/arc.h"

namespace templates {

using namespace engine;

/// A flight from the thrower.
using ThrowArc = toolkit::Arc;

/// The stretch on which a throw must land, relative to the thrower.
class ThrowZone {
public:
    ThrowZone() = default;
    /// In the world. Throws for an upright zone.
    ThrowZone(Vec2 startZonePoint, Vec2 endZonePoint, Vec2 throwPoint);

    /// The end with the smaller x.
    Vec2 Start() const { return _start; }
    /// The angle that a child's throw is blended towards, in radians.
    float EtalonAngle() const;
    /// Whether the finger, this far from the thrower, pulls away from the zone.
    bool IsRightPull(Vec2 pull) const;
    /// Nothing unless the arc comes down in the zone, and has not passed through it on the way up.
    std::optional<float> LandingTime(const ThrowArc& arc) const;

private:
    Vec2 _start{0};
    Vec2 _end{0};
    toolkit::LandingLine _line;
};

} // namespace templates
