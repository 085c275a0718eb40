#pragma once

#include "engine/core/enum.h"

namespace content {

/// The animations of characters/motorcycle that stories and games play. Its wheels are turned by a `WheelRoller`.
ENUM(AnimationMoto, Drive, Idle_Moto, Stop, Wheel, Start);

} // namespace content
