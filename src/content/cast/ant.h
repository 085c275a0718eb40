#pragma once

#include "engine/core/enum.h"

namespace content {

/// The animations of characters/ant that stories and games play. The four walks carry a load: a branch, a crumb,
/// grass or a leaf.
ENUM(AnimationAnt, Dance, Eat, Happy, Idle, No, Sad, Sleep, Tap, Walk, Walk_Branch, Walk_Crumb, Walk_Grass, Walk_Leaf,
     Waving_Paws);

} // namespace content
