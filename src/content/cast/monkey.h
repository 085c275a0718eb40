#pragma once

#include "engine/core/enum.h"

namespace content {

/// The animations of characters/monkey that stories and games play. Games keep them by name.
ENUM(AnimationMonkey, Closes_ears, Dance, Dance_1, Dance_2, Dance_3, Dance_4, Dance_5, Falls, Idle, Idle_On_Liana,
     Idle_Stay, Idle_Stay_Banana, Idle_Stay_Lily, Jump, Jump_Down, Jump_off_Liana, Run, Run_With_Banana, Sit, Sit_Happy,
     Sit_Sad, Tap, Walk, Puts_banana_on_head, Puts_banana_on_head_reverse, Puts_lily_on_head,
     Puts_lily_on_head_reverse);

} // namespace content
