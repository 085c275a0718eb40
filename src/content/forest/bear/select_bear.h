#pragma once

#include "engine/render/sprite_renderer.h"
#include "templates/select/select_game.h"

namespace content::bear {

using namespace minigame;

/// The child finds the bear among the trees. Tumo points at it, a glow comes up around it, and at last the finger
/// shows it. The turn's `Data` is Tumo, who points.
class SelectBear : public templates::SelectGame {
    void OnInitialize() override;
    void GameOver() override;
    void InitializeStep() override;
    void HelpActionRegistration() override;
    void BaseInputOnFingerDown(const FingerHit& hit) override;

    /// The glow around the bear swells and fades.
    void BearHighlight();
    void PlayPointAnimation();
    void ShowFinger();

    /// What shows the glow: nothing of it at a cutoff of 1, nearly all at 0.1.
    SpriteMask* _spriteMask = nullptr;

    SkeletonRenderer* _tumo = nullptr;
    Tween _highlight;

    FIELDS(SelectGame, Required(_spriteMask))
};

} // namespace content::bear
