#pragma once

#include "engine/core/enum.h"

namespace content {

/// The animations of characters/crab that the stories of the sea play, in any of its six shells.
ENUM(AnimationCrab, Claws_Combo, Clicks_Claw, Clicks_Claw_Claw, Clicks_Claw_Pupils, Idle, Idle_Flag, Sand_King, Walk,
     Jump);

} // namespace content
