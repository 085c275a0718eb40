#pragma once

#include "engine/core/enum.h"

namespace content {

/// The animations of characters/plane that stories and games play. Its wheels are turned by a `WheelRoller`.
ENUM(AnimationPlane, Drive, Fly, Idle);

} // namespace content
