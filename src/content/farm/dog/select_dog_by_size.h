#pragma once

#include "content/farm/dog/audio_names.h"
#include "minigame/tap_game.h"
#include "scenario/companion/tap_reactions.h"

namespace content::dog {

using namespace minigame;

struct DogSelectionStep {
    Node* Target = nullptr;
    Reaction* SelectionReaction = nullptr;
    Vec2 FingerHelperOffset{0};
    AudioNames TaskSpeechName{};
    AudioNames CompleteSpeechName{};

    RECORD_FIELDS(Required(Target), Required(SelectionReaction), FingerHelperOffset, TaskSpeechName, CompleteSpeechName)
};

/// The mother asks for the dogs by their size, one at a time.
class SelectDogBySize : public SteppedMiniGame<NoGameData, DogSelectionStep, TapGame> {
public:
    void CheckFields() const override;

private:
    void OnInitialize() override { InitializeSteps(); }
    void OnInitializeHelpers() override;
    void OnStartScenario() override;
    void InitializeSteps() override { GameSteps.assign(_selectionSteps.begin(), _selectionSteps.end()); }
    void InitializeStep() override;
    void ToNextStep() override;
    void OnTap(const FingerHit& hit) override;
    void PulseHelp() override;
    void FingerHelp() override;

    std::vector<DogSelectionStep> _selectionSteps;
    Reaction* _wrongReaction = nullptr;
    Collider2D* _dogCollider = nullptr;
    bool _isTutorialPlayed = false;

    FIELDS(SteppedMiniGame, _selectionSteps, Required(_wrongReaction), Required(_dogCollider))
};

} // namespace content::dog
