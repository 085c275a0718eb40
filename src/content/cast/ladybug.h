#pragma once

#include "engine/core/enum.h"

namespace content {

/// The animations of characters/ladybug that stories and games play.
ENUM(AnimationLadybug, Dance, Dizzy, Fly, Idle, Idle_Happy, Jump, Sad, Start_Fly, Tap, Walk, Start_Fly_Talk);

/// The little ladybug's: the young skin of the same drawing.
ENUM(AnimationLadybugLittle, Dance, Fly, Idle, Landing, Sad, Try_to_Fly, Walk);

} // namespace content
