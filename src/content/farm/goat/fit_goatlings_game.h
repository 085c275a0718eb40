#pragma once

#include "content/cast/goat.h"
#include "content/farm/goat/goat_props.h"
#include "minigame/mini_game.h"
#include "scenario/steps/awaited_step.h"
#include "scenario/steps/object_steps.h"

#include <ranges>

namespace content::goat {

using namespace minigame;

struct FitGoatlingsGameData {
    SkeletonRenderer* Goat = nullptr;
    SkeletonRenderer* WhiteGoatling = nullptr;
    SkeletonRenderer* BlackGoatling = nullptr;
};

/// One animal to feed.
struct FitGoatlingStep {
    SkeletonRenderer* Character = nullptr;
    int ApplesCount = 0;
    /// Said by the goat.
    AudioNames StartSound{};
    AudioNames CharacterRepeatTaskSound{};
    AudioNames CompleteSound{};
    Name HappyAnimationName;
    Name EatAnimationName;
    Name TalkAnimationName;
    Name IdleAnimationName;
    /// Where each apple lands.
    std::vector<Node*> ApplePoints;

    RECORD_FIELDS(Required(Character), ApplesCount, StartSound, CharacterRepeatTaskSound, CompleteSound,
                  HappyAnimationName, EatAnimationName, TalkAnimationName, IdleAnimationName, ApplePoints)
    void CheckFields() const
    {
        if (std::ssize(ApplePoints) < ApplesCount)
            throw std::invalid_argument("every animal needs a landing place for each apple that it asks for");
    }
};

/// The goat asks for apples from the basket for one animal after another, as the scene's steps say: one for herself,
/// two for her white kid and three for her black one. Each tap on the basket throws one; an animal that has its apples
/// eats them and says thank you.
class FitGoatlingsGame : public SteppedMiniGame<FitGoatlingsGameData, FitGoatlingStep> {
    static constexpr int AnimalTapsBeforeRepeat = 5;
    static constexpr float WindUpSeconds = 1;
    static constexpr float ThrowSeconds = 1;
    static constexpr float ThrowCurvature = 0.2f;

    void OnInitialize() override
    {
        InitializeSteps();
        NameHint("AskForMore", [this] { RequestMoreApplesIfNeeded(); });
    }

    /// The one who waits for apples asks for them, sad, and the finger shows the basket.
    void TaskHelp() override { RepeatTaskViaCharacter(); }

    void OnStartScenario() override
    {
        // The count comes with the goat's first request.
        Moves.Hide();
        AllowInput(false);
        _canTapGoatlings = true;
        Speak(Data.Goat, AudioNames::GOAT_17, AnimationGoat::Talk, AnimationGoat::Idle,
              [this](bool) { InitializeStep(); });
    }

    void GameOver() override
    {
        HideFinger();
        SteppedMiniGame::GameOver();
    }

    void InitializeStep() override
    {
        AllowInput(false);
        _sentApples.clear();
        // Each animal's apples are counted on their own, from none, on a counter that fades in from out of sight.
        Moves.Needed = CurrentStep().ApplesCount;
        Moves.Done = 0;
        if (Moves.Counter)
            Moves.Counter->Hide().Complete();
        Moves.Show();
        SayStartSpeech([this] {
            TimeHelpInvoker.Reset();
            AllowInput(true);
        });
    }

    void ToNextStep() override { AdvanceSteps(); }

    void OnFrame() override
    {
        if (!ReadTouches())
            return;
        const bool pressed = BaseInput.WasPressed();
        Hit hit;
        if (pressed) {
            hit = BaseInput.LastHit().Hit3D;
            if (hit)
                ReactToAnimals(hit.GetNode());
        }
        if (IsInputLocked)
            return;
        TimeHelpInvoker.Update();
        if (!pressed)
            return;
        TimeHelpInvoker.Reset();
        Play(hit);
    }

    void ReactToAnimals(Node* hit)
    {
        if (!_canTapGoatlings || hit == _busyCharacter)
            return;
        if (hit == Data.WhiteGoatling->GetNode() || hit == Data.BlackGoatling->GetNode())
            hit->Attached<scenario::IClickedObject>()->OnClick(this, _click);
    }

    void Play(const Hit& hit)
    {
        if (!hit) {
            PlayActionSound(ActionSound::WrongAction, true);
            PlaySadAnimation();
            return ObjectFingerHelp();
        }
        if (hit.Attached<Basket>() == _basket) {
            PlayActionSound(ActionSound::RightAction);
            TerminateAllAnimations();
            PlayShortParticlesAtPoint(hit.Point);
            ResetHelpers();
            _basket->OnClick(this);
            StartRoutine(SendApple());
            return;
        }
        auto* animal = hit.Attached<scenario::IClickedObject>();
        if (!animal)
            return;
        if (++_goatsTapCount == AnimalTapsBeforeRepeat) {
            SayStartSpeech();
            ObjectFingerHelp();
            _goatsTapCount = 0;
        }
        if (hit.GetNode() == Data.Goat->GetNode() && _busyCharacter != Data.Goat->GetNode())
            animal->OnClick(this, _click);
    }

