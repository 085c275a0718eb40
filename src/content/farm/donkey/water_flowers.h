#pragma once

#include "content/farm/donkey/audio_names.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/random_list.h"
#include "minigame/mini_game.h"
#include "toolkit/selection_rect.h"

namespace content::donkey {

using namespace minigame;

struct WaterFlowersGameData {};

/// A dry patch of the meadow: flowers grow on it when it is watered, butterflies come, and at the end an animal eats.
class WateredArea {
public:
    bool IsWatered = false;

    Vec3 WateringPosition() const { return _wateringTarget->Position(); }
    /// Where hints point.
    Vec3 Position() const { return _grass->GetNode()->Position(); }
    bool IsAreaTouched(Vec2 point) const { return _selectionRect->IsPointInSelectionArea(point); }
    /// Hides the flowers, and lays the rectangle that taps it.
    void Initialize() const;
    /// The grass fades while the flowers grow, and then the butterflies fly in.
    void ReceiveWater(float duration, Action onComplete) const;
    void Pulse(float value, float duration, int vibrato);
    /// Puts the animal at its start, and gives its walk to the flowers, to be started.
    IGameScenario* CallAnimal() const;

private:
    Tween CallButterflies() const;

    Node* _wateringTarget = nullptr;
    toolkit::SelectionRect* _selectionRect = nullptr;
    SpriteRenderer* _grass = nullptr;
    std::vector<Node*> _flowers;
    Node* _animalStartPoint = nullptr;
    Node* _animalFedPoint = nullptr;
    SkeletonRenderer* _fedAnimal = nullptr;
    Name _walkAnimationName = "Walk";
    Name _eatAnimationName = "Eat";
    Node* _butterflies = nullptr;
    Node* _butterfliesTarget = nullptr;
    float _butterfliesSpeed = 8;
    bool _isScaleLocked = false;

    RECORD_FIELDS(Required(_wateringTarget), Required(_selectionRect), Required(_grass), _flowers,
                  Required(_animalStartPoint), Required(_animalFedPoint), Required(_fedAnimal), _walkAnimationName,
                  _eatAnimationName, Required(_butterflies), Required(_butterfliesTarget), _butterfliesSpeed)
};

/// The can that flies in from above the view, pours, and flies back.
class WateringCan {
public:
    void Initialize(Vec3 hidingPosition);
    void Water(Vec3 target, float duration, Action onWaterStarted, Action onWaterStopped, Action onHidden) const;

private:
    ParticleSystem* _waterParticle = nullptr;
    float _movingSpeed = 12;
    Node* _transform = nullptr;
    Vec3 _hidingPosition{};

    RECORD_FIELDS(Required(_waterParticle), _movingSpeed, Required(_transform))
};

/// The child taps each dry patch, and the can waters it until flowers grow. When all bloom, the animals come to eat.
class WaterFlowers : public MiniGame<WaterFlowersGameData> {
    void OnInitialize() override;
    void OnInitializeHelpers() override;
    void OnStartScenario() override;
    void GameOver() override;

    void OnFingerDown(const FingerHit& hit);
    void Water(WateredArea& area, Vec2 point);
    void TapOnAlreadyWateredArea();
    void ResetHelpers();
    std::vector<WateredArea*> GetHelpedAreas();
    void PulseHelp() override;
    void FingerHelp() override;
    Routine CallTheAnimals();

    float _wateringDuration = 2;
    WateringCan _wateringCan;
    std::vector<WateredArea> _wateredAreas;
    float _wateringCanOffset = 2;
    foundation::RandomList<AudioNames> _randomMistakeSounds{AudioNames::MOM_08, AudioNames::MOM_09, AudioNames::MOM_10};
    bool _allWatered = false;
    bool _ending = false;

    FIELDS(MiniGameBase, _wateringDuration, _wateringCan, _wateredAreas, _wateringCanOffset)
};

} // namespace content::donkey
