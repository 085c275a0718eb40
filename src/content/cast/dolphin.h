#pragma once

#include "engine/core/enum.h"

namespace content {

/// The animations of characters/dolphin that the stories and games of the sea play.
ENUM(AnimationDolphin, Dance, Jump, Swim, Swim_Funny, Tap, Jump_Start, Jump_Fly, Jump_Finish);

} // namespace content
