#pragma once

#include "content/farm/goat/goat_props.h"
#include "minigame/mini_game.h"
#include "minigame/progress_widgets.h"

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
};

/// The goat asks for apples from the basket: one for herself, two for her white kid and three for her black one. Each
/// tap on the basket throws one; an animal that has its apples eats them and says thank you.
class FitGoatlingsGame : public SteppedMiniGame<FitGoatlingsGameData, FitGoatlingStep> {
public:
    void CheckFields() const override;

private:
    void OnInitialize() override;
    void OnStartScenario() override;
    void GameOver() override;
    void OnFrame() override;
    void InitializeSteps() override;
    void InitializeStep() override;
    void ToNextStep() override { AdvanceSteps(); }

    void ReactToAnimals(Node* hit);
    void Play(const Hit& hit);
    Routine SendApple();
    Routine TryCompleteStep();
    void CompleteCharacter();

    void SayStartSpeech(Action onEnd = {});
    void RequestMoreApplesIfNeeded();
    void RepeatTaskViaCharacter();
    void PlaySadAnimation();
    void TerminateAllAnimations();
    void TerminateSounds();
    void ResetHelpers();
    void ObjectFingerHelp() const;
    /// `_busyCharacter` is who speaks until the line ends; `onEnd` is told whether the line was cut short or talked
    /// over.
    void Speak(SkeletonRenderer* who, AudioNames line, Name talk, Name idle, std::function<void(bool cut)> onEnd = {});
    void UpdateGameUI() const { _ui.UpdateView(static_cast<int>(_sentApples.size()), CurrentStep().ApplesCount); }

    Basket* _basket = nullptr;
    Apple* _appleOrigin = nullptr;
    std::vector<Node*> _goatApplePoints;
    std::vector<Node*> _whiteGoatlingApplePoints;
    std::vector<Node*> _blackGoatlingApplePoints;
    MiniGameCounterUI _ui;

    bool _canTapGoatlings = false;
    /// Counts the lines begun and cut: a line whose ending finds the count moved on was cut short or talked over.
    int _lines = 0;
    Node* _busyCharacter = nullptr;
    std::vector<Apple*> _sentApples;
    int _goatsTapCount = 0;
    bool _taskRepeatProcess = false;
    scenario::AnimatedObjectClickBehaviour::AnimatedObjectClickArgs _click =
        scenario::AnimatedObjectClickBehaviour::AnimatedObjectClickArgs::DefaultClickEvent();

    FIELDS(MiniGameBase, Required(_basket), Required(_appleOrigin), _goatApplePoints, _whiteGoatlingApplePoints,
           _blackGoatlingApplePoints, _ui)
};

} // namespace content::goat
