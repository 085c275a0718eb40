#pragma once

#include "content/transport/boat/audio_names.h"
#include "engine/render/sprite_renderer.h"
#include "minigame/hinted_game.h"
#include "scenario/companion/slot_setters.h"

namespace content::boat {

using namespace minigame;

struct BoatSailsGameData {
    SkeletonRenderer* Boat = nullptr;
    /// The boat's sail, hidden while it waits for one.
    scenario::SlotVisibility* SailVisibility = nullptr;
};

/// One boat: the flag it flies, the sail that matches it, and what the mother says when it is found.
struct BoatSailsGameStep {
    Name BoatSkin;
    SpriteRenderer* Sail = nullptr;
    Line CompleteSound;

    RECORD_FIELDS(Required(BoatSkin), Required(Sail), Required(CompleteSound))
};

/// Boats without sails come in one after another, each flying a flag of its own colour. The child taps the sail of
/// that colour among those laid out; it flies up the mast and the boat sails away. A wrong sail shakes them all, and
/// they change places.
class BoatSailsGame : public SteppedMiniGame<BoatSailsGameData, BoatSailsGameStep*, HintedGame> {
private:
    static constexpr float FadeSeconds = 1;
    static constexpr float FlySeconds = 1;
    static constexpr float ShuffleDelay = 0.5f;
    static constexpr float ShuffleSeconds = 1;
    static constexpr float BoatSpeed = 3;
    static constexpr float SailingSpeed = 6;
    static constexpr float AfterSailingOff = 1;

    void OnInitialize() override;
    void OnStartScenario() override;
    void GameOver() override;
    void InitializeStep() override;
    /// After the last sail the praise goes on as the game is over.
    void ToNextStep() override
    {
        _isNextBoat = true;
        AdvanceSteps([this] {
            StopListening();
            AllowInput(false);
            End({.Seconds = 0});
        });
    }
    void PulseHelp() override;
    void FingerHelp() override;

    Routine ComeIn();
    void OnFingerDown(const FingerHit& hit);
    void WrongDecision();
    Routine RightDecision(SpriteRenderer* sail);
    /// The outline on the mast and the glow behind the sails.
    void FadeWaitingMarks(float alpha) const;

    std::vector<SpriteRenderer*> _sails;
    Node* _startBoatPosition = nullptr;
    Node* _defaultBoatPosition = nullptr;
    Node* _endBoatPosition = nullptr;
    /// Where a sail sits on the mast of the waiting boat, and its size there.
    Node* _sailPoint = nullptr;
    SpriteRenderer* _sailsHighlight = nullptr;
    std::vector<SpriteRenderer*> _sailOutline;

    std::vector<Vec2> _sailPositions;
    /// Each boat after the first is asked for as it comes in: the praise and the sailing off and in leave some 7 s
    /// without a word before it.
    bool _isNextBoat = false;

    FIELDS(SteppedMiniGame, Required(_sails), Required(_startBoatPosition), Required(_defaultBoatPosition),
           Required(_endBoatPosition), Required(_sailPoint), Required(_sailsHighlight), Required(_sailOutline))
};

} // namespace content::boat
