#pragma once

#include "engine/core/enum.h"

namespace content {

/// The animations of characters/santa that stories and games play.
ENUM(AnimationSanta, Idle, Talk, Jump, Sit_Present, Sit_Take_Present, Sit_Throw_Present);

/// Santa's reindeer: characters/deer in the skin `Reindeer`.
ENUM(AnimationChristmasFawn, Idle, Fly, Fly_Tap);

} // namespace content
