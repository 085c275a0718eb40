#pragma once

#include "content/forest/hare/audio_names.h"
#include "templates/lead_character/lead_character_game.h"

namespace content::hare {

using namespace templates;

struct LeadHareGameData {};

/// The child holds a finger on the hare and leads it along the dotted path; at the end the hare jumps for joy.
class LeadHareGame : public LeadAlongDotsGame<LeadHareGameData> {
    using Base = LeadAlongDotsGame<LeadHareGameData>;

private:
    void OnInitializeHelpers() override;
    void OnStartScenario() override;
    void GameOver() override;

    void PlayMoveAnimation() override;
    void PlayIdleAnimation() override;
    void UpdateCharacterRotation(Node* character, Vec3 direction) override;

    void CloseEyes() const;

    bool _isCheering = false;
};

} // namespace content::hare
