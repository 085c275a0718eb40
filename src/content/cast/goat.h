#pragma once

#include "engine/core/enum.h"

namespace content {

/// The animations of characters/goat that stories and games play.
ENUM(AnimationGoat, Dance = 0, Eat = 1, Idle = 2, Jump = 3, No = 4, Run = 5, Sad = 6, Talk = 7, TalkWinks = 8, Tap = 9,
     Walk = 10, Sleep = 11, Lie = 12);

/// The animations of characters/goatling.
ENUM(AnimationGoatling, EatDown = 0, EatIdle = 1, Fight = 2, Idle = 3, Jump = 4, Run = 5, Sad = 6, Talk = 7, Tap = 8,
     Walk = 9);

} // namespace content
