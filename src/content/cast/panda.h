#pragma once

#include "engine/core/enum.h"

namespace content {

/// The animations of characters/panda that stories and games play by name; scenes name the rest (the waiting and
/// tap reactions, what a panda does when counted or fed).
ENUM(AnimationPanda, Idle, Idle_Talk, Walk, Sit, Sit_Talk, Sit_Tap, Sit_Wave, Sit_No, Tap, Eat_Bamboo, Flying,
     Good_Landing, After_Good_Landing, Padaet, After_Bad_Landing, Sleep, Happy, Sad);

} // namespace content
