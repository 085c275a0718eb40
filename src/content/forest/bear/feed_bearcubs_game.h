#pragma once

#include "content/cast/bear.h"
#include "content/forest/bear/audio_names.h"
#include "scenario/steps/awaited_step.h"
#include "templates/stepped_character/stepped_character_game.h"

namespace content::bear {

using namespace minigame;

struct FeedBearcubsGameData {
    /// The little cub, the middle one and the biggest, in the order that they are fed.
    std::vector<SkeletonRenderer*> Bearcubs;
};

/// One cub: the mother asks for it, and then for its food to be given to it.
struct FeedBearcubsGameStep : templates::SteppedCharacterMiniGameStep {
    std::vector<Node*> Food;
    /// The mother asks the child to feed the cub that was found.
    AudioClip* FitTaskSound = nullptr;
    /// What the cub says after each thing it eats, in turn.
    std::vector<AudioClip*> CompleteSounds;

    RECORD_FIELDS(Required(Character), Required(StartSound), Required(Food), Required(FitTaskSound), CompleteSounds)
    void CheckFields() const
    {
        if (CompleteSounds.size() < Food.size())
            throw std::invalid_argument("a cub has a line for every bite it takes");
    }
};

/// The mother asks for one cub at a time. A tap on the right one brings it to the feeding place, and then each tap on
/// its food sends a bite into its mouth; when all is eaten it walks back to its place.
class FeedBearcubsGame : public templates::SteppedCharacterMiniGame<FeedBearcubsGameData, FeedBearcubsGameStep> {
public:
private:
    static constexpr int Cubs = 3;
    static constexpr float WalkSpeed = 2;
    static constexpr float NormalWalkSpeed = 1.5f;
    static constexpr float FoodGrowth = 1.5f;
    static constexpr float FoodGrowSeconds = 0.4f;
    static constexpr float FoodFlightSeconds = 0.5f;
    static constexpr float FoodShakeSeconds = 1.5f;
    static constexpr float FoodShakeAgainSeconds = 2;
    /// The finger and the sparkles point at a cub's middle, not at its feet.
    static constexpr Vec2 CubMiddle{0, 0.6f};

    using enum AudioNames;

    enum class StepProgressType { BearSelection, Feed };

    void OnInitialize() override
    {
        if (Data.Bearcubs.size() != Cubs)
            throw std::invalid_argument("the bear has three cubs to feed");
        SteppedCharacterMiniGame::OnInitialize();
        _allFood.clear();
        for (const FeedBearcubsGameStep& step : Steps)
            _allFood.insert(_allFood.end(), step.Food.begin(), step.Food.end());
        _bearDescriptors.clear();
        for (SkeletonRenderer* cub : Data.Bearcubs) {
            if (auto* descriptor = cub->Attached<AnimationDescriptor>())
                _bearDescriptors.push_back(descriptor);
        }
    }

    void OnStartScenario() override
    {
        SteppedCharacterRules::OnStartScenario();
        PlayCustomSound(ClipOf(MOM_11), true, [this] { InitializeStep(); });
    }

    void AllowInput(bool allow) override
    {
        SteppedCharacterMiniGame::AllowInput(allow);
        if (GameSteps.empty())
            return;
        SkeletonRenderer* cub = CurrentStep().Character;
        if (allow)
            UnblockCharacter(cub);
        else
            BlockCharacter(cub);
    }

    void InitializeStep() override
    {
        SteppedCharacterMiniGame::InitializeStep();
        const FeedBearcubsGameStep step = CurrentStep();
        _foodToEat = step.Food;
        _startPosition = step.Character->GetNode()->Position();
        _startSkeletonScale = step.Character->SkeletonScale().x;
        _currentProgressType = StepProgressType::BearSelection;
        CurrentTaskSound = step.StartSound;
        PlayCustomSound(step.StartSound, true, [this] { AllowInput(true); });
    }

    // The scene's ladders light up and point at the cub that is asked for, or at its next bite, and say the task;
    // before them the cubs look sad.
    void OnInitializeHelpers() override
    {
        NameHint("Sad", [this] { PlaySadAnimation(); });
    }
    void PulseHelp() override { HighlightCorrectItem(); }
    void FingerHelp() override { ShowFingerAtPoint(GetCorrectItemPosition(), true); }

    void HandleTapOnScreen() override
    {
        MisTapHelpInvoker.MisTap();
        PlayIdleAnimation();
    }

    void HandleTapOnObject(const Hit& hit) override
    {
        PlayIdleAnimation();
        Node* tapped = hit.GetNode();
        bool isRight = false;
        if (_currentProgressType == StepProgressType::BearSelection) {
            if (tapped == CurrentStep().Character->GetNode()) {
                PlayPraise();
                PlayShortParticlesAtPoint(hit.Point);
                InitializeBearFeeding();
                isRight = true;
            } else if (std::ranges::count(_allFood, tapped) > 0) {
                PlayFoodAnimation();
            }
        } else if (std::ranges::count(_foodToEat, tapped) > 0) {
            PlayShortParticlesAtPoint(hit.Point);
            FeedBear(tapped);
            isRight = true;
        }

        if (isRight)
            return MisTapHelpInvoker.Reset();
        MisTapHelpInvoker.MisTap();
        PlayIncorrectSound();
        PlayNegativeAnimation();
    }

