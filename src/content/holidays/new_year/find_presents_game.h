#pragma once

#include "content/holidays/new_year/fireworks_game.h"
#include "minigame/hinted_game.h"

namespace content::new_year {

struct FindPresentsGameData {
    NewYearGameAudio* Audio = nullptr;
};

/// A gift box: a tap on the box itself opens it.
struct PresentData {
    Node* Box = nullptr;
    Node* BoxCap = nullptr;
    Node* Present = nullptr;

    RECORD_FIELDS(Required(Box), Required(BoxCap), Required(Present))
};

/// Gift boxes stand under the tree. A tap on a box lifts its lid, its present jumps to the middle and shines, and the
/// two go; the counter shows how many were found. When every box is open the game is won. One box opens at a time:
/// the boxes tapped while one opens keep still, and open in the order they were tapped once it has gone.
class FindPresentsGame : public MiniGame<FindPresentsGameData, HintedGame> {
public:
    void CheckFields() const override;

private:
    static constexpr float LidSeconds = 1;
    static constexpr float FlightSeconds = 1.2f;
    static constexpr float ShineSeconds = 1;
    static constexpr float GoneSeconds = 1;
    static constexpr float EndSeconds = 2;

    void OnInitialize() override;
    void OnStartScenario() override;
    void Win();

    void OnFingerDown(const FingerHit& hit);
    void Open(std::vector<PresentData>::iterator box, Vec2 tappedAt);
    Routine RightDecision(PresentData present);
    void ResetHelpers() override;
    void PulseHelp() override;
    void FingerHelp() override;
    void TaskHelp() override;

    /// The boxes not opened yet.
    std::vector<PresentData> _boxes;
    Node* _completePresentPoint = nullptr;
    ParticleSystem* _boxParticles = nullptr;
    SpriteRenderer* _highlighter = nullptr;

    std::vector<PresentData> _allBoxes;
    /// Each box's own size, to which a pulse returns.
    std::map<const Node*, Vec3> _boxSizes;
    /// The boxes tapped while another opened, which open next, the first tapped first.
    std::vector<const Node*> _nextBoxes;

    FIELDS(MiniGame, Required(_boxes), Required(_completePresentPoint), Required(_boxParticles), Required(_highlighter))
};

} // namespace content::new_year
