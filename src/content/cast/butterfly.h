#pragma once

#include "engine/core/enum.h"

namespace content {

/// The animations of characters/butterfly that stories and games play.
ENUM(AnimationButterfyes, Fly);

} // namespace content
