#pragma once

#include "engine/core/enum.h"

namespace content {

/// The animations of characters/parrot that stories play: the big parrot's, and its young ones' (skin Young). Those
/// with a grape hold a bunch of grapes in the beak; `Grape`, `Eat_Frut` and `Idle_Eat` a berry.
ENUM(AnimationParrotBig, Dance, Eat_Frut, Fly, Fly_Grape, Fly_Parrot, Fly_Parrot_Grape, Fly_Wings, Happy, Head_Wings,
     Idle, Idle_Grape, Lands, Ready_Grape, Sad, Talk, Tap);
ENUM(AnimationBabyParrot, Fly, Fly_Land, Fly_Up, Fly_Wings, Grape, Head_Wings, Idle, Idle_Eat, Idle_Grape, Sad, Tap);

} // namespace content
