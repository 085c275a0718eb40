#pragma once

#include "engine/core/enum.h"

namespace content {

/// The animations of characters/butterfly that stories and games play.
ENUM(AnimationButterfyes, Fly);

/// The same rig, as the games of the morning play it.
ENUM(AnimationButterfly, Fly, Idle, Sleep, Tap, Wave);

} // namespace content
