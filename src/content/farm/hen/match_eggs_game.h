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

struct MatchEggsGameData {
    SkeletonRenderer* BrownHen = nullptr;
    /// The spotted hen, who lays the white eggs.
    SkeletonRenderer* WhiteHen = nullptr;
    std::vector<SkeletonRenderer*> BrownEggs;
    std::vector<SkeletonRenderer*> WhiteEggs;
};

struct MatchEggsGameStep {
    SkeletonRenderer* Hen = nullptr;
    Nest* Home = nullptr;
    AudioNames StartSpeech{};
    std::vector<AudioNames> TaskSpeeches;
    std::vector<SkeletonRenderer*> Eggs;
};

/// Two hens in turn look for their nest, and the child taps the one that holds her eggs. A right nest and she sits on
/// it; a wrong one and she goes to look, shakes her head and comes back.
class MatchEggsGame : public SteppedMiniGame<MatchEggsGameData, MatchEggsGameStep> {
private:
    void OnInitialize() override;
    void OnStartScenario() override;
    void OnFrame() override;
    void GameOver() override;
    void InitializeSteps() override;
    void InitializeStep() override;
    void ToNextStep() override { AdvanceSteps(); }

    Routine RightDecision(MatchEggsGameStep step);
    Routine WrongDecision(MatchEggsGameStep step, const Nest* nest);
    void ShowFinger() const;
    void RepeatTask();
    void StopTaskVoice();
    void PlaySadAnimation() const;
    void PlayIdleAnimation() const;
    void PlayEggsAnimation() const;

    Nest* _whiteEggsNest = nullptr;
    Nest* _brownEggsNest = nullptr;

    bool _isInputLock = true;
    /// Raised before each step; the hen of the step is drawn at this order, over the one before.
    int _currentStep = 1;
    IGameScenario* _playSoundScenario = nullptr;
    std::vector<SkeletonRenderer*> _hensWithoutNest;

    FIELDS(SteppedMiniGame, Required(_whiteEggsNest), Required(_brownEggsNest))
};

} // namespace content::hen
