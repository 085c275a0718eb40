#pragma once

#include "engine/core/enum.h"

namespace content {

/// The animations of characters/squirrel that stories and games play.
ENUM(AnimationSquirrel, Dance, Jump, No, Run, Run_with_nut, Sad, Sad_2, Sit, Sit_Happy, Sit_Scary, Sit_Talk,
     Sit_eat_nut, Sit_with_nut, Takes_nut, Tap, Sit_throws_shell, Jump_Long, Jump_with_nut, Sit_Talk_with_Nut);

/// Those of the little squirrels, characters/squirrel in its skin `Little`.
ENUM(AnimationSquirrel_Little, Jump, Jump_Down, Reaching_For_Nuts, Run, Sit, Sit_Eat, Sit_Talk, Tap);

} // namespace content
