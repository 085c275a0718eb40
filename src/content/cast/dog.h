#pragma once

#include "engine/core/enum.h"

namespace content {

/// The animations of characters/dog that stories and games play. The puppy is that rig in the skin "Puppy".
ENUM(AnimationDog, BackUp = 0, Ball = 1, Barking = 2, Dance = 3, Dance_Sings = 4, Eat_Bone = 5, Idle = 6, Happy = 7,
     Idle_Petted = 8, Idle_Sit = 9, Idle_Sit_Lapa_1 = 10, Idle_Sit_Lapa_2 = 11, Idle_Sit_Lapa_3 = 12,
     Idle_Sit_Lapa_4 = 13, Jump = 14, No = 15, Run = 16, Run_Stick = 17, Sad = 18, Sleep = 19, Smile = 20, Snif = 21,
     Tap = 22, Talk = 23, Walk = 24, Walk_Budka = 25, Scared = 26, Yes = 27, Raise_Stick = 28);

/// Of characters/dog_big.
ENUM(AnimationDogBig, DOG_L_Idle, DOG_L_run, DOG_L_tap, DOG_L_walk);

/// Of characters/dog_small.
ENUM(AnimationDogSmall, DOG_small_idle, DOG_small_idle_bark, DOG_small_jump, DOG_small_run, DOG_small_walk);

} // namespace content
