#pragma once

#include "engine/core/enum.h"

namespace content {

/// The animations of characters/owl that stories and games play.
ENUM(AnimationOwl, Fly, Sit, Sit_Sleep, Dvesti, Walk, Uh, Uh2, Uh3, Wings, Sad, Dance, Tap);

/// Those of the same rig worn as an owlet (skin `Owlet`).
ENUM(AnimationOwlLittle, Fly, Sit, Walk, Uh);

} // namespace content
