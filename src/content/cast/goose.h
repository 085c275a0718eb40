#pragma once

#include "engine/core/enum.h"

namespace content {

/// The animations of characters/goose that stories and games play.
ENUM(AnimationGoose, Eat, Fingering, Hisses, Idle, No, RaisesWings, Sad, Talk, Walk, Jump, Dance);

} // namespace content
