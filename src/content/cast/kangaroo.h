#pragma once

#include "engine/core/enum.h"

namespace content {

/// The animations of characters/kangaroo that stories play: the father's (skin Red), the mother's (Mother) and the
/// young one's (Young) are the same.
ENUM(AnimationKangaroos_Dad, Idle, Idle_Talk, Jump_Walk);
ENUM(AnimationKangaroos_Mom, Idle, Idle_Talk, Jump_Walk);
ENUM(AnimationKangaroos_Midl, Idle, Idle_Talk, Jump_Walk);

} // namespace content
