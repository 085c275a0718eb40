/*
 * Keeps the interrupters in descending order of priority, so the first one found willing is also
 * the highest. The completion callback is handed to that one, or called on the spot when none is
 * willing.
 */
#include "app/scene_loading/game_interrupters.h"

#include "foundation/dev_log.h"

#include <algorithm>

namespace app {

void GameInterruptersMediation::AddInterrupter(IGameInterrupter* interrupter)
{
    if (!interrupter) {
        foundation::DevLog::Error("GameInterruptersMediation", "You are trying to add null interrupter");
        return;
    }
    _gameInterrupters.push_back(interrupter);
    // Stable, so equal priorities keep the order in which they were added. A priority changed
    // later counts only from the next addition.
    std::ranges::stable_sort(_gameInterrupters, std::greater(), &IGameInterrupter::Priority);
}

void GameInterruptersMediation::RemoveInterrupter(IGameInterrupter* interrupter)
{
    // An interrupter that was never added is passed over quietly.
    if (const auto found = std::ranges::find(_gameInterrupters, interrupter); found != _gameInterrupters.end())
        _gameInterrupters.erase(found);
}

void GameInterruptersMediation::TryToInterruptGame(TransitionView* curtain, Action onComplete)
{
    const auto willing = std::ranges::find_if(_gameInterrupters, &IGameInterrupter::CanBeShown);
    if (willing != _gameInterrupters.end())
        (*willing)->Show(curtain, std::move(onComplete));
    else if (onComplete)
        onComplete();
}

} // namespace app
