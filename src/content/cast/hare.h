#pragma once

#include "engine/core/enum.h"

namespace content {

/// The animations of characters/hare that stories and games play.
ENUM(AnimationHare, Close_Eyes, Dance, Joy, Jump, Jump_Top, Look, No, Open_Eyes, Run, Sad, Sit, Sit_Close_Eyes, Sit_Eat,
     Sit_Talk, Tap);

} // namespace content
