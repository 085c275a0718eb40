#pragma once

#include "engine/core/enum.h"

namespace content {

/// The animations of characters/octopus that the stories of the sea play.
ENUM(AnimationOctopus, Swim, Idle);

} // namespace content
