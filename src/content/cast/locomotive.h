#pragma once

#include "engine/core/enum.h"

namespace content {

/// The animations of characters/locomotive, and of the carriages it pulls (characters/carriage), that stories and
/// games play. Their wheels are turned by a `WheelRoller`.
ENUM(AnimationTrain, Drive, Idle, Tap);

} // namespace content
