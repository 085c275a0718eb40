#pragma once

#include "engine/core/enum.h"

namespace content {

/// The animations of characters/snail that stories and games play.
ENUM(AnimationSnail, In, In_Idle, Out, Sit, Sit_Eyes, Tap);

} // namespace content
