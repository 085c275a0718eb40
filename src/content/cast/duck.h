#pragma once

#include "engine/core/enum.h"

namespace content {

/// The animations of characters/duck that stories and games play.
ENUM(AnimationDuck, Dance, Idle, Jump, No, Sad, Shake, ShowFoot, SnapsBeak, Swim, SwimEatFish, SwimSad, SwimTalk, Talk,
     Tap, Walk);

/// Those of the same rig worn as a duckling (skin `Duckling`).
ENUM(AnimationDuckling, Eat, Idle, IdleTalk, Sad, Tap, Walk);

/// What the big duckling plays on the water.
ENUM(AnimationBigDuckling, Swim, SwimTalk);

} // namespace content
