#pragma once

#include "engine/core/enum.h"

namespace content {

/// The animations of characters/wolf that stories and games play.
ENUM(AnimationWolf, Growl = 0, Howl = 1, Idle = 2, Jump = 3, Lie = 4, Lie_Joy = 5, Lie_No = 6, Lie_Sad = 7, Run = 8,
     Sad = 9, Sniffs = 10, Walk = 11, Dance = 12);

/// Those of the cubs: characters/wolf in the skin Cub.
ENUM(AnimationWolfing, Eat = 0, Idle = 1, Jump = 2, Jump_Ready = 3, Jump_Wolf = 4, Lie = 5, Lie_Tail = 6, Lie_Talk = 7,
     No = 8, Sad = 9, Sniffs = 10, Stand = 11, Talk = 12, Tap = 13, Walk = 14);

} // namespace content
