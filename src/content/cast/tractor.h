#pragma once

#include "engine/core/enum.h"

namespace content {

/// The animations of characters/tractor that stories and games play. Its wheels are turned by a `WheelRoller`; its
/// front loader's `ladle` holds a `bucket` with a `load` of hay, which `Ladle` lifts and tips out.
ENUM(AnimationTractor, Drive, Idle, Ladle);

} // namespace content
