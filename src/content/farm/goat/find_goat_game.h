/*
 * Plays the hay-lifting game from steps that the scene supplies, with one fresh heap used up by
 * each step. A press found in OnFrame goes to TapHay, and from there the heap's callbacks carry
 * control: up, speech, down, and then either the next step or open input. Input stays locked along
 * that chain, so one heap at a time is in play. Help runs beside it: RepeatTask leaves its shakes
 * and voice in _tweens and _playSoundScenario, and the next tap on a heap stops them.
 */
#pragma once

#include "content/cast/goat.h"
#include "content/farm/goat/goat_props.h"
#include "minigame/mini_game.h"
#include "scenario/steps/awaited_step.h"

namespace content::goat {

using namespace minigame;

struct FindGoatGameData {
    // OnHayMovedUp compares a found character with this pointer, so the goat's step has to name
    // the same renderer; otherwise she would speak and be covered again like the others.
    SkeletonRenderer* GoatAnimation = nullptr;
};

/// Who hides under the next fresh heap.
struct FindGoatGameStep {
    SkeletonRenderer* Character = nullptr;
    AudioNames Sound{};
    Name TalkAnimationName;
    Name IdleAnimationName;

    RECORD_FIELDS(Required(Character), Sound, TalkAnimationName, IdleAnimationName)
};

/// Heaps of hay stand in the barn. The first fresh heap that the child lifts hides the first of the scene's steps, the
/// second the next, and the last the goat, who walks out and ends the game. An opened heap shows its animal again.
class FindGoatGame : public SteppedMiniGame<FindGoatGameData, FindGoatGameStep> {
public:
    void CheckFields() const override
    {
        // An opened heap keeps its animal and takes no second one, so four steps with three heaps
        // could not be finished and are refused here.
        if (_hays.size() < Steps.size())
            throw std::invalid_argument("every animal needs a heap to hide under");
    }

private:
    static constexpr float ShakeSeconds = 1.5f;
    static constexpr float ShakeStrength = 0.3f;
    static constexpr int ShakeVibrato = 8;
    static constexpr float FingerHideDelay = 2;
    static constexpr float GoatWalkSpeed = 3;
    static constexpr int GoatOrderOutside = 2;
    /// How far in front of its heap the goat comes to stand.
    static constexpr float FinalGoatOffset = 2;

    void OnInitialize() override { InitializeSteps(); }

    void OnStartScenario() override { InitializeStep(); }
    /// The heaps shake, and the mother asks again.
    void TaskHelp() override { RepeatTask(); }

    void InitializeStep() override
    {
        if (GameSteps.empty())
            return GameOver();
        // Copied before the pop, which destroys the queue's own element. The copy serves until the
        // next step begins.
        _currentStep = GameSteps.front();
        GameSteps.pop_front();
        // The wait for help starts anew with the step, not with the last press before it.
        TimeHelpInvoker.Reset();
        AllowInput(true);
    }

    void ToNextStep() override
    {
        if (GameSteps.empty())
            return GameOver();
        // A try-again phrase, and the next heap when it has been said.
        Delay(this, PlayTryAgain(), [this] { InitializeStep(); });
    }

    void OnFrame() override
    {
        const FingerHit* press = TakePress();
        if (!press)
            return;
        const Hit& hit = press->Hit3D;
        if (!hit) {
            PlayActionSound(ActionSound::WrongAction, true);
            return ObjectFingerHelp();
        }
        // A hit on something that is no heap passes without sound or finger; the help above
        // answers only a tap that hit nothing.
        if (auto* hay = hit.Attached<HayForHidding>())
            TapHay(*hay, hit.Point);
    }

