#pragma once

#include "engine/core/enum.h"

namespace content {

/// The animations of characters/bat that stories and games play.
ENUM(AnimationBat, Dance, Eat, Fly, Fly_Eye, No, Sit, Sit_Sleep, Sit_Talk, Tap);

} // namespace content
