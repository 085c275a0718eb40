#pragma once

#include "minigame/hinted_game.h"

namespace content::lion {

/// The lion's games all hint alike: a pulse, then the finger, then the task again after idle seconds or wrong moves.
inline constexpr minigame::HintLadder<float> IdleHints{.Pulse = 5, .Finger = 9, .TaskSound = 14, .Restart = 14};
inline constexpr minigame::HintLadder<int> WrongMoveHints{.Pulse = 5, .Finger = 9, .TaskSound = 7, .Restart = 9};

} // namespace content::lion
