#pragma once

#include "engine/core/enum.h"

namespace content {

/// The animations of characters/raccoon that stories and games play.
ENUM(AnimationRacoon, Eat, Facepalm, Happy, Idle, Sit, Tap, Walk, Wave_Hand);

} // namespace content
