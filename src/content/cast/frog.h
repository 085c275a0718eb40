#pragma once

#include "engine/core/enum.h"

namespace content {

/// The animations of characters/frog that stories and games play.
ENUM(AnimationFrog, Jump, Croaks, Idle, Tap, Sad, Swim, Idle_Swim, Jump_Up, Dance);

} // namespace content
