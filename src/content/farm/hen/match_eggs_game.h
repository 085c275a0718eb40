#pragma once

#include "content/farm/hen/audio_names.h"
#include "minigame/mini_game.h"

namespace content::hen {

using namespace minigame;

/// A nest of the barn: where a hen stops before it, and where she sits on it.
class Nest : public Component {
public:
    Node* ApproximationPoint() const { return _approximationPoint; }
    Node* SitPoint() const { return _sitPoint; }

private:
    Node* _approximationPoint = nullptr;
    Node* _sitPoint = nullptr;

    FIELDS(Component, Required(_approximationPoint), Required(_sitPoint))
};

/// A hen, the nest with her eggs in it, what she says as her turn begins, and the lines of which one asks again.
struct MatchEggsGameStep {
    SkeletonRenderer* Hen = nullptr;
    Nest* Home = nullptr;
    AudioNames StartSpeech{};
    std::vector<AudioNames> TaskSpeeches;
    std::vector<SkeletonRenderer*> Eggs;

    RECORD_FIELDS(Required(Hen), Required(Home), StartSpeech, TaskSpeeches, Eggs)
};

/// Two hens in turn look for their nest, and the child taps the one that holds her eggs. A right nest and she sits on
/// it; a wrong one and she goes to look, shakes her head and comes back.
class MatchEggsGame : public SteppedMiniGame<NoGameData, MatchEggsGameStep> {
private:
    void OnInitialize() override;
    void OnStartScenario() override;
    void OnFrame() override;
    void GameOver() override;
    void InitializeStep() override;
    void ToNextStep() override { AdvanceSteps(); }

    Routine RightDecision(MatchEggsGameStep step);
    Routine WrongDecision(MatchEggsGameStep step, const Nest* nest);
    /// The finger at the nest looked for.
    void FingerHelp() override;
    /// The hen says one of her lines that ask again.
    void TaskHelp() override;
    void StopTaskVoice();
    /// The hens without a nest are sad.
    void PulseHelp() override;
    void PlayIdleAnimation() const;
    void ShowNests(bool show) const;

    bool _isInputLock = true;
    /// Raised before each step; the hen of the step is drawn at this order, over the one before.
    int _currentStep = 1;
    IGameScenario* _playSoundScenario = nullptr;
    std::vector<SkeletonRenderer*> _hensWithoutNest;

    FIELDS(SteppedMiniGame)
};

} // namespace content::hen
