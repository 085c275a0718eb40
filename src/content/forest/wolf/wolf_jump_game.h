#pragma once

#include "content/cast/wolf.h"
#include "content/forest/wolf/audio_names.h"
#include "minigame/mini_game.h"
#include "templates/follow_line/follow_line_game.h"

namespace content::wolf {

using namespace minigame;

struct JumpGameData {
    SkeletonRenderer* Puppy = nullptr;
    /// Built already.
    templates::LineHelper* LineHelper = nullptr;
    /// The task, repeated as a hint.
    AudioNames Quest{};
};

/// The child traces the cub's way over the lying wolf; the tracing is the line game's, whose wrong touches count on
/// this game's own hints.
class WolfJumpGame : public SteppedMiniGame<JumpGameData, JumpGameData> {
private:
    void OnCreate() override;
    void OnInitialize() override;
    void OnStartScenario() override;
    void GameOver() override;
    void InitializeSteps() override {}
    void InitializeStep() override;
    void ToNextStep() override;
    void OnFrame() override;

    void OnClick(const FingerHit& hit);
    void ShowLine() const;
    void HideLine() const;
    void Sad() const;
    /// Unless somebody is speaking.
    bool VoiceIsFree() const;

    templates::FollowLineGame* _followLineGame = nullptr;
    Subscription _linkedReset = Subscription::None;
    bool _isLinked = false;

    FIELDS(SteppedMiniGame, Required(_followLineGame))
};

} // namespace content::wolf
