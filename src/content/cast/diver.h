#pragma once

#include "engine/core/enum.h"

namespace content {

/// The animations of characters/diver that the stories and games of the sea play.
ENUM(AnimationDiver, Hand, Swim, Swim_Dolphin);

} // namespace content
