#pragma once

#include "engine/core/enum.h"

namespace content {

/// The animations of characters/locomotive that stories and games play. Its wheels are turned by a `WheelRoller`.
ENUM(AnimationTrain, Drive, Idle, Tap);

} // namespace content
