#pragma once

#include "engine/core/enum.h"

namespace content {

/// The animations of characters/deer that stories and games play.
ENUM(AnimationDeer, Idle, Walk, Drink_Water, Down_Water, Up_Head, Listening, Horn, Sad, Dance, Tap);

/// Those of the same rig worn as a fawn (skin `Fawn`, spots in `spots`; `Fawn_Buck` has little antlers in `horns`).
ENUM(AnimationFawn, Idle, Idle_Sad, Sleep, Tail, Walk, Drink_Water, Down_Water, Up_Head, Listeninig, Tap, Fly, Fly_Tap);

} // namespace content
