#pragma once

#include "engine/core/enum.h"

namespace content {

/// The animations of characters/shell that the games of the seabed play.
ENUM(AnimationShell, Open, Close, Idle_Open, Idle_Close);

} // namespace content
