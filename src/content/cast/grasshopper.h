#pragma once

#include "engine/core/enum.h"

namespace content {

/// The animations of characters/grasshopper that stories and games play. `Jump_2` winds up for half a second and then
/// sails for a second and a half, so that a game can carry it along its way while it is in the air.
ENUM(AnimationGrasshoper, Dance, Exted_Legs, Happy, Idle, Jump, Jump_2, Legs_Jump, Ready_Jump, Sad, Sad_Jump, Salto,
     Tap);

/// The grasshopper as a dancer among other animals: the same rig.
ENUM(AnimationGrasshopper, Dance);

} // namespace content
