#pragma once

#include "content/savanna/panda/audio_names.h"
#include "engine/collision/collider.h"
#include "engine/render/sprite_renderer.h"
#include "minigame/hinted_game.h"
#include "scenario/companion/slot_setters.h"
#include "scenario/companion/tap_reactions.h"

namespace content::panda {

using namespace minigame;

struct DrawClawsGameData {};

/// A claw of the paw, shown at first only by its dotted outline.
class Claw {
public:
    static constexpr float DrawDuration = 0.3f;

    Node* Transform() const { return _collider->GetNode(); }
    /// The claw comes in on the paw as its outline fades; calls back once the outline has gone.
    void Draw(Action onComplete);
    void Pulse(float value, float seconds);

private:
    scenario::SlotVisibility* _slotVisibility = nullptr;
    Collider* _collider = nullptr;
    Node* _slotContainer = nullptr;
    Node* _contourContainer = nullptr;
    std::vector<SpriteRenderer*> _contour;
    bool _isScaleLocked = false;

    RECORD_FIELDS(Required(_slotVisibility), Required(_collider), Required(_slotContainer), Required(_contourContainer),
                  Required(_contour))
};

/// The panda's paw has six fingers, and their claws are only dotted outlines. Each tap on an outline draws its claw
/// in; when all six are drawn the mother praises the child.
class DrawClaws : public MiniGame<DrawClawsGameData, HintedGame> {
private:
    static constexpr float PulseValue = 0.3f;
    static constexpr float PulseSeconds = 0.4f;
    static constexpr float WaveAfter = 4;

    void OnInitializeHelpers() override;
    void OnStartScenario() override;
    void OnFrame() override;
    void Win();

    void OnFingerDown(const FingerHit& hit);
    void PulseHelp() override;
    void FingerHelp() override;

    Node* _paw = nullptr;
    scenario::BaseReactionComponent* _pawTapReaction = nullptr;
    scenario::BaseReactionComponent* _pawWaitingReaction = nullptr;
    /// In the scene's order; they stay where they are, since the drawings that run call back into them.
    std::vector<Claw> _claws;

    std::vector<Claw*> _clawsToDraw;

    FIELDS(MiniGame, Required(_paw), Required(_pawTapReaction), Required(_pawWaitingReaction), Required(_claws))
};

} // namespace content::panda