    void HandleTapOnAnimatedObject(AnimatedObjectClick* click) override
    {
        if (GameSteps.empty() || click->SkeletonComponent() != CurrentStep().Character)
            click->OnClick(this, AnimatedObjectClickBehaviour::AnimatedObjectClickArgs::DefaultClickEvent());
    }

    void PlayIdleAnimation() const { PlayMood(AnimationDescriptor::DefaultAnimationType::Idle); }
    void PlaySadAnimation() const { PlayMood(AnimationDescriptor::DefaultAnimationType::Sad); }
    void PlayMood(AnimationDescriptor::DefaultAnimationType mood) const
    {
        for (AnimationDescriptor* descriptor : _bearDescriptors)
            descriptor->PlayReaction(mood);
    }

    void PlayNegativeAnimation() const
    {
        for (const SkeletonRenderer* cub : Data.Bearcubs)
            PlayReactionOf(cub->GetNode(), "Negative");
    }

    void PlayFoodAnimation()
    {
        if (!std::exchange(_canPlayFoodAnimation, false))
            return;
        for (Node* food : _allFood)
            ShakeScale(food, Vec3(0.4f), FoodShakeSeconds, {.Vibrato = 10, .Randomness = 90, .FadeOut = true});
        Delay(this, FoodShakeAgainSeconds, [this] { _canPlayFoodAnimation = true; });
    }

    void InitializeBearFeeding()
    {
        const FeedBearcubsGameStep step = CurrentStep();
        CurrentTaskSound = step.FitTaskSound;
        HideFinger();
        AllowInput(false);
        StartRoutine(WalkToTheFood(step));
    }

    void FeedBear(Node* food)
    {
        HideFinger();
        AllowInput(false);
        StartRoutine(Eat(CurrentStep(), food));
    }

    Routine WalkToTheFood(FeedBearcubsGameStep step)
    {
        co_await MoveBearOnPosition(step.Character, _bearFitPoint->Position(), -1.0f);
        const Completion asked;
        PlayCustomSound(step.FitTaskSound, true, asked.Callback());
        co_await asked.Wait();
        AllowInput(true);
        _currentBearMouth = step.Character->GetNode()->ChildCount() > 0 ? step.Character->GetNode()->Child(0) : nullptr;
        _currentProgressType = StepProgressType::Feed;
    }

    Routine Eat(FeedBearcubsGameStep step, Node* food)
    {
        // The i-th bite, from 0, is answered by the i-th line.
        const size_t bite = step.Food.size() - _foodToEat.size();
        SkeletonRenderer* cub = step.Character;
        const Vec2 mouth = _currentBearMouth ? _currentBearMouth->Position() : cub->GetNode()->Position();
        const Vec3 size = food->LocalScale();
        co_await Sequence(this)
            .Append(TweenScale(food, size * FoodGrowth, FoodGrowSeconds))
            .Append(TweenMove(food, mouth, FoodFlightSeconds))
            .Join(TweenScale(food, 0.0f, FoodFlightSeconds));
        co_await PerformAnimation(cub, AnimationBearCub::Eat);

        const Completion said;
        PlayTalkAnimation(cub, NameOf(AnimationBearCub::Talk), NameOf(AnimationBearCub::Idle),
                          step.CompleteSounds.at(bite), true, said.Callback());
        co_await said.Wait();
        AllowInput(true);
        std::erase(_foodToEat, food);
        food->SetActive(false);
        if (!_foodToEat.empty())
            co_return;

        AllowInput(false);
        co_await MoveBearOnPosition(cub, _startPosition, _startSkeletonScale);
        ToNextStep();
    }

    /// Turns the cub to where it goes, walks it there, and at last turns it as given.
    Routine MoveBearOnPosition(SkeletonRenderer* bear, Vec2 targetPosition, std::optional<float> endSkeletonScale)
    {
        bear->SetSkeletonScale({Sign(bear->GetNode()->Position().x - targetPosition.x), 1});
        co_await Walking(bear, targetPosition, AnimationBearCub::Walk, NameOf(AnimationBearCub::Idle), WalkSpeed,
                         NormalWalkSpeed);
        if (endSkeletonScale)
            bear->SetSkeletonScale({*endSkeletonScale, 1});
    }

    void HighlightCorrectItem() const { PlayHighlightParticlesAtPoint(GetCorrectItemPosition()); }
    Vec2 GetCorrectItemPosition() const
    {
        if (_currentProgressType == StepProgressType::Feed && !_foodToEat.empty())
            return _foodToEat.front()->Position();
        return Vec2(CurrentStep().Character->GetNode()->Position()) + CubMiddle;
    }

    Node* _bearFitPoint = nullptr;

    StepProgressType _currentProgressType = StepProgressType::BearSelection;
    std::vector<Node*> _foodToEat;
    Vec2 _startPosition{};
    float _startSkeletonScale = 1;
    std::vector<Node*> _allFood;
    std::vector<AnimationDescriptor*> _bearDescriptors;
    bool _canPlayFoodAnimation = true;
    Node* _currentBearMouth = nullptr;

    FIELDS(SteppedCharacterMiniGame, Required(_bearFitPoint))
};

REGISTER_TYPE(FeedBearcubsGame);

} // namespace content::bear
