#pragma once

#include "engine/core/enum.h"

namespace content {

/// The animations of characters/car that stories and games play. Its wheels are turned by a `WheelRoller`.
ENUM(AnimationCar, Idle, Idle_Talk, Talk, Drive, Drive_Talk, Start, Brake, Bump, Honk, Jump, Happy, Sad, Sleep, Tap,
     Open_Door, Close_Door, Lights_On, Sit, Fara);

} // namespace content
