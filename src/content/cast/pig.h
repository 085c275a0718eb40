#pragma once

#include "engine/core/enum.h"

namespace content {

/// The animations of characters/pig that stories and games play.
ENUM(AnimationPigPink, Happy_Jump, Idle, Idle_Grunts, Idle_Sad, Idle_Talk, No, Rest, Rest_Grunts, Tap, Walk);

/// Those of characters/piglet.
ENUM(AnimationPiglets, Idle, Idle_Mud, Jump, Lying_Mud, Rest_Grunts, RubsOnMumps, Walk);

} // namespace content
