#pragma once

#include "engine/core/enum.h"

namespace content {

/// The animations of characters/fish that stories and games play, in any of its eight coats.
ENUM(AnimationFish, Idle, Idle_Talk, Talk, Swim, Swim_Talk, Run, Dart, Turn, Open_Mouth, Eat, Jump, Belly_Up, Float,
     Recover, Happy, Sad, Sleep, Tap, Swin, Jump_Water);

/// The grumpy fish of the sea's stories: characters/fish in its `Angry` skin.
ENUM(AnimationFish_Agry, Swim);

} // namespace content
