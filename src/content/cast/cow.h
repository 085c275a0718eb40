#pragma once

#include "engine/core/enum.h"

namespace content {

/// The animations of characters/cow, and of characters/calf, that stories and games play.
ENUM(AnimationCow, Dance = 0, Eat = 1, Idle = 2, Idle_Moo = 3, Idle_Talk = 4, Happy = 5, No = 6, Sad = 7, Sleep = 8,
     Tap = 9, Walk = 10, Yes = 11);

} // namespace content
