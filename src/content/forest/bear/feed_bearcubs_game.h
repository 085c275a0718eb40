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

struct FeedBearcubsGameStep : templates::SteppedCharacterMiniGameStep {
    std::vector<Node*> Food;
    /// The mother asks the child to feed the cub that was found.
    AudioClip* FitTaskSound = nullptr;
    /// What the cub says after each thing it eats, in turn.
    std::vector<AudioClip*> CompleteSounds;
};

/// The mother asks for one cub at a time. A tap on the right one brings it to the feeding place, and then each tap on
/// its food sends a bite into its mouth; when all is eaten it walks back to its place.
class FeedBearcubsGame : public templates::SteppedCharacterMiniGame<FeedBearcubsGameData, FeedBearcubsGameStep> {
public:
    void CheckFields() const override;

private:
    enum class StepProgressType { BearSelection, Feed };

    void OnInitialize() override;
    void OnStartScenario() override;
    void AllowInput(bool allow) override;
    void InitializeSteps() override;
    void InitializeStep() override;
    void InitializeHelpers() override;
    void HandleTapOnScreen() override;
    void HandleTapOnObject(const Hit& hit) override;
    void HandleTapOnAnimatedObject(AnimatedObjectClick* click) override;

    void PlayIdleAnimation() const { PlayMood(AnimationDescriptor::DefaultAnimationType::Idle); }
    void PlaySadAnimation() const { PlayMood(AnimationDescriptor::DefaultAnimationType::Sad); }
    void PlayMood(AnimationDescriptor::DefaultAnimationType mood) const;
    void PlayNegativeAnimation() const;
    void PlayFoodAnimation();
    void InitializeBearFeeding();
    void FeedBear(Node* food);
    Routine WalkToTheFood(FeedBearcubsGameStep step);
    Routine Eat(FeedBearcubsGameStep step, Node* food);
    /// Turns the cub to where it goes, walks it there, and at last turns it as given.
    Routine MoveBearOnPosition(SkeletonRenderer* bear, Vec2 targetPosition, std::optional<float> endSkeletonScale);
    void HighlightCorrectItem() const { PlayHighlightParticlesAtPoint(GetCorrectItemPosition()); }
    Vec2 GetCorrectItemPosition() const;

    std::vector<Node*> _acorns;
    std::vector<Node*> _berries;
    std::vector<Node*> _nuts;
    Node* _bearFitPoint = nullptr;

    StepProgressType _currentProgressType = StepProgressType::BearSelection;
    std::vector<Node*> _foodToEat;
    Vec2 _startPosition{};
    float _startSkeletonScale = 1;
    std::vector<Node*> _allFood;
    std::vector<AnimationDescriptor*> _bearDescriptors;
    std::vector<BaseReactionComponent*> _negativeReactions;
    bool _canPlayFoodAnimation = true;
    Node* _currentBearMouth = nullptr;

    FIELDS(SteppedCharacterRules, Required(_acorns), Required(_berries), Required(_nuts), Required(_bearFitPoint))
};

} // namespace content::bear
