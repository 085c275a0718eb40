#pragma once

#include "engine/core/enum.h"

namespace content {

/// The animations of characters/hen (also worn as the rooster and the chick) that stories and games play.
ENUM(AnimationHen, Idle, Idle_Talk, Talk, Walk, Walk_Talk, Run, Jump, Peck, Eat, Flap, Take_Off, Fly, Land, Sit_Nest,
     Sit_Nest_Talk, Call, Sleep, Happy, Sad, Tap, Dance, IdleTalk, No, Sit, SitSad);

/// The hen's drawing in its `Chick` skin.
ENUM(AnimationChicken, Idle, IdleSqueak, Jump, Listen, Sad, Tap, Walk);

/// The hen's drawing in its `Rooster` skin.
ENUM(AnimationRooster, Dance, Idle, Jump, Kykyriky, No, Sad, Talk, Tap, Walk);

} // namespace content
