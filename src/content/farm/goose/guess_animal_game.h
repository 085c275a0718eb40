#pragma once

#include "content/farm/goose/audio_names.h"
#include "content/farm/goose/farm_animals.h"
#include "engine/render/sprite_renderer.h"
#include "minigame/tap_game.h"
#include "scenario/companion/tap_reactions.h"

namespace content::goose {

using namespace minigame;

struct GuessAnimalGameData {};

struct GuessAnimalGameStep {
    SkeletonRenderer* Animal = nullptr;
    AudioNames TaskSound{};
    AudioNames CompleteSound{};
};

/// Thirteen farm animals stand in the field, and the mother asks for each in turn. The one found jumps for joy; a wrong
/// one makes them all shake their heads.
class GuessAnimalGame : public AskingGame<GuessAnimalGameData, GuessAnimalGameStep> {
public:
    /// Every animal answers a wrong guess, and jumps when it is found.
    void CheckFields() const override;

private:
    static constexpr float HighlightFadeSeconds = 0.5f;
    static constexpr float HighlightHeight = 1;
    /// The least time an animal that was found has the stage, however short the mother's line.
    static constexpr float SecondsOfFame = 3;

    void OnInitialize() override;
    void OnInitializeHelpers() override;
    void OnStartScenario() override;
    void InitializeSteps() override;
    Line TaskOf(const GuessAnimalGameStep& step) const override { return step.TaskSound; }
    void OnTap(const FingerHit& hit) override;
    void PulseHelp(const GuessAnimalGameStep& step) override
    {
        PlayHighlightParticlesAtPoint(step.Animal->GetNode()->Position());
    }
    void FingerHelp(const GuessAnimalGameStep&) override { ShowFingerAtPoint(RightAnimalPosition()); }
    void TaskHelp() override { PlayTaskSound(true); }

    Routine RightDecision(GuessAnimalGameStep step);
    void WrongDecision();
    void EmptyTap();
    Vec2 RightAnimalPosition() const;
    void PlayNegativeAnimation() const;
    void PlayMood(AnimationDescriptor::DefaultAnimationType mood);

    FarmAnimals _farm;
    SpriteRenderer* _highlighter = nullptr;

    std::vector<SkeletonRenderer*> _animals;
    std::vector<BaseReactionComponent*> _animalNegativeReactions;
    std::map<SkeletonRenderer*, BaseReactionComponent*> _animalJumpReactions;
    std::map<SkeletonRenderer*, AnimationDescriptor*> _animalAnimationDescriptors;
    int _wrongDecisionsCount = 0;
    int _screenTapCount = 0;
    bool _sadAnimation = false;

    FIELDS(AskingGame, _farm, Required(_highlighter))
};

} // namespace content::goose
