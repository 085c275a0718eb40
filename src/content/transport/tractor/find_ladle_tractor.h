#pragma once

#include "content/cast/tractor.h"
#include "content/transport/tractor/audio_names.h"
#include "minigame/hinted_game.h"
#include "scenario/companion/slot_setters.h"

namespace content::tractor {

using namespace minigame;

struct FindLadleTractorGameData {};

/// One tractor of the row, and the load in its scoop that shows when it is its turn.
class FindTractorGameStep {
public:
    SkeletonRenderer* TargetAnimator() const { return _targetAnimator; }
    /// What a tap must hit.
    Node* TargetTransform() const { return _targetTransform; }
    scenario::AttachmentSwitcher* LadleSwitcher() const { return _ladleSwitcher; }

    void Show() const;
    void Hide() const;

private:
    static constexpr float FadeSeconds = 0.5f;

    SkeletonRenderer* _targetAnimator = nullptr;
    Node* _targetTransform = nullptr;
    scenario::AttachmentSwitcher* _ladleSwitcher = nullptr;
    scenario::SlotVisibility* _ladleVisibility = nullptr;

    RECORD_FIELDS(Required(_targetAnimator), Required(_targetTransform), _ladleSwitcher, Required(_ladleVisibility))
};

/// Tractors stand in a row, and each turn the scoop of one of them fills with hay. The child taps that tractor, which
/// tosses its hay, until every tractor has had its turn. A tap on another tractor only makes it shake.
class FindLadleTractor : public SteppedMiniGame<FindLadleTractorGameData, FindTractorGameStep*, HintedGame> {
private:
    static constexpr float StartDelay = 1;
    static constexpr float OpenAfterShow = 1;
    static constexpr float PulseScale = 0.1f;
    static constexpr float PulseSeconds = 0.5f;
    static constexpr float ShakeScale = 0.1f;
    static constexpr float ShakeSeconds = 0.3f;

    void OnInitialize() override;
    void OnInitializeHelpers() override;
    void OnStartScenario() override;
    /// Every tractor has its hay: the praise ends the game.
    void Win();
    void InitializeSteps() override;
    void InitializeStep() override;
    void ToNextStep() override
    {
        AdvanceSteps([this] { Win(); });
    }

    Routine Opening();
    void OnFingerDown(const FingerHit& hit);
    void Answer(FindTractorGameStep* step, Vec2 at);
    void PulseHelp() override;
    void FingerHelp() override;

    /// From a right tap until the next tractor's turn.
    bool _isAnswering = false;

    FIELDS(SteppedMiniGame)
};

} // namespace content::tractor
