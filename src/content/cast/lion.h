#pragma once

#include "engine/core/enum.h"

namespace content {

/// The animations of characters/lion that stories and games play.
ENUM(AnimationLion, Dance, Happy, Idle, Jump, Lie, No, Ready_Sleep, Run, Sad, Sleep, Walk, Yes, Idle_Eat, Move);

/// Those of the lioness, characters/lion in its skin `Lioness`.
ENUM(AnimationLiones, Happy, Idle, Jump, Lie, No, Ready_Sleep, Run, Sad, Sleep, Walk, Yes, Move);

/// Those of the lion's cubs, characters/lion in its skin `Cub`.
ENUM(AnimationLionKid, Happy, Idle, Jump, Jump_Top, No, Sad, Tap);

/// Those of the bird that visits the lions.
ENUM(AnimationBird, Fly, Sit, Sit_Talk);

} // namespace content
