#pragma once

#include "content/farm/goose/audio_names.h"
#include "engine/render/sprite_renderer.h"
#include "minigame/tap_game.h"

namespace content::goose {

using namespace minigame;

struct CompareGooseDuckGameData {
    SkeletonRenderer* Duck = nullptr;
    SkeletonRenderer* Goose = nullptr;
};

struct CompareGooseDuckGameStep {
    /// The bird that answers the question.
    SkeletonRenderer* Animal = nullptr;
    AudioNames StartSound{};
    /// The question in short, which the hints repeat.
    AudioNames RepeatSound{};
    Name CompleteAnimation;
    Name AnimalIdleAnimation;
    /// Said by the bird when found, with `CompleteAnimation` as its talk; without one it plays the animation.
    std::optional<AudioNames> CompleteAnimalSound;
};

/// The goose and the duck stand side by side. The mother asks six questions, and the child taps the bird that answers
/// each one.
class CompareGooseDuckGame : public SteppedMiniGame<CompareGooseDuckGameData, CompareGooseDuckGameStep, TapGame> {
private:
    static constexpr float HighlightFadeSeconds = 0.5f;
    /// Above the bird's feet.
    static constexpr float HighlightHeight = 1.5f;

    void OnInitialize() override { InitializeSteps(); }
    void OnInitializeHelpers() override;
    void OnStartScenario() override;
    void InitializeSteps() override;
    void InitializeStep() override;
    void ToNextStep() override { AdvanceSteps(); }
    void OnTap(const FingerHit& hit) override;
    void PulseHelp() override { PlayHighlightParticlesAtPoint(RightAnimalPosition()); }
    void FingerHelp() override { ShowFingerAtPoint(RightAnimalPosition(), true); }
    void TaskHelp() override { PlayTaskSound(true); }

    Routine RightDecision(CompareGooseDuckGameStep step);
    void WrongDecision();
    Vec2 RightAnimalPosition() const;
    void PlayAll(Name animation) const;

    SpriteRenderer* _highlighter = nullptr;

    int _wrongDecisionsCount = 0;
    int _rightDecisionsCount = 0;

    FIELDS(SteppedMiniGame, Required(_highlighter))
};

} // namespace content::goose
