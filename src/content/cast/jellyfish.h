#pragma once

#include "engine/core/enum.h"

namespace content {

/// The animations of characters/jellyfish that the stories and games of the sea play.
ENUM(AnimationJellyfish, Cold, Cold_Talk, Swim, Swim2, Tap);

} // namespace content
