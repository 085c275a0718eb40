#pragma once

#include "engine/core/enum.h"

namespace content {

/// The animations of characters/bee that stories and games play.
ENUM(AnimationBee, Dance_Circle, Dance_Happy, Dance_Sad, Dance_Wonder, Drop_hohey, Finish_Fly, Fly_Circle, Fly_Out,
     Idle_Fly, Sad, Sit_and_Buzzing, Sit_on_Flower, Start_Fly, Tap_Fly, Tap_Sit);

} // namespace content
