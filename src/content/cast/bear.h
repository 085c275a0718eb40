#pragma once

#include "engine/core/enum.h"

namespace content {

/// The animations of characters/bear that stories and games play: the brown mother bear.
ENUM(AnimationBear, Idle = 0, Standing_Legs = 1, Walking_Hind_Legs = 2, Growling = 3, Idle_Log = 4, Idle_Tap = 5,
     Sad = 6, Tap = 7, Walk = 8, Waving_Paw = 9, Growling_Steps = 10, Dance = 11);

/// Those of the cubs, characters/bear in its skins `Cub_Big`, `Cub_Middle` and `Cub_Little`.
ENUM(AnimationBearCub, Walk = 0, Idle = 1, Sad = 2, Eat = 3, Talk = 4, No = 5, Jump_Up = 6, Jump_Down = 7);

/// The little cub's own.
ENUM(AnimationBearCubLittle, Idle_No_Shadow = 0, Toch_Head = 1);

/// The middle cub's own.
ENUM(AnimationBearCubMiddle, Jump_Up = 0, Idle_No_Shadow = 1);

/// Those of the black bear, characters/bear in its skin `Black`.
ENUM(AnimationBearBlack, Idle_Log = 0, Waving_Paw = 1, Tap = 2);

/// Those of the white bear, characters/bear in its skin `White`, which swims and fishes.
ENUM(AnimationBearWhite, Idle = 0, Swim = 1, Swim_Dives = 2, Swim_Eat = 3, Swim_Emerges = 4, Swim_Sad = 5, Swim_Tap = 6,
     Tap = 7);

} // namespace content
