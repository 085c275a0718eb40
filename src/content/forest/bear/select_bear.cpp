/*
 * Runs the round in which the child looks for the bear, on top of SelectGame, which goes first in
 * each override that calls it. Idle time and wrong taps climb two separate ladders of hints, and
 * both can end in the finger over Data.Target. The sprite mask's cutoff carries the glow:
 * InitializeStep hides it at 1, BearHighlight dips it, and GameOver switches the mask off.
 */
#include "content/forest/bear/select_bear.h"

#include "scenario/companion/animation_tumo.h"

namespace content::bear {
namespace {

constexpr float HighlightCutoff = 0.1f;
constexpr float HighlightSeconds = 0.6f;

} // namespace

REGISTER_TYPE(SelectBear);

void SelectBear::OnInitialize()
{
    SelectGame::OnInitialize();
    _tumo = std::any_cast<SkeletonRenderer*>(Data.Data);
    if (!_tumo)
        throw std::invalid_argument("Tumo points at the bear");
}

void SelectBear::HelpActionRegistration()
{
    constexpr int misTapsBeforeWrongSound = 2;
    constexpr int misTapsBeforeFinger = 10;

    TimeHelpInvoker.ActionRegistration(5, [this] {
        BearHighlight();
        PlayPointAnimation();
    });
    TimeHelpInvoker.ActionRegistration(7, [this] { RepeatQuestHelp(); });
    TimeHelpInvoker.ActionRegistration(9, [this] { ShowFinger(); });
    // The last rung restarts the ladder, so a child who stays idle gets the glow at 5, the task at
    // 7 and the finger at 9 over again.
    TimeHelpInvoker.ActionRegistration(10, [this] { TimeHelpInvoker.Reset(); });
    MisTapHelpInvoker.ActionRegistration(
        misTapsBeforeWrongSound, [this] { PlayActionSound(ActionSound::WrongAction, true); }, HintRepeat::Looped);
    MisTapHelpInvoker.ActionRegistration(misTapsBeforeFinger, [this] {
        PlayPointAnimation();
        ShowFinger();
    });
}

void SelectBear::BaseInputOnFingerDown(const FingerHit& hit)
{
    SelectGame::BaseInputOnFingerDown(hit);
    // Asked after the base call, as that same touch may have ended the game.
    if (!HasEnded() && hit.Hit3D.GetNode() == _tumo->GetNode())
        PlayWrongActionSound();
}

void SelectBear::InitializeStep()
{
    SelectGame::InitializeStep();
    _spriteMask->SetEnabled(true);
    _spriteMask->SetAlphaCutoff(1);
}

void SelectBear::GameOver()
{
    SelectGame::GameOver();
    HideFinger();
    _highlight.Kill();
    _spriteMask->SetEnabled(false);
}

void SelectBear::BearHighlight()
{
    _highlight.Kill();
    SpriteMask* mask = _spriteMask;
    // Two yoyo loops go there and back: from 1 down to 0.1 in 0.6 seconds, then up to 1 in another
    // 0.6.
    _highlight = TweenValue(
                     this, [mask] { return mask->AlphaCutoff(); },
                     [mask](float cutoff) { mask->SetAlphaCutoff(cutoff); }, HighlightCutoff, HighlightSeconds)
                     .SetLoops(2, Loop::Yoyo);
}

void SelectBear::PlayPointAnimation()
{
    PlayAnimationOnce(_tumo, AnimationTumo::Idle_Show, NameOf(AnimationTumo::Idle));
}

void SelectBear::ShowFinger()
{
    Finger* finger = Data.Finger;
    finger->InitInPoint(Data.Target->Position()).OnComplete([finger] { finger->LoopTapAnimation(); });
}

} // namespace content::bear
