#pragma once

#include "engine/core/enum.h"

namespace content {

/// The animations of characters/bus that stories and games play. Its wheels are turned by a `WheelRoller`.
ENUM(AnimationBus, Drive_Bus_3, Drive_Bus_1_2, Idle, Tap_Bus_3, Tap_Bus_1_2);

} // namespace content
