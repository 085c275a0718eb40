#pragma once

#include "engine/core/enum.h"

namespace content {

/// The animations of characters/camel that stories and games play.
ENUM(AnimationCamel, Dance, Drinking, Idle, Lie, Lies_Down, Look, Love, Sad, Sleep, Tap, Walk);

/// Those of the young camel, characters/camel in its skin `Kid`.
ENUM(AnimationCamelKid, Drinking, Idle, Lie, Lies_Down, Look, Love, Sad, Sleep, Tap, Walk);

} // namespace content
