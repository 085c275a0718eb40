#pragma once

#include "engine/core/enum.h"

namespace content {

/// The crocodile from the side (characters/crocodile).
ENUM(AnimationCrocodile_Main, Idle = 0, Open_jaws = 1, Tap = 2, Dance = 3);

/// Its head close up, the mouth open for the toothbrush (episodes/crocodile/head).
ENUM(AnimationCrocodile_Head, Close_mouth = 0, Idle = 1, Open_mouth = 2, Sad_Open_mouth = 3, Sit_Open_mouth = 4,
     Sit_Open_mouth_hand = 5, Tap = 6);

/// A crocodile seen from above, on the riverbank (episodes/crocodile/top).
ENUM(AnimationCrocodile_Top, Idle = 0, Tap = 1, Walk = 2);

/// The palm that Tumo jumps into (episodes/crocodile/palm).
ENUM(AnimationPalm, Incline = 0, Shot = 1, Top = 2, Idle = 3);

} // namespace content