    Routine SendApple()
    {
        AllowInput(false);
        _canTapGoatlings = false;
        const FitGoatlingStep step = CurrentStep();
        auto* apple = Clone(_appleOrigin, _appleOrigin->GetNode()->Parent());
        apple->GetNode()->SetAngle(0);
        _sentApples.push_back(apple);
        Moves.Count();

        const Node* landing = step.ApplePoints.at(_sentApples.size() - 1);
        co_await Seconds(WindUpSeconds);
        IGameScenario* toss = Make<ThrowObjectScenario>(ThrowObjectScenarioData{.Transform = apple->GetNode(),
                                                                                .TargetPosition = landing->Position(),
                                                                                .Duration = ThrowSeconds,
                                                                                .WaitForEnd = true,
                                                                                .TrajectoryCurvature = ThrowCurvature});
        co_await Perform(toss);
        co_await PerformAnimation(step.Character, step.HappyAnimationName);
        LoopAnimation(step.Character, step.IdleAnimationName);
        AllowInput(true);
        _canTapGoatlings = true;
        co_await TryCompleteStep();
    }

    Routine TryCompleteStep()
    {
        const FitGoatlingStep step = CurrentStep();
        if (std::ssize(_sentApples) < step.ApplesCount)
            co_return;
        if (Moves.Counter)
            Moves.Counter->Hide();
        AllowInput(false);
        _canTapGoatlings = false;
        // The last apple thrown lies nearest, and goes first.
        for (auto it = _sentApples.rbegin(); it != _sentApples.rend(); ++it) {
            Apple* apple = *it;
            co_await PerformAnimation(step.Character, step.EatAnimationName);
            apple->Hide();
        }
        LoopAnimation(step.Character, step.IdleAnimationName);
        CompleteCharacter();
    }

    void CompleteCharacter()
    {
        _canTapGoatlings = true;
        const FitGoatlingStep step = CurrentStep();
        Speak(step.Character, step.CompleteSound, step.TalkAnimationName, step.IdleAnimationName,
              [this](bool) { ToNextStep(); });
    }

    void SayStartSpeech(Action onEnd = {})
    {
        if (std::exchange(_taskRepeatProcess, true))
            return;
        Speak(Data.Goat, CurrentStep().StartSound, AnimationGoat::Talk, AnimationGoat::Idle,
              [this, onEnd = std::move(onEnd)](bool) {
                  _taskRepeatProcess = false;
                  if (onEnd)
                      onEnd();
              });
    }

    void RequestMoreApplesIfNeeded()
    {
        _canTapGoatlings = false;
        const FitGoatlingStep step = CurrentStep();
        if (_sentApples.empty() || std::ssize(_sentApples) >= step.ApplesCount)
            return;
        // A basket tap cuts this line while an apple is on its way: the kid must not be tapped out of its jump.
        Speak(step.Character, AudioNames::GOATLING_24, step.TalkAnimationName, step.IdleAnimationName,
              [this](bool cut) {
                  if (!cut)
                      _canTapGoatlings = true;
              });
    }

    void RepeatTaskViaCharacter()
    {
        _canTapGoatlings = false;
        PlaySadAnimation();
        ObjectFingerHelp();
        const FitGoatlingStep step = CurrentStep();
        Speak(step.Character, step.CharacterRepeatTaskSound, step.TalkAnimationName, step.IdleAnimationName,
              [this](bool cut) {
                  if (!cut)
                      _canTapGoatlings = true;
              });
    }

    /// `_busyCharacter` is who speaks until the line ends; `onEnd` is told whether the line was cut short or talked
    /// over.
    void Speak(SkeletonRenderer* who, AudioNames line, Name talk, Name idle, std::function<void(bool cut)> onEnd)
    {
        const int serial = ++_lines;
        _busyCharacter = who->GetNode();
        Say(who, line, std::move(talk), std::move(idle), [this, serial, onEnd = std::move(onEnd)] {
            const bool cut = serial != _lines;
            if (!cut)
                _busyCharacter = nullptr;
            if (onEnd)
                onEnd(cut);
        });
    }

    void PlaySadAnimation()
    {
        TerminateSounds();
        for (SkeletonRenderer* animal : {Data.Goat, Data.WhiteGoatling, Data.BlackGoatling})
            LoopAnimation(animal, "Sad");
    }

    void TerminateAllAnimations()
    {
        TerminateSounds();
        LoopAnimation(Data.Goat, AnimationGoat::Idle);
        LoopAnimation(Data.WhiteGoatling, AnimationGoatling::Idle);
        LoopAnimation(Data.BlackGoatling, AnimationGoatling::Idle);
    }

    void TerminateSounds()
    {
        // The talking goes on to its idle animation and its ending, which sees that it was cut.
        ++_lines;
        _busyCharacter = nullptr;
        VoiceSource()->Stop();
    }

    void ResetHelpers() override
    {
        HideFinger();
        _goatsTapCount = 0;
    }

    void ObjectFingerHelp() const { ShowFingerAtPoint(_basket->GetNode()->Position(), true); }

    Basket* _basket = nullptr;
    Apple* _appleOrigin = nullptr;
    bool _canTapGoatlings = false;
    /// Counts the lines begun and cut: a line whose ending finds the count moved on was cut short or talked over.
    int _lines = 0;
    Node* _busyCharacter = nullptr;
    std::vector<Apple*> _sentApples;
    int _goatsTapCount = 0;
    bool _taskRepeatProcess = false;
    scenario::AnimatedObjectClickBehaviour::AnimatedObjectClickArgs _click =
        scenario::AnimatedObjectClickBehaviour::AnimatedObjectClickArgs::DefaultClickEvent();

    FIELDS(SteppedMiniGame, Required(_basket), Required(_appleOrigin))
};

REGISTER_TYPE(FitGoatlingsGame);

} // namespace content::goat
