#pragma once

#include "engine/core/enum.h"

namespace content {

/// The animations of characters/boat that stories and games play.
ENUM(AnimationBoat, Idle, Boat_Down, Swim, Swim_Parus, Paddle);

} // namespace content
