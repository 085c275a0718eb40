#pragma once

#include "content/transport/tractor/audio_names.h"
#include "minigame/hinted_game.h"
#include "scenario/companion/slot_setters.h"
#include "toolkit/draggable/draggable_skeletons.h"

namespace content::tractor {

using namespace minigame;

struct RepairTractorGameData {};

/// A part that the tractor has lost: it waits at its own place beside the tractor, shows on the tractor as a ghost
/// while it is asked for, and whole once it is in.
class TractorRepairStep {
public:
    toolkit::DraggableSpineSlot* Detail() const { return _detail; }
    Node* Target() const { return _target; }
    AudioNames TaskPhraseName() const { return _taskPhraseName; }
    /// Said while the ghost shows; the task sound from then on.
    AudioNames HelperPhraseName() const { return _helperPhraseName; }
    AudioNames SuccessPhraseName() const { return _successPhraseName; }

    /// The part goes to its waiting place, a little smaller, and the tractor is without it.
    void PrepareDetail() const;
    void ShowDetailContour() const;
    /// The part on the tractor, and nothing left to pick up.
    void InstallDetail() const;

private:
    static constexpr float WaitingScale = 0.9f;
    static constexpr float ContourAlpha = 0.5f;
    static constexpr float FadeSeconds = 0.5f;

    Node* _detailScreenPoint = nullptr;
    toolkit::DraggableSpineSlot* _detail = nullptr;
    Node* _target = nullptr;
    scenario::SlotVisibility* _targetRenderer = nullptr;
    AudioNames _taskPhraseName{};
    AudioNames _helperPhraseName{};
    AudioNames _successPhraseName{};

    RECORD_FIELDS(Required(_detailScreenPoint), Required(_detail), Required(_target), Required(_targetRenderer),
                  Required(_taskPhraseName), Required(_helperPhraseName), Required(_successPhraseName))
};

/// The tractor has lost some parts. The mother asks for them one at a time, in their order, and the child drags each
/// onto its ghost on the tractor. A part let go anywhere else shakes and flies back to its place.
class RepairTractor : public SteppedMiniGame<RepairTractorGameData, TractorRepairStep*, HintedGame> {
private:
    static constexpr float HeldOrder = 50;
    static constexpr float ShakeSeconds = 0.4f;
    static constexpr float ShakeStrength = 0.4f;
    static constexpr float PulseScale = 0.4f;
    static constexpr float PulseSeconds = 0.5f;

    void OnInitialize() override { InitializeSteps(); }
    void OnStartScenario() override;
    void GameOver() override;
    void InitializeStep() override;
    void ToNextStep() override { AdvanceSteps(); }

    void PulseHelp() override;
    void FingerHelp() override;

    void OnFingerDown(const FingerHit& hit);
    void OnDrag(const FingerHit& hit);
    void OnFingerUp(const FingerHit& hit);
    void Install(TractorRepairStep* step);

    /// Compared with the squared distance of a part from its place.
    float _minValidDistToRepair = 1;

    toolkit::DraggableSpineSlot* _draggedDetail = nullptr;
    Vec2 _previousDragPosition{0};

    FIELDS(SteppedMiniGame, Required(_minValidDistToRepair))
};

} // namespace content::tractor
