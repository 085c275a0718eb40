#pragma once

#include "content/forest/hare/audio_names.h"
#include "templates/lead_character/lead_character_game.h"

namespace content::hare {

using namespace templates;

struct LeadHareGameData {};

/// The child holds a finger on the hare and leads it along the dotted path; at the end the hare jumps for joy.
class LeadHareGame : public LeadCharacterGameWithLineHelper<LeadHareGameData> {
    using Base = LeadCharacterGameWithLineHelper<LeadHareGameData>;

private:
    void OnInitializeHelpers() override;
    void OnStartScenario() override;
    void GameOver() override;

    void OnObjectClicked(Node*) override { PlayIncorrectSound(); }
    void OnScreenTapped() override {}
    bool OnProcessInactiveTap(float) override { return true; }
    void PlayMoveAnimation() override;
    void PlayIdleAnimation() override;
    void UpdateCharacterRotation(Node* character, Vec3 direction) override;
    void InitializeTrajectory() override;

    void CloseEyes() const;

    /// Its dots, from the start to the end.
    std::vector<SpriteRenderer*> _path;
    SkeletonRenderer* _playerAnimation = nullptr;
    bool _isCheering = false;

    FIELDS(Base, Required(_path), Required(_playerAnimation))
};

} // namespace content::hare
