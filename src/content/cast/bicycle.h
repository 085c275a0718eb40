#pragma once

#include "engine/core/enum.h"

namespace content {

/// The animations of characters/bicycle that stories and games play. Its wheels and pedals are turned by a
/// `WheelRoller`.
ENUM(AnimationBike, Drive, Idle, Tap);

} // namespace content
