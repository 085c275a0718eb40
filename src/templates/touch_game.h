#pragma once

#include "minigame/hinted_game.h"

namespace templates {

using namespace minigame;

/// A game that hears the first finger from its start to its end. `BaseInput.IsLock` locks it.
class TouchGame : public HintedGame {
protected:
    void OnStartScenario() override { ListenTo(&TouchGame::OnFingerDown, &TouchGame::OnDrag, &TouchGame::OnFingerUp); }

    virtual void OnFingerDown(const FingerHit& hit) = 0;
    virtual void OnDrag(const FingerHit& hit) {}
    virtual void OnFingerUp(const FingerHit& hit) {}

    /// For a game's own `OnFrame`. False when the game is locked or over after the touches.
    bool ReadTouches()
    {
        BaseInput.Update();
        return !BaseInput.IsLock && !HasEnded();
    }
};

} // namespace templates
