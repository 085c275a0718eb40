#pragma once

#include "content/cast/grasshopper.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "minigame/finger.h"
#include "templates/insect_host/hosted_game.h"

#include <algorithm>

namespace content::grasshopper {

using namespace engine;
using namespace templates::insect_host;

/// Whose phrases a game asks the mother for.
ENUM(EnumMomAudioType, GrassHooperCountGame = 0, GrassHopperJumpGame = 1, GrassHopperCatch = 2);

/// A point of a hop from `start` to `end` that rises `height` above the straight way at its middle; `t` runs from 0 to
/// 1 along the hop. Beyond that range it goes on falling, straight below the end.
inline Vec2 Parabola(Vec2 start, Vec2 end, float height, float t)
{
    const float along = std::clamp(t, 0.0f, 1.0f);
    const float arc = 4 * height * t - 4 * height * t * t;
    return {start.x + (end.x - start.x) * along, arc + start.y + (end.y - start.y) * along};
}

} // namespace content::grasshopper
