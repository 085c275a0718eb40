#pragma once

#include "engine/core/enum.h"

namespace content {

/// The animations of characters/tiger that stories play.
ENUM(AnimationTiger, Drink, Idle, Idle_sad, Idle_with_cub, Leans_to_drink, Lies, Lies_growl, Lies_sleep, Lies_tail, Tap,
     Walk, Idle_growl, Dance);

/// Those of the tiger's cubs, characters/tiger in the skins "Tiger, Cub".
ENUM(AnimationTiger_Cub, Drink, Idle, Idle_with_tiger, Leans_to_drink, Lies_sleep, Walk);

} // namespace content