    void TapHay(HayForHidding& hay, Vec2 point)
    {
        ResetTaskRepeating();
        AllowInput(false);
        const auto onUp = [this](HayForHidding& up) { OnHayMovedUp(up); };
        // A heap that is already taken is lifted with what it holds, and _currentStep is left for
        // a fresh one.
        if (hay.IsBusy()) {
            PlayActionSound(ActionSound::WrongAction, true);
            return hay.MoveUpHay(onUp);
        }
        PlayActionSound(ActionSound::RightAction);
        PlayShortParticlesAtPoint(point);
        // The idle name goes before the talk name here, the reverse of FindGoatGameStep. Both are
        // of type Name, so a swap would compile and go unnoticed.
        hay.AssignAnimationAndShow({_currentStep.Character, _currentStep.IdleAnimationName,
                                    _currentStep.TalkAnimationName, _currentStep.Sound},
                                   onUp);
    }

    void OnHayMovedUp(HayForHidding& hay)
    {
        const HayForHiddingData& found = *hay.Data();
        if (found.Character == Data.GoatAnimation) {
            StartRoutine(GoatComesOut(hay));
            return;
        }
        Say(found.Character, found.Audio, found.AnimationTalk, found.AnimationIdle,
            [this, &hay] { hay.MoveDownHay([this](HayForHidding& down) { OnHayMovedDown(down); }, true); });
    }

    // The routine holds the heap by reference across its waits, so the heap must outlive it.
    Routine GoatComesOut(HayForHidding& hay)
    {
        SkeletonRenderer* goat = Data.GoatAnimation;
        const Vec3 outside = goat->GetNode()->Position() - Vec3(0, FinalGoatOffset, 0);
        co_await Walking(goat, outside, AnimationGoat::Walk, AnimationGoat::Idle, GoatWalkSpeed, GoatWalkSpeed);
        goat->SetSortingLayer(SortingLayer::Game);
        goat->SetSortingOrder(GoatOrderOutside);
        hay.MoveDownHay({}, false);
        co_await Saying(goat, _currentStep.Sound, _currentStep.TalkAnimationName, _currentStep.IdleAnimationName);
        ToNextStep();
    }

    void OnHayMovedDown(HayForHidding& hay)
    {
        // After a match input stays locked through the try-again phrase, until InitializeStep
        // opens it.
        if (hay.Data()->Character == _currentStep.Character)
            ToNextStep();
        else
            AllowInput(true);
    }

    void RepeatTask()
    {
        ResetTaskRepeating();
        for (const HayForHidding* hay : _hays)
            _tweens.push_back(ShakePosition(hay->View(), Vec3(ShakeStrength), ShakeSeconds,
                                            {.Vibrato = ShakeVibrato, .Randomness = 50, .FadeOut = true}));
        _playSoundScenario = Make<PlaySoundScenario>(
            PlaySoundScenarioData{.Clip = ClipOf(AudioNames::MOTHER_07), .Source = VoiceSource()});
        _playSoundScenario->StartScenario({});
    }

    void ResetTaskRepeating()
    {
        for (const Tween& shake : _tweens)
            shake.Kill();
        _tweens.clear();
        if (_playSoundScenario)
            std::exchange(_playSoundScenario, nullptr)->Kill();
    }

    void ObjectFingerHelp()
    {
        // While the finger is up the flag is already true, so more misses within FingerHideDelay
        // neither show it again nor start a second delay.
        if (std::exchange(_fingerShowProcess, true))
            return;
        // The first free heap in list order is chosen, so the order of _hays decides where the
        // finger points.
        const auto free = std::ranges::find_if(_hays, [](const HayForHidding* hay) { return !hay->IsBusy(); });
        if (free == _hays.end()) {
            _fingerShowProcess = false;
            return;
        }
        ShowFingerAtPoint((*free)->View()->Position());
        Delay(this, FingerHideDelay, [this] { _fingerShowProcess = false; });
    }

    std::vector<HayForHidding*> _hays;
    bool _fingerShowProcess = false;
    std::vector<Tween> _tweens;
    PlaySoundScenario* _playSoundScenario = nullptr;
    // Still holds the step in play after it has left GameSteps, so an empty queue means that no
    // step follows, not that the current one is done.
    FindGoatGameStep _currentStep;

    FIELDS(SteppedMiniGame, _hays)
};

REGISTER_TYPE(FindGoatGame);

} // namespace content::goat
