#pragma once

#include "engine/core/enum.h"

namespace content {

/// The animations of characters/whale that the stories and games of the sea play.
ENUM(AnimationWhale, Swim, Tail, Tap, Wave);

} // namespace content
