#pragma once

#include "content/savanna/crocodile/audio_names.h"
#include "minigame/hinted_game.h"
#include "scenario/companion/slot_setters.h"
#include "templates/tap_each/tap_each_game.h"

namespace content::crocodile {

using namespace minigame;

struct FindCrocodileGameData {};

/// A crocodile lying on the riverbank, to be counted with a tap.
class CountableCrocodile {
public:
    static constexpr float HidingDuration = 3;
    static constexpr float SelectionDuration = 0.3f;

    /// What answers a touch is the crocodile's own collider.
    bool Hits(const FingerHit& hit) const { return hit.Hit2D.GetNode() == Transform(); }
    /// Shows its star, once.
    void Select();
    /// Snaps, unless it is snapping already.
    void WrongReaction() const;
    void Pulse(float value, float seconds);
    /// Waddles off to its hiding place, which nobody waits for.
    void MoveAway() const;

    bool IsSelected() const { return _isSelected; }
    Node* Transform() const { return _crocodile->GetNode(); }
    Vec2 Position() const { return Vec2(Transform()->Position()); }

private:
    SkeletonRenderer* _crocodile = nullptr;
    scenario::SlotVisibility* _visibilityComponent = nullptr;
    Node* _hidingPoint = nullptr;

    templates::HintPulse _pulse;
    bool _isSelected = false;

    RECORD_FIELDS(Required(_crocodile), Required(_visibilityComponent), Required(_hidingPoint))
};

/// Crocodiles lie about the river. The child taps them one by one, and the mother counts each; when the last number
/// has been said she praises the child, and the crocodiles waddle off into the water.
class FindCrocodile : public MiniGame<FindCrocodileGameData, templates::TapEachGame<CountableCrocodile>> {
public:
    void CheckFields() const override;

private:
    static constexpr std::array CountSpeeches{AudioNames::CD_MOM_6, AudioNames::CD_MOM_7,  AudioNames::CD_MOM_8,
                                              AudioNames::CD_MOM_9, AudioNames::CD_MOM_10, AudioNames::CD_MOM_11,
                                              AudioNames::CD_MOM_12};

    void OnStartScenario() override;
    std::vector<CountableCrocodile>& Things() override { return _availableCrocodiles; }
    std::optional<Line> NumberOf(int counted) const override { return CountSpeeches.at(counted - 1); }
    /// A crocodile counted already snaps, and that is no wrong move.
    void TapAgain(CountableCrocodile& crocodile) override { crocodile.WrongReaction(); }
    void Win() override;
    static int PhraseCount() { return static_cast<int>(CountSpeeches.size()); }

    std::vector<CountableCrocodile> _availableCrocodiles;

    FIELDS(MiniGame, Required(_availableCrocodiles))
};

} // namespace content::crocodile
