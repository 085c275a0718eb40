#pragma once

#include "content/farm/goose/audio_names.h"
#include "templates/lead_character/lead_character_game.h"

namespace content::goose {

using namespace templates;

/// The child holds the flock and leads it along the dotted line among the clouds; a tapped cloud puffs up. At the end
/// of the line the geese call and fly off.
class LeadGeeseGame : public LeadCharacterGameWithLineHelper<> {
private:
    /// Degrees a second by which the flock turns towards where it flies.
    static constexpr float TurnSpeed = glm::degrees(0.4f);
    static constexpr float FlyOffDistance = 7;
    static constexpr float FlyOffSeconds = 4;
    static constexpr float PuffSeconds = 0.5f;

    // The scene's hints: sparkles on the flock, the task, and the finger that leads it a little way.
    void OnInitializeHelpers() override {}
    void PulseHelp() override { PlayParticlesOnCharacter(); }
    void FingerHelp() override { ShowFinger(); }
    /// The middle of the first goose's body: between the geese of the flock lies only sky.
    Vec2 HoldPoint() const override;
    void OnStartScenario() override;
    /// The geese call and fly off, and the game is over when they are gone.
    void OnGoalReached() override;
    void OnObjectClicked(Node* obj) override;
    void OnScreenTapped() override {}
    bool OnProcessInactiveTap(float) override { return true; }
    void PlayMoveAnimation() override { HideFinger(); }
    void PlayIdleAnimation() override {}
    void UpdateCharacterRotation(Node* character, Vec3 direction) override;

    Node* _geese = nullptr;
    std::vector<Node*> _clouds;

    FIELDS(LeadCharacterGameWithLineHelper<>, Required(_geese), _clouds)
};

} // namespace content::goose
