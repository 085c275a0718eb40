#pragma once

#include "engine/core/enum.h"

namespace content {

/// The animations of characters/horse that stories and games play.
ENUM(AnimationHorse, Emotion, Idle, Jump, LegUp, LegUpTalk, Mane, Talk, No, Run, Sad, Sleep, Tap, Walk);

} // namespace content
