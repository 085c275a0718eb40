#pragma once

#include "minigame/hinted_game.h"

namespace minigame {

/// A pulse after 5 seconds or wrong taps, the task again after 7, the finger after 9, and so on from the start.
template <class TKey>
inline constexpr HintLadder<TKey> UsualHints{.Pulse = 5, .Finger = 9, .TaskSound = 7, .Restart = 9};

/// A game that is played with single taps, and that shuts the child out with `AllowInput` while it answers one.
class TapGame : public HintedGame {
protected:
    enum class RightSound { Restart, PlayOn };

    void OnStartScenario() override { ListenTo(&TapGame::OnFingerDown); }
    void OnFrame() override { MiniGameBase::OnFrame(); }

    /// Called only while input is allowed; the idle time has started again.
    virtual void OnTap(const FingerHit& hit) = 0;

    /// Sparkles under the finger, and the sound of a right action.
    void RewardTap(const FingerHit& hit, RightSound sound = RightSound::Restart) const;
    /// After a right tap: takes back the hints and the task, and locks the input.
    void BeginAnswer();

    // For routines. Each ends with its line.
    Routine Narration(AudioClip* line);
    Routine Speech(SkeletonRenderer* who, AudioClip* line, AnimationId talk, Name idle = "Idle");

private:
    void OnFingerDown(const FingerHit& hit);
};

} // namespace minigame
