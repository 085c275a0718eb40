#pragma once

#include "content/farm/cat/cat_game_audio.h"
#include "minigame/tap_game.h"

namespace content::cat {

using namespace minigame;

struct RoomGameData {
    SkeletonRenderer* Tumo = nullptr;
};

/// A game in which Tumo stands by, and himself says the task again when the child needs it.
class RoomGame : public MiniGame<RoomGameData, TapGame> {
protected:
    static constexpr float HintSwell = 1.5f;

    /// Deals with a tap if it is on something that the game asks for.
    virtual bool TryTake(const FingerHit& hit) = 0;
    virtual AudioNames TaskLine() const = 0;

private:
    void OnTap(const FingerHit& hit) final;
    void TaskHelp() final;

    IGameScenario* _repeatTaskScenario = nullptr;
};

/// The child taps the toys on the floor, in any order, and each jumps into the toy box.
class CleaningGame : public RoomGame {
public:
    void CheckFields() const override;
    /// Puts the toys that are still on the floor into the box at once, as a story that goes on after the game has them.
    void PutAllAway();

private:
    void OnInitializeHelpers() override;
    void OnStartScenario() override;
    bool TryTake(const FingerHit& hit) override;
    AudioNames TaskLine() const override { return AudioNames::CAT_TUMO_6; }
    void PulseHelp() override;
    void FingerHelp() override;

    void PutAway(Node* toy);
    void OnToyLanded(Node* toy);

    /// Those still on the floor.
    std::vector<Node*> _toys;
    Node* _box = nullptr;
    ParticleSystem* _boxParticles = nullptr;
    /// The places in the box, filled in order. A toy takes the scale and angle of its place.
    std::vector<Node*> _targetToyPoints;
    size_t _targetPoint = 0;

    FIELDS(RoomGame, Required(_toys), Required(_box), Required(_boxParticles), _targetToyPoints)
};

/// The child looks into every glittering hiding place, and hears what is there.
class FindCatGame : public RoomGame {
    struct Item {
        SkeletonRenderer* ItemRenderer = nullptr;
        Collider2D* Collider = nullptr;
        ParticleSystem* HighlightEffect = nullptr;
        AudioNames AudioClipName{};
        bool IsTapped = false;

        RECORD_FIELDS(Required(ItemRenderer), Required(Collider), Required(HighlightEffect), AudioClipName)
    };

    void OnInitializeHelpers() override;
    void OnStartScenario() override;
    bool TryTake(const FingerHit& hit) override;
    AudioNames TaskLine() const override { return AudioNames::CAT_TUMO_8; }
    void PulseHelp() override { Pulse(NextPlace(), HintSwell); }
    void FingerHelp() override { ShowFingerAtPoint(NextPlace()->Position()); }

    void LookInto(Item& place);
    /// Null once the child has looked everywhere.
    Node* NextPlace() const;

    std::vector<Item> _items;

    FIELDS(RoomGame, Required(_items))
};

} // namespace content::cat
