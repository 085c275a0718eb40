#pragma once

#include "engine/core/enum.h"

namespace content {

/// The animations of characters/cat that stories and games play.
ENUM(AnimationCat, Afraid = 0, Ball = 1, Butterfly_Error = 3, Dance = 4, Dance_Talk = 5, Eat = 6, Idle = 7,
     Idle_Sniff = 9, Idle_Talk = 10, Idle_Winks = 11, Jump = 12, Jump_Rope = 13, Murr = 14, No = 15, Ready_Jump = 17,
     Ready_Sleep = 18, Run = 19, Sad = 20, Sit = 22, Sit_Butterfly = 23, Sit_Talk = 24, Sleep = 25, Spine_Myau = 27,
     Tap = 28, Tap_Butterfly_Talk = 29, Tap_Idle = 30, Walk = 31);

} // namespace content
