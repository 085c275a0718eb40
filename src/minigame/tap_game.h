#pragma once

#include "minigame/hinted_game.h"

namespace minigame {

/// A game that is played with single taps, and that shuts the child out with `AllowInput` while it answers one.
class TapGame : public HintedGame {
protected:
    enum class RightSound { Restart, PlayOn };

    void OnStartScenario() override { ListenTo(&TapGame::OnFingerDown); }

    /// Called only while input is allowed; the idle time has started again.
    virtual void OnTap(const FingerHit& hit) = 0;

    /// Sparkles under the finger, and the sound of a right action.
    void RewardTap(const FingerHit& hit, RightSound sound = RightSound::Restart) const;
    /// After a right tap: takes back the hints and the task, and locks the input.
    void BeginAnswer();
    /// Locks the input and says the task, which the hints then repeat, over any other voice. When it has been said,
    /// `onSaid` runs, the idle hints start again and the input opens.
    void AskTask(const Line& task, Action onSaid = {});

private:
    void OnFingerDown(const FingerHit& hit);
};

} // namespace minigame
