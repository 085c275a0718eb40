#pragma once

#include "engine/core/enum.h"

namespace content {

/// The animations of characters/mouse that stories and games play.
ENUM(AnimationMouse, Dance, Dance_talk, Dance_talk_2, Idle, Idle_breathes_heavily, Idle_breathes_heavily_talk, Idle_eat,
     Idle_say_no, Idle_talk, Run, sad, Tap, Tap2, Walk, Walk_talk, Idle_Cranberry, Idle_No_Cranberry, Laugh_Cranberry,
     Laugh_No_Cranberry, Tap_Cranberry);

/// Those of characters/mousekin, its young.
ENUM(AnimationMousekin, Mousekin_Idle, Mousekin_TAP, Mousekin_walk, Happy);

} // namespace content
