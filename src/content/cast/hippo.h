#pragma once

#include "engine/core/enum.h"

namespace content {

/// The animations of characters/hippo that stories and games play; the `Swim_` ones are in the water, up to the eyes.
ENUM(AnimationHippopotamus, Eat, Idle, No, Sad, Smile, Swim_Bubble, Swim_Idle, Swim_Immersion, Swim_Top, Walk,
     Walk_Happy, Water, Winks);

} // namespace content
