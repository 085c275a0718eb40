#pragma once

#include "content/cast/ant.h"
#include "minigame/finger.h"
#include "templates/insect_host/hosted_game.h"

namespace content::ant {

using namespace engine;
using namespace templates::insect_host;

/// Whose phrases a game asks the mother for.
ENUM(EnumMomAudioType, AntCountGame = 0, AntMovingGame = 1, AntMoveObjects = 2);

} // namespace content::ant
