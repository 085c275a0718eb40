#pragma once

#include "minigame/mini_game.h"

#include <optional>

namespace playtest {

/// The longest that a child who keeps still waits, by this ladder of idle hints, between two that say or show
/// something (the task again, the finger): from the start of the count to the first, from one to the next, and where
/// the count starts again, from the last of a round to the first of the next. None where it gives neither.
std::optional<float> LongestWaitOn(const minigame::HintRungs& idle);

/// The same for a game, by the idle ladder that its scene gives it (`hints`), read from the game's record as the scene
/// wrote it and rounded off as the base runs it: the game's code can neither move nor hide it. None for a game whose
/// scene gives it no such rung.
std::optional<float> LongestUnhelpedWait(minigame::MiniGameBase& game);

/// Why a child who waits in this game never hears its task again, where that is so: the idle ladder that it runs
/// runs out, and no hint comes after its last rung. Empty for a game without an idle ladder, or with one that comes
/// round again.
std::string TaskNeverSaidAgain(const minigame::MiniGameBase& game);

} // namespace playtest
