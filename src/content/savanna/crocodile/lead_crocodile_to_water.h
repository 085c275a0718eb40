#pragma once

#include "content/savanna/crocodile/audio_names.h"
#include "engine/render/particle_system.h"
#include "templates/lead_character/lead_character_game.h"

namespace content::crocodile {

using namespace templates;

struct LeadCrocodileToWaterGameData {};

/// The child holds a finger on the crocodile and leads it along the dotted path; at its end the crocodile turns to
/// the water and slips in, foaming.
class LeadCrocodileToWater : public LeadAlongDotsGame<LeadCrocodileToWaterGameData> {
    using Base = LeadAlongDotsGame<LeadCrocodileToWaterGameData>;

private:
    /// At the end of the path the crocodile turns to face its diving point, out in the water, over this time.
    static constexpr float TurnSeconds = 1;
    static constexpr float FoamAfterSeconds = 0.8f;
    static constexpr float DiveSeconds = 3;

    void OnStartScenario() override;
    /// The crocodile turns to the water and dives, under the praise; the game is over when it is in.
    void OnGoalReached() override;

    void PlayMoveAnimation() override;
    void PlayIdleAnimation() override;
    void UpdateCharacterRotation(Node* character, Vec3 direction) override;

    Routine Dive(Action over);

    /// Degrees a second.
    float _rotationSmooth = 180;
    Node* _startPoint = nullptr;
    Node* _divingPoint = nullptr;
    ParticleSystem* _waterFoamParticle = nullptr;

    FIELDS(Base, _rotationSmooth, Required(_startPoint), Required(_divingPoint), Required(_waterFoamParticle))
};

} // namespace content::crocodile
