#pragma once

#include "engine/core/enum.h"

namespace content {

/// The animations of characters/giraffe that stories and games play on a grown giraffe.
ENUM(AnimationGirrafe, Idle, Tearing_Tree, Tilts_Neck, Tilts_Neck_Eat, Walk, Tap, Dance);

/// Those of a young one (skin `Young`).
ENUM(AnimationGirrafeKid, Happy, Idle, Mom_Love, No, Sad, Tap, Walk);

} // namespace content
