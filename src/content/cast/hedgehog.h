#pragma once

#include "engine/core/enum.h"

namespace content {

/// The animations of characters/hedgehog that stories and games play.
ENUM(AnimationHedgehog, Curled, Curled_Up, Dance, Happy, Idle, No, Run, Sad, Sniffing_Hand, Talk, Tap, Unfolds, Walk,
     Walk_Apple, Idle_Apple);

/// Those of the little hedgehogs, characters/hedgehog in its skin `Little`.
ENUM(AnimationHedgehog_Little, Curled_Up, Eat, From_Ball, Idle, In_Ball, Paws, Purr, Sniffing, Tap, Walk);

} // namespace content
