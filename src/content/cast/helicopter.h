#pragma once

#include "engine/core/enum.h"

namespace content {

/// The animations of characters/helicopter, seen from the side, that stories and games play. Its rotors are turned by
/// a `RotorSpinner`: still in `Idle`, slowly in `Idle_Rotate_Slow`, fast in `Idle_Rotate` and `Fly`.
ENUM(AnimationHelicopter, Fly, Idle, Idle_Rotate, Idle_Rotate_Slow);

/// The animations of characters/helicopter_front, the helicopter seen from the front.
ENUM(AnimationHelicopterFront, Fly, Fly_Wiggle, Tap);

} // namespace content
