#pragma once

#include "engine/core/enum.h"

namespace content {

/// The animations of characters/sheep that stories and games play. The shorn sheep is that rig in the skin "Shorn".
ENUM(AnimationSheep, Baa, Happy, Idle, No, Run, Sad, Walk);

} // namespace content
