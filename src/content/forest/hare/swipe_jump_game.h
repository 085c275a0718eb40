#pragma once

#include "content/forest/hare/audio_names.h"
#include "content/forest/hare/hare_eyes.h"
#include "templates/follow_line/follow_line_game.h"

namespace content::hare {

using namespace templates;

using Hare = AnimationHare;

/// The child draws the hare's jump over a rock along the dots, and the hare leaps along them. Each `Initialize` queues
/// one line.
class SwipeJumpGame : public FollowLineGame {
public:
    SwipeJumpGame() { BaseInput.OnClick.Add(this, &SwipeJumpGame::OnHareTapped); }

private:
    static constexpr float JumpSeconds = 1;
    static constexpr float SecondsBetweenDots = 0.1f;
    static constexpr int DotsThatTheFingerShows = 5;
    static constexpr float FingerSeconds = 2;

    void OnInitialize() override
    {
        Data.LineHelper->Initialize();
        Data.LineHelper->Hide(false);
        FollowLineGame::OnInitialize();
    }

    /// The hare's eyes, the wrong-action sound and the finger along the first dots, for the rungs of the scene's
    /// ladders and of the taps on the hare, which the scene writes too.
    void OnInitializeHelpers() override
    {
        FollowLineGame::OnInitializeHelpers();
        NameHint("CloseEyes", [this] { CloseEyes(_hareAnimation); });
        NameHint("OpenEyes", [this] { OpenEyes(_hareAnimation); });
        NameHint("WrongSound", [this] { PlayWrongActionSound(); });
        NameHint("FingerOnTheStart", [this] { ShowFinger(); });
        RegisterOwnLadder(_hareTapHelpInvoker, _hareTaps);
    }
    void TaskHelp() override { TalkTask(); }

    /// A trace let go before its end is met by the wrong-action sound; the line's start, with none begun, by nothing.
    void Restart() override
    {
        FollowLineGame::Restart();
        if (IsFollowingStarted)
            PlayWrongActionSound();
    }

    void InitializeStep() override
    {
        Data.LineHelper->Show(SecondsBetweenDots);
        FollowLineGame::InitializeStep();
        // The hare sits on the first dot.
        Data.LineHelper->Hide(0, false);
    }

    /// The hare leaps along the line drawn.
    void OnLineTraced() override
    {
        SkeletonRenderer* hare = _hareAnimation;
        PlayAnimationOnce(hare, Hare::Jump, NameOf(Hare::Sit));
        hare->GetSlot("shadow").SetAlpha(0);
        TweenPath(hare, Data.LineHelper->WayPoints(), JumpSeconds).SetEase(Ease::Linear).OnComplete([hare] {
            hare->SetSkeletonScaleX(-hare->SkeletonScale().x);
            hare->GetSlot("shadow").SetAlpha(1);
        });
        FollowLineGame::OnLineTraced();
    }

    void GameOver() override
    {
        _hareTapHelpInvoker.Reset();
        Data.LineHelper->Hide(true);
        FollowLineGame::GameOver();
    }

    void OnHareTapped(const FingerHit& hit)
    {
        if (hit.Hit3D.GetNode() == _hareAnimation->GetNode())
            _hareTapHelpInvoker.MisTap();
    }

    void ShowFinger()
    {
        const std::vector<Vec3>& line = Data.LineHelper->WayPoints();
        const std::vector<Vec3> shown(line.begin(),
                                      line.begin() + std::min<ptrdiff_t>(DotsThatTheFingerShows, std::ssize(line)));
        Finger* finger = Data.Finger;
        KillTweens(finger->GetNode());
        finger->TapAnimation();
        finger->InitInPoint(shown.front()).OnComplete([this, finger, shown] {
            TweenPath(finger, shown, FingerSeconds).SetEase(Ease::Linear).OnComplete([finger] {
                finger->UnTapAnimation();
                finger->Hide();
            });
        });
    }

    void TalkTask()
    {
        SkeletonRenderer* hare = _hareAnimation;
        LoopAnimation(hare, Hare::Sit_Talk);
        PlayTaskSound(true, [hare] {
            if (hare->CurrentAnimation() == NameOf(Hare::Sit_Talk))
                LoopAnimation(hare, Hare::Sit);
        });
    }

    SkeletonRenderer* _hareAnimation = nullptr;
    /// The rungs of the taps on the hare itself, a count of its own that the game's end starts again.
    HintRungs _hareTaps;
    minigame::MisTapHelpInvoker _hareTapHelpInvoker;

    FIELDS(FollowLineGame, Required(_hareAnimation), _hareTaps)
};

REGISTER_TYPE(SwipeJumpGame);

} // namespace content::hare
