#pragma once

#include "engine/core/enum.h"

namespace content {

/// The animations of characters/panda that stories and games play by name; scenes name the rest (the waiting and
/// tap reactions, what a panda does when counted or fed).
ENUM(AnimationPanda, Idle, Idle_Talk, Walk, Sit, Sit_Talk, Sit_Tap, Sit_Wave, Sit_No, Tap, Eat_Bamboo, Flying,
     Good_Landing, After_Good_Landing, Padaet, After_Bad_Landing, Sleep, Happy, Sad);

/// Those of a panda's paw, seen close up: a finger moved at a time, the whole paw, and a wave that asks for a tap.
ENUM(AnimationPanda_Paw, Idle = 0, Tap_1 = 1, Tap_2 = 2, Tap_3 = 3, Tap_4 = 4, Tap_5 = 5, Tap_6 = 6, Tap_7 = 7,
     Waiting = 8);

} // namespace content
