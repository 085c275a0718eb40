#pragma once

#include "engine/core/enum.h"

namespace content {

/// The animations of characters/elephant that stories play on a grown elephant.
ENUM(AnimationElephant, Idle, Idle_Driking, Idle_Eat, Idle_Foliage, Idle_Trumpet, Idle_Waving, Idle_Shower, Walk);

/// Those that the hints of the game of finding the elephant play.
ENUM(AnimationElephantdDad, Idle, Idle_Nose);

/// Those of a calf (skin `Calf`).
ENUM(AnimationElephantKid, Idle, Idle_Nose_Wave, Walk);

} // namespace content
