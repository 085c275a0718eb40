#pragma once

#include "content/farm/pig/audio_names.h"
#include "minigame/tap_game.h"

namespace content::pig {

using namespace minigame;

struct ParentGameData {
    /// In the order of their mothers.
    std::vector<SkeletonRenderer*> Piglets;
};

struct ParentGameStep {
    SkeletonRenderer* MomPig = nullptr;
    SkeletonRenderer* Piggy = nullptr;
    /// Ends the turn.
    AudioNames Correct{};
};

/// Piglets walk in one at a time, and the child taps each one's mother.
class ParentGame : public SteppedMiniGame<ParentGameData, ParentGameStep, TapGame> {
public:
    void CheckFields() const override;

private:
    void OnInitialize() override { InitializeSteps(); }
    void OnInitializeHelpers() override;
    void OnStartScenario() override;
    void OnTap(const FingerHit& hit) override;
    void FingerHelp() override;

    void InitializeSteps() override;
    void InitializeStep() override;
    void ToNextStep() override;

    Routine Reunite(ParentGameStep step);

    std::vector<SkeletonRenderer*> _pigsMoms;
    /// Where a piglet waits for the answer.
    Node* _startPoint = nullptr;
    /// From 1.
    int _stepIndex = 0;

    FIELDS(SteppedMiniGame, _pigsMoms, Required(_startPoint))
};

} // namespace content::pig
