#pragma once

#include "engine/core/enum.h"

namespace content {

/// The animations of characters/prawn that the stories of the sea play.
ENUM(AnimationPrawn, Grow, Happy, Happy_Sad, Idle, Neft, Stirs, Swim, Tap);

} // namespace content
