#pragma once

#include "engine/core/enum.h"

namespace content {

/// The animations of characters/donkey that stories and games play.
ENUM(AnimationDonkey, Dance = 0, Eat = 1, Idle = 2, Jump = 3, No = 4, Sad = 5, Talk = 6, Tap = 7, Walk = 8);

} // namespace content
