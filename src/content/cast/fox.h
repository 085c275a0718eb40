#pragma once

#include "engine/core/enum.h"

namespace content {

/// The animations of characters/fox that stories and games play. Its coats are the skins Red, White and Grey.
ENUM(AnimationFox, Idle = 0, Idle_Talk = 1, Sniff = 2, Sleep = 3, Sad = 4, Happy = 5, No = 6, Jump = 7, Facepalm = 8,
     Walk = 9, Bites_the_tail = 10, Eat = 11, Dance = 12);

/// Those of the cubs: characters/fox in the skins Puppy, Puppy_White and Puppy_Grey.
ENUM(AnimationFoxpuppy, Idle = 0, Jump = 1, Rejoce = 2, Rejoce_Talk = 3, Rub = 4, Run = 5, Sad = 6, Walk = 7);

} // namespace content
