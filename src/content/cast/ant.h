#pragma once

#include "engine/core/enum.h"

namespace content {

/// The animations of characters/ant that stories and games play.
ENUM(AnimationAnt, Idle, Idle_Talk, Talk, Walk, Walk_Talk, Run, Carry, Carry_Leaf, Hold, Feel, Eat, Jump, Take_Off, Fly,
     Land, Happy, Sad, Sleep, Tap);

} // namespace content
