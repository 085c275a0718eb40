#pragma once

#include "engine/core/enum.h"

namespace content {

/// The animations of characters/turtle that the stories of the sea play, on land and in the sea.
ENUM(AnimationTurtle, Dance, Idle = 3, Sea_T_Idle = 7, Sea_T_Swim, Walk = 13);

/// The baby sea turtle's: characters/turtle in its `Kid` skin.
ENUM(AnimationTurtleKid, Stone, Idle = 2, Surf, Swim);

} // namespace content
