#pragma once

#include "content/forest/hare/audio_names.h"
#include "templates/follow_line/follow_line_game.h"

namespace content::hare {

using namespace templates;

/// The child draws the hare's jump over a rock along the dots, and the hare leaps along them. Each `Initialize` queues
/// one line.
class SwipeJumpGame : public FollowLineGame {
public:
    SwipeJumpGame();

private:
    static constexpr float JumpSeconds = 1;
    static constexpr float SecondsBetweenDots = 0.1f;
    static constexpr int TapsOnTheHareBeforeTheFinger = 5;
    static constexpr int DotsThatTheFingerShows = 5;
    static constexpr float FingerSeconds = 2;

    void OnInitialize() override;
    void HelpActionRegistration() override;
    void Restart() override;
    void InitializeStep() override;
    void GameOver() override;

    void OnHareTapped(const FingerHit& hit);
    void ShowFinger();
    void TalkTask();

    SkeletonRenderer* _hareAnimation = nullptr;
    /// The first restart of a line is its start, and says nothing.
    bool _lockInit = true;
    int _hareTapCount = 0;

    FIELDS(FollowLineGame, Required(_hareAnimation))
};

} // namespace content::hare
