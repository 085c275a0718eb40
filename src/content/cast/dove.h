#pragma once

#include "engine/core/enum.h"

namespace content {

/// The animations of characters/dove that stories and games play.
ENUM(AnimationDove, Dance, Eat, Eat_Hand, Fly, Fly_Land, Fly_Pirouette, Fly_Sad, No, Sad, Sit, Sit_Coo, Sit_Talk, Tap,
     Tap_Fly);

/// The baby doves': the baby skins of the same drawing.
ENUM(AnimationDoveBaby, Fly, Fly_Land, Ma, Sad, Sit, Sit_Coo, Tap);

} // namespace content
