#pragma once

#include "content/savanna/crocodile/audio_names.h"
#include "minigame/hinted_game.h"
#include "scenario/companion/slot_setters.h"

namespace content::crocodile {

using namespace minigame;

struct FindCrocodileGameData {};

/// A crocodile lying on the riverbank, to be counted with a tap.
class CountableCrocodile {
public:
    static constexpr float HidingDuration = 3;
    static constexpr float SelectionDuration = 0.3f;

    /// Shows its star, once.
    void Select();
    /// Snaps, unless it is snapping already.
    void Tap() const;
    void Pulse(float value, float seconds);
    /// Waddles off to its hiding place, which nobody waits for.
    void MoveAway() const;

    bool IsSelected() const { return _isSelected; }
    Node* Transform() const { return _crocodile->GetNode(); }

private:
    SkeletonRenderer* _crocodile = nullptr;
    scenario::SlotVisibility* _visibilityComponent = nullptr;
    Node* _hidingPoint = nullptr;

    bool _isScaleLocked = false;
    bool _isSelected = false;

    RECORD_FIELDS(Required(_crocodile), Required(_visibilityComponent), Required(_hidingPoint))
};

/// Crocodiles lie about the river. The child taps them one by one, and the mother counts each; when the last number
/// has been said she praises the child, and the crocodiles waddle off into the water.
class FindCrocodile : public MiniGame<FindCrocodileGameData, HintedGame> {
public:
    void CheckFields() const override;

private:
    static constexpr float PulseValue = 0.3f;
    static constexpr float PulseSeconds = 0.4f;
    static constexpr std::array CountSpeeches{AudioNames::CD_MOM_6, AudioNames::CD_MOM_7,  AudioNames::CD_MOM_8,
                                              AudioNames::CD_MOM_9, AudioNames::CD_MOM_10, AudioNames::CD_MOM_11,
                                              AudioNames::CD_MOM_12};

    void OnStartScenario() override;
    void OnFrame() override;
    void Win();

    void OnFingerDown(const FingerHit& hit);
    std::vector<CountableCrocodile*> GetHelpedCrocodiles();
    void PulseHelp() override;
    void FingerHelp() override;
    static int PhraseCount() { return static_cast<int>(CountSpeeches.size()); }

    std::vector<CountableCrocodile> _availableCrocodiles;

    int _countedCrocodilesCount = 0;
    bool _areAllCrocodilesSelected = false;

    FIELDS(MiniGame, Required(_availableCrocodiles))
};

} // namespace content::crocodile
