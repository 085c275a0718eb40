#pragma once

#include "content/cast/bus.h"
#include "content/transport/bus/audio_names.h"
#include "minigame/hinted_game.h"
#include "scenario/companion/slot_setters.h"

namespace content::bus {

using namespace minigame;

struct RepairBusGameData {
    /// Covers the view between two buses.
    Renderer* FadeScreen = nullptr;
};

/// A bus that comes in with one part broken.
class RepairBusGameStep {
public:
    SkeletonRenderer* Bus = nullptr;
    AudioNames TaskSpeechName = AudioNames::MOM_16;
    AudioNames SuccessSpeechName = AudioNames::MOM_18;
    /// The broken part: what a tap must hit.
    Node* Target = nullptr;
    Collider2D* Collider = nullptr;
    scenario::AttachmentSwitcher* BrokenAttachment = nullptr;
    scenario::AttachmentSwitcher* RepairedAttachment = nullptr;
    /// Draws the bus in parts while it waits.
    Renderer* Separator = nullptr;
    scenario::SlotVisibility* NumberSlot = nullptr;
    ParticleSystem* SteamParticle = nullptr;

    void PrepareToSearch(const Node* point) const;
    Routine Repair(Action onRepaired) const;

    RECORD_FIELDS(Required(Bus), Required(TaskSpeechName), Required(SuccessSpeechName), Required(Target),
                  Required(Collider), Required(BrokenAttachment), Required(RepairedAttachment), Required(Separator),
                  Required(NumberSlot), Required(SteamParticle))
};

/// Buses come to the workshop one by one, each with a broken part. The mother names it, the child taps it, and the
/// bus is mended and drives off.
class RepairBus : public SteppedMiniGame<RepairBusGameData, const RepairBusGameStep*, HintedGame> {
private:
    static constexpr float NumberDelay = 0.01f;
    static constexpr float StartDelay = 1;
    static constexpr float FadeSeconds = 1;
    static constexpr float DriveSpeed = 8;

    void OnInitialize() override;
    void OnStartScenario() override;

    void InitializeSteps() override;
    void InitializeStep() override;
    void ToNextStep() override;

    void PulseHelp() override;
    void FingerHelp() override;

    const RepairBusGameStep* GetDetailByCollider(const Node* transform) const;
    void OnDown(const FingerHit& hit);
    Routine Begin();
    Routine Mend(const RepairBusGameStep* found, Vec2 at);
    void DriveAway();
    Routine NextBus();
    Routine LastBus(SkeletonRenderer* bus, Action over);

    Node* _repairPoint = nullptr;
    Node* _driveAwayPoint = nullptr;
    std::vector<RepairBusGameStep> _busesToRepair;

    bool _isTutorialPlayed = false;
    bool _isFirstBusRepaired = false;
    int _repairedBusesCount = 0;

    FIELDS(HintedGame, Required(_repairPoint), Required(_driveAwayPoint), Required(_busesToRepair))
};

} // namespace content::bus
