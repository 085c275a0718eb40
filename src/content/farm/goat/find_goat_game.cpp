/*
 * Runs a hide-and-seek round in which taps lift heaps of hay until the goat is found. GameSteps is
 * the queue of who comes next: InitializeStep moves its front into _currentStep and opens input,
 * and TapHay locks input and gives that character to a fresh heap. OnHayMovedUp lets the animal
 * speak and lowers the heap, then OnHayMovedDown decides whether the queue moves on. The goat
 * leaves this path for GoatComesOut. A path that locks input has to end in InitializeStep,
 * AllowInput(true) or GameOver, or further taps go unanswered.
 */
#include "content/farm/goat/find_goat_game.h"

#include "content/cast/cat.h"
#include "content/cast/goat.h"
#include "content/cast/mouse.h"
#include "engine/input/input.h"
#include "scenario/steps/awaited_step.h"

namespace content::goat {
namespace {

constexpr float SecondsBeforeTheHayShakes = 7;
constexpr float ShakeSeconds = 1.5f;
constexpr float ShakeStrength = 0.3f;
constexpr int ShakeVibrato = 8;
constexpr float FingerHideDelay = 2;
constexpr float GoatWalkSpeed = 3;
constexpr int GoatOrderOutside = 2;

} // namespace

REGISTER_TYPE(FindGoatGame);

void FindGoatGame::CheckFields() const
{
    // The goat hides under the third fresh heap.
    if (_hays.size() < 3)
        throw std::invalid_argument("the goat needs at least three heaps to hide among");
}

void FindGoatGame::OnInitialize()
{
    InitializeSteps();
    TimeHelpInvoker.ActionRegistration(SecondsBeforeTheHayShakes, [this] { RepeatTask(); });
}

void FindGoatGame::InitializeSteps()
{
    using enum AudioNames;
    // This is the order of discovery, whichever heaps are tapped: the first fresh heap shows the
    // cat, the second the mouse. The goat stays last because ToNextStep ends the game once the
    // queue is empty.
    GameSteps = {
        {_catAnimation, CAT_09, AnimationCat::Idle_Talk, AnimationCat::Idle},
        {_mouseAnimation, MOUSE_10, AnimationMouse::Idle_talk, AnimationMouse::Idle},
        {Data.GoatAnimation, GOAT_11, AnimationGoat::Talk, AnimationGoat::Idle},
    };
}

void FindGoatGame::InitializeStep()
{
    if (GameSteps.empty())
        return GameOver();
    _currentStep = GameSteps.front();
    GameSteps.pop_front();
    TimeHelpInvoker.Reset();
    AllowInput(true);
}

void FindGoatGame::ToNextStep()
{
    if (GameSteps.empty())
        return GameOver();
    // A try-again phrase, and the next heap when it has been said.
    Delay(this, PlayTryAgain(), [this] { InitializeStep(); });
}

void FindGoatGame::OnFrame()
{
    const bool isTouchable = ReadTouches();
    if (!isTouchable || IsInputLocked)
        return;
    // Reached only while input is open, so an animal's speech does not use up the seven seconds
    // before the heaps shake.
    TimeHelpInvoker.Update();
    if (!BaseInput.WasPressed())
        return;

    TimeHelpInvoker.Reset();
    const Hit& hit = BaseInput.LastHit().Hit3D;
    if (!hit) {
        PlayActionSound(ActionSound::WrongAction, true);
        return ObjectFingerHelp();
    }
    if (auto* hay = hit.Attached<HayForHidding>())
        TapHay(*hay, hit.Point);
}

void FindGoatGame::TapHay(HayForHidding& hay, Vec2 point)
{
    ResetTaskRepeating();
    AllowInput(false);
    if (hay.IsBusy()) {
        PlayActionSound(ActionSound::WrongAction, true);
        return hay.MoveUpHay([this](HayForHidding& up) { OnHayMovedUp(up); });
    }
    PlayActionSound(ActionSound::RightAction);
    PlayShortParticlesAtPoint(point);
    hay.AssignAnimationAndShow(
        {_currentStep.Character, _currentStep.IdleAnimationName, _currentStep.TalkAnimationName, _currentStep.Sound},
        [this](HayForHidding& up) { OnHayMovedUp(up); });
}

void FindGoatGame::OnHayMovedUp(HayForHidding& hay)
{
    const HayForHiddingData& found = *hay.Data();
    // The heap's own character is asked, not _currentStep, since a heap opened earlier may have
    // been lifted again.
    if (found.Character == Data.GoatAnimation) {
        StartRoutine(GoatComesOut(hay));
        return;
    }
    Say(found.Character, found.Audio, found.AnimationTalk, found.AnimationIdle,
        [this, &hay] { hay.MoveDownHay([this](HayForHidding& down) { OnHayMovedDown(down); }, true); });
}

Routine FindGoatGame::GoatComesOut(HayForHidding& hay)
{
    SkeletonRenderer* goat = Data.GoatAnimation;
    // Only y changes: with FinalGoatOffset at 2, a goat at y = 1 walks to y = -1.
    const Vec3 outside = goat->GetNode()->Position() - Vec3(0, FinalGoatOffset, 0);
    IGameScenario* walk = Make<SkeletonMoveScenario>(SkeletonMoveScenarioData{.Target = goat,
                                                                              .Point = outside,
                                                                              .StartAnimation = AnimationGoat::Walk,
                                                                              .EndAnimation = AnimationGoat::Idle,
                                                                              .Speed = GoatWalkSpeed,
                                                                              .NormalSpeed = GoatWalkSpeed,
                                                                              .WaitForEnd = true});
    co_await Perform(walk);
    // Set after the walk and before the heap is lowered, so the goat already has its new place in
    // the drawing order when the hay comes down.
    goat->SetSortingLayer(SortingLayer::Game);
    goat->SetSortingOrder(GoatOrderOutside);
    // No callback is given: this routine calls ToNextStep itself after the speech, and
    // OnHayMovedDown would call it a second time.
    hay.MoveDownHay({}, false);
    co_await Saying(goat, _currentStep.Sound, _currentStep.TalkAnimationName, _currentStep.IdleAnimationName);
    ToNextStep();
}

void FindGoatGame::OnHayMovedDown(HayForHidding& hay)
{
    // Say the mouse is the current step. Reopening the cat's heap compares cat with mouse, so
    // input just opens and the mouse still waits; a fresh heap holds the mouse, and the step is
    // done.
    if (hay.Data()->Character == _currentStep.Character)
        ToNextStep();
    else
        AllowInput(true);
}

void FindGoatGame::RepeatTask()
{
    // Ends the earlier round of help first, so that shakes and voices do not pile up.
    ResetTaskRepeating();
    for (const HayForHidding* hay : _hays)
        _tweens.push_back(ShakePosition(hay->View(), Vec3(ShakeStrength), ShakeSeconds,
                                        {.Vibrato = ShakeVibrato, .Randomness = 50, .FadeOut = true}));
    _playSoundScenario =
        Make<PlaySoundScenario>(PlaySoundScenarioData{.Clip = ClipOf(AudioNames::MOTHER_07), .Source = VoiceSource()});
    _playSoundScenario->StartScenario({});
}

void FindGoatGame::ResetTaskRepeating()
{
    for (const Tween& shake : _tweens)
        shake.Kill();
    _tweens.clear();
    if (_playSoundScenario)
        std::exchange(_playSoundScenario, nullptr)->Kill();
}

void FindGoatGame::ObjectFingerHelp()
{
    if (std::exchange(_fingerShowProcess, true))
        return;
    const auto free = std::ranges::find_if(_hays, [](const HayForHidding* hay) { return !hay->IsBusy(); });
    if (free == _hays.end()) {
        // No delayed call follows on this path, so the flag is given back here; otherwise the
        // finger could not be shown again.
        _fingerShowProcess = false;
        return;
    }
    ShowFingerAtPoint((*free)->View()->Position());
    Delay(this, FingerHideDelay, [this] { _fingerShowProcess = false; });
}

} // namespace content::goat
