/*
 * Lets the child draw the hare's leap along a dotted line, which comes in with Data for each play.
 * The base class follows the finger, while this class shows and hides the dots, runs the hints and
 * sends the hare along the same way points when the line is done. Taps on the hare are counted
 * apart and lead to the pointing finger.
 */
#include "content/forest/hare/swipe_jump_game.h"

#include "content/forest/hare/hare_eyes.h"

namespace content::hare {

REGISTER_TYPE(SwipeJumpGame);

using Hare = AnimationHare;

// Subscribing here rather than in OnInitialize gives one listener per object, however many lines
// the game is played with.
SwipeJumpGame::SwipeJumpGame()
{
    BaseInput.OnClick.Add(this, &SwipeJumpGame::OnHareTapped);
}

void SwipeJumpGame::OnInitialize()
{
    Data.LineHelper->Initialize();
    Data.LineHelper->Hide(false);
    FollowLineGame::OnInitialize();
}

void SwipeJumpGame::HelpActionRegistration()
{
    MisTapHelpInvoker.ActionRegistration(3, [this] { CloseEyes(_hareAnimation); });
    MisTapHelpInvoker.ActionRegistration(4, [this] { PlayWrongActionSound(); });
    MisTapHelpInvoker.ActionRegistration(6, [this] { OpenEyes(_hareAnimation); });
    MisTapHelpInvoker.ActionRegistration(8, [this] { ShowFinger(); });
    TimeHelpInvoker.ActionRegistration(4, [this] { CloseEyes(_hareAnimation); });
    TimeHelpInvoker.ActionRegistration(6, [this] { OpenEyes(_hareAnimation); });
    TimeHelpInvoker.ActionRegistration(7, [this] { TalkTask(); });
    TimeHelpInvoker.ActionRegistration(9, [this] { ShowFinger(); });
}

void SwipeJumpGame::Restart()
{
    FollowLineGame::Restart();
    // GameOver sets _lockInit, so the first restart after a finished line is silent; later ones
    // sound as mistakes.
    if (!std::exchange(_lockInit, false))
        PlayWrongActionSound();
}

void SwipeJumpGame::InitializeStep()
{
    Data.LineHelper->Show(SecondsBetweenDots);
    FollowLineGame::InitializeStep();
    // The hare sits on the first dot.
    Data.LineHelper->Hide(0, false);
}

void SwipeJumpGame::GameOver()
{
    if (HasEnded())
        return;
    _hareTapCount = 0;
    _lockInit = true;
    Data.LineHelper->Hide(true);
    SkeletonRenderer* hare = _hareAnimation;
    PlayAnimationOnce(hare, Hare::Jump, NameOf(Hare::Sit));
    hare->GetSlot("shadow").SetAlpha(0);
    TweenPath(hare, Data.LineHelper->WayPoints(), JumpSeconds).SetEase(Ease::Linear).OnComplete([hare] {
        // The flip leaves the hare facing back the way it came, ready for a leap in the other
        // direction.
        hare->SetSkeletonScaleX(-hare->SkeletonScale().x);
        hare->GetSlot("shadow").SetAlpha(1);
    });
    FollowLineGame::GameOver();
}

void SwipeJumpGame::OnHareTapped(const FingerHit& hit)
{
    if (hit.Hit3D.GetNode() != _hareAnimation->GetNode())
        return;
    // The sound comes on odd counts, the first, third and fifth tap, so quick tapping doesn't
    // repeat it each time.
    if (++_hareTapCount % 2 == 1)
        PlayWrongActionSound();
    if (_hareTapCount == TapsOnTheHareBeforeTheFinger) {
        _hareTapCount = 0;
        ShowFinger();
    }
}

void SwipeJumpGame::ShowFinger()
{
    const std::vector<Vec3>& line = Data.LineHelper->WayPoints();
    // A line with fewer dots than DotsThatTheFingerShows is shown whole. It needs at least one
    // dot, because front() is read below.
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

void SwipeJumpGame::TalkTask()
{
    SkeletonRenderer* hare = _hareAnimation;
    LoopAnimation(hare, Hare::Sit_Talk);
    PlayTaskSound(true, [hare] {
        // If another animation, such as the leap, has taken over before the voice ends, it is left
        // alone.
        if (hare->CurrentAnimation() == NameOf(Hare::Sit_Talk))
            LoopAnimation(hare, Hare::Sit);
    });
}

} // namespace content::hare
