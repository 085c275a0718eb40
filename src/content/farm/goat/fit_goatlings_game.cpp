/*
 * Feeds the animals one after another with apples thrown from the basket. InitializeStep empties
 * _sentApples and has the goat ask; each basket tap then runs SendApple, which throws one apple
 * and lets TryCompleteStep see whether the animal has enough. Two locks work side by side: the
 * input lock guards the basket, the goat and the help timers, while _canTapGoatlings guards the
 * kids, who may answer taps even when input is locked. Spoken lines go through Speak, whose
 * counter _lines tells an ending whether its line was cut, so that a stale ending does not undo
 * newer state.
 */
#include "content/farm/goat/fit_goatlings_game.h"

#include "content/cast/goat.h"
#include "engine/input/input.h"
#include "scenario/steps/awaited_step.h"
#include "scenario/steps/object_steps.h"
#include <ranges>

namespace content::goat {
namespace {

constexpr float SecondsBeforeTheKidAsks = 5;
constexpr float AskForMoreSeconds = 2;
constexpr int AnimalTapsBeforeRepeat = 5;
constexpr float WindUpSeconds = 1;
constexpr float ThrowSeconds = 1;
constexpr float ThrowCurvature = 0.2f;

} // namespace

REGISTER_TYPE(FitGoatlingsGame);

void FitGoatlingsGame::CheckFields() const
{
    // The minimums 1, 2 and 3 match the apple counts in InitializeSteps and have to change with
    // them, since SendApple takes a landing point for each apple by index.
    if (_goatApplePoints.empty() || _whiteGoatlingApplePoints.size() < 2 || _blackGoatlingApplePoints.size() < 3)
        throw std::invalid_argument("every animal needs a landing place for each apple that it asks for");
}

void FitGoatlingsGame::OnInitialize()
{
    InitializeSteps();
    // Both waits advance only through Update in OnFrame, so they stand still while input is
    // locked, and a press that gets past the lock restarts them.
    TimeHelpInvoker.ActionRegistration(SecondsBeforeTheKidAsks, [this] { RepeatTaskViaCharacter(); });
    TimeHelpInvoker.ActionRegistration(AskForMoreSeconds, [this] { RequestMoreApplesIfNeeded(); });
}

void FitGoatlingsGame::InitializeSteps()
{
    using enum AudioNames;
    using AnimationGoatling::EatDown, AnimationGoatling::Idle, AnimationGoatling::Jump, AnimationGoatling::Talk;
    GameSteps = {
        {Data.Goat, 1, GOAT_18, GOAT_18, GOAT_21, AnimationGoat::Dance, AnimationGoat::Eat, AnimationGoat::Talk,
         AnimationGoat::Idle, _goatApplePoints},
        {Data.WhiteGoatling, 2, GOAT_19, GOATLING_25, GOATLING_22, Jump, EatDown, Talk, Idle,
         _whiteGoatlingApplePoints},
        {Data.BlackGoatling, 3, GOAT_20, GOATLING_26, GOATLING_23, Jump, EatDown, Talk, Idle,
         _blackGoatlingApplePoints},
    };
}

void FitGoatlingsGame::OnStartScenario()
{
    _ui.Enable(true);
    AllowInput(false);
    // Lets the kids be tapped during the greeting, because OnFrame calls ReactToAnimals before it
    // looks at the input lock.
    _canTapGoatlings = true;
    Speak(Data.Goat, AudioNames::GOAT_17, AnimationGoat::Talk, AnimationGoat::Idle, [this](bool) { InitializeStep(); });
}

void FitGoatlingsGame::InitializeStep()
{
    AllowInput(false);
    _sentApples.clear();
    _ui.Show(0, CurrentStep().ApplesCount);
    // The basket answers only after the request has ended, and the wait for help starts from there
    // too.
    SayStartSpeech([this] {
        TimeHelpInvoker.Reset();
        AllowInput(true);
    });
}

void FitGoatlingsGame::OnFrame()
{
    if (!ReadTouches())
        return;
    const bool pressed = BaseInput.WasPressed();
    // Stays empty without a press, and also when the press hit nothing; Play treats the second
    // case as a miss.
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

void FitGoatlingsGame::ReactToAnimals(Node* hit)
{
    // Whoever is speaking is left out, so a tap does not break into the talking animation.
    if (!_canTapGoatlings || hit == _busyCharacter)
        return;
    if (hit == Data.WhiteGoatling->GetNode() || hit == Data.BlackGoatling->GetNode())
        hit->Attached<scenario::IClickedObject>()->OnClick(this, _click);
}

void FitGoatlingsGame::Play(const Hit& hit)
{
    if (!hit) {
        PlayActionSound(ActionSound::WrongAction, true);
        PlaySadAnimation();
        return ObjectFingerHelp();
    }
    // Tested before the general clickable case below, so a basket tap is not counted as a tap on
    // an animal.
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
    // Taps on the kids count here as well, though ReactToAnimals has already handled their click.
    // The fifth in a row without a basket tap brings the request and the finger back, and the
    // count starts again at 0.
    if (++_goatsTapCount == AnimalTapsBeforeRepeat) {
        SayStartSpeech();
        ObjectFingerHelp();
        _goatsTapCount = 0;
    }
    // Looked at after the repeat above: if the fifth tap has just made the goat speak, she is now
    // the busy one and her click is skipped.
    if (hit.GetNode() == Data.Goat->GetNode() && _busyCharacter != Data.Goat->GetNode())
        animal->OnClick(this, _click);
}

Routine FitGoatlingsGame::SendApple()
{
    AllowInput(false);
    _canTapGoatlings = false;
    // A copy of the step belongs to the routine and lasts across its waits.
    const FitGoatlingStep step = CurrentStep();
    auto* apple = Clone(_appleOrigin, _appleOrigin->GetNode()->Parent());
    apple->GetNode()->SetAngle(0);
    // Added before the throw, so the count on screen and the landing index already include this
    // apple: the first gives size 1 and index 0, the second index 1.
    _sentApples.push_back(apple);
    UpdateGameUI();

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

Routine FitGoatlingsGame::TryCompleteStep()
{
    const FitGoatlingStep step = CurrentStep();
    // For the white kid's two apples, 1 < 2 returns after the first and leaves input open for
    // another tap; after the second, 2 < 2 is false and the meal begins.
    if (std::ssize(_sentApples) < step.ApplesCount)
        co_return;
    _ui.Hide();
    // SendApple has just opened both locks. They close again because an apple added during the
    // waits below would invalidate the loop's iterators over _sentApples.
    AllowInput(false);
    _canTapGoatlings = false;
    // The last apple thrown lies nearest, and goes first.
    for (Apple* apple : _sentApples | std::views::reverse) {
        co_await PerformAnimation(step.Character, step.EatAnimationName);
        apple->Hide();
    }
    LoopAnimation(step.Character, step.IdleAnimationName);
    CompleteCharacter();
}

void FitGoatlingsGame::CompleteCharacter()
{
    _canTapGoatlings = true;
    const FitGoatlingStep step = CurrentStep();
    // The cut flag is ignored, so the game goes on even if the thanks are talked over.
    Speak(step.Character, step.CompleteSound, step.TalkAnimationName, step.IdleAnimationName,
          [this](bool) { ToNextStep(); });
}

void FitGoatlingsGame::SayStartSpeech(Action onEnd)
{
    // One request runs at a time; a call made meanwhile is dropped together with its onEnd.
    if (std::exchange(_taskRepeatProcess, true))
        return;
    Speak(Data.Goat, CurrentStep().StartSound, AnimationGoat::Talk, AnimationGoat::Idle,
          [this, onEnd = std::move(onEnd)](bool) {
              _taskRepeatProcess = false;
              if (onEnd)
                  onEnd();
          });
}

void FitGoatlingsGame::RequestMoreApplesIfNeeded()
{
    _canTapGoatlings = false;
    const FitGoatlingStep step = CurrentStep();
    // Speaks only partway through a serving: of three apples, after one or two, but not after none
    // or all three.
    if (_sentApples.empty() || std::ssize(_sentApples) >= step.ApplesCount)
        return;
    Speak(step.Character, AudioNames::GOATLING_24, step.TalkAnimationName, step.IdleAnimationName, [this](bool cut) {
        // A basket tap cuts this line while an apple is on its way: the kid must not be tapped out of its jump.
        if (!cut)
            _canTapGoatlings = true;
    });
}

void FitGoatlingsGame::RepeatTaskViaCharacter()
{
    _canTapGoatlings = false;
    PlaySadAnimation();
    ObjectFingerHelp();
    const FitGoatlingStep step = CurrentStep();
    // PlaySadAnimation has already cut any older line, so this one gets a fresh number and its
    // ending alone may free the kids.
    Speak(step.Character, step.CharacterRepeatTaskSound, step.TalkAnimationName, step.IdleAnimationName,
          [this](bool cut) {
              if (!cut)
                  _canTapGoatlings = true;
          });
}

void FitGoatlingsGame::Speak(SkeletonRenderer* who, AudioNames line, Name talk, Name idle,
                             std::function<void(bool cut)> onEnd)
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

void FitGoatlingsGame::PlaySadAnimation()
{
    TerminateSounds();
    for (SkeletonRenderer* animal : {Data.Goat, Data.WhiteGoatling, Data.BlackGoatling})
        LoopAnimation(animal, "Sad");
}

void FitGoatlingsGame::TerminateAllAnimations()
{
    TerminateSounds();
    LoopAnimation(Data.Goat, AnimationGoat::Idle);
    LoopAnimation(Data.WhiteGoatling, AnimationGoatling::Idle);
    LoopAnimation(Data.BlackGoatling, AnimationGoatling::Idle);
}

void FitGoatlingsGame::TerminateSounds()
{
    // The talking goes on to its idle animation and its ending, which sees that it was cut.
    ++_lines;
    // Cleared here because the ending of a cut line no longer does it.
    _busyCharacter = nullptr;
    VoiceSource()->Stop();
}

void FitGoatlingsGame::ResetHelpers()
{
    HideFinger();
    _goatsTapCount = 0;
}

void FitGoatlingsGame::ObjectFingerHelp() const
{
    ShowFingerAtPoint(_basket->GetNode()->Position(), true);
}

void FitGoatlingsGame::GameOver()
{
    HideFinger();
    SteppedMiniGame::GameOver();
}

} // namespace content::goat
