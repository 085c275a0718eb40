#pragma once

#include "content/cast/duck.h"
#include "content/farm/duck/audio_names.h"
#include "engine/render/sprite_renderer.h"
#include "minigame/tap_game.h"

namespace content::duck {

using namespace minigame;

struct FeedDucklingsGameData {
    SkeletonRenderer* Duck = nullptr;
    /// The big one first.
    std::vector<SkeletonRenderer*> Ducklings;
};

struct FeedDucklingsGameStep {
    /// The mother asks for one duckling.
    AudioNames StartDuckSpeech{};
    SkeletonRenderer* Duckling = nullptr;
    /// The duck's line while it eats.
    AudioNames CorrectDuckSpeech{};
};

/// The mother asks for one duckling at a time, from the smallest to the biggest. The child taps it, and it walks to
/// the fish, eats one while the duck talks to it, and walks back.
class FeedDucklingsGame : public AskingGame<FeedDucklingsGameData, FeedDucklingsGameStep> {
public:
    void CheckFields() const override;

private:
    static constexpr int TapsOnNothingForSadness = 5;
    static constexpr float WalkSpeed = 3;
    static constexpr float NormalWalkSpeed = 1.5f;

    void OnInitialize() override;
    void OnInitializeHelpers() override;
    void OnStartScenario() override;
    void InitializeSteps() override;
    Line TaskOf(const FeedDucklingsGameStep& step) const override { return step.StartDuckSpeech; }
    void OnTap(const FingerHit& hit) override;
    void ResetHelpers() override;
    void PulseHelp(const FeedDucklingsGameStep&) override { PlaySadAnimation(); }
    void FingerHelp(const FeedDucklingsGameStep& step) override;

    void Mistap(bool noObjectsTapped);
    void WrongDecision();
    Routine RightDecision(FeedDucklingsGameStep step);
    Routine WalkTo(SkeletonRenderer* duckling, Vec2 point);
    void PlayIdleAnimation() const;
    void PlaySadAnimation() const;

    Node* _ducklingEatPoint = nullptr;
    /// One is eaten at each step, from the front.
    std::vector<SpriteRenderer*> _fish;

    int _screenTapCount = 0;

    FIELDS(AskingGame, Required(_ducklingEatPoint), Required(_fish))
};

} // namespace content::duck
