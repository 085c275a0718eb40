#pragma once

#include "content/savanna/hippopotamus/audio_names.h"
#include "engine/render/particle_system.h"
#include "foundation/random_list.h"
#include "minigame/mini_game.h"

namespace content::hippopotamus {

using namespace minigame;

struct HippoWateringGameData {};

/// The watering can: it flies to a hippo, pours, and flies back out of sight. Unmirrored, its spout is on its right.
class WaterCan {
public:
    /// `facing` is the way the hippo looks, 1 right and -1 left: the can turns the same way, so that its spout reaches
    /// over the hippo's back towards its head.
    void Water(Vec3 targetPosition, float facing, float wateringSeconds, Action onWaterStarted, Action onWaterStopped,
               Action onHidden) const;

private:
    static constexpr float TiltDegrees = 30;
    static constexpr float TiltSeconds = 0.25f;

    ParticleSystem* _waterParticle = nullptr;
    /// Units a second.
    float _movingSpeed = 8;
    Node* _transform = nullptr;
    Node* _hiddenPoint = nullptr;

    RECORD_FIELDS(Required(_waterParticle), _movingSpeed, Required(_transform), Required(_hiddenPoint))
};

/// A hippo that waits, sad, for its shower.
class WateredHippo {
public:
    void Initialize();
    void Happy();
    void Sad();
    void ReceiveWater() const { _animator->PlayLooped(_receiveWaterAnimationName); }
    void WrongChoiseReaction() const;
    void WalkAway() const;
    void Pulse(float value, float seconds);
    /// The hippo's node, whose collider a tap on it answers on.
    Node* Hippo() const { return _animator->GetNode(); }

    bool IsSad() const { return _isSad; }
    Vec2 Position() const { return _animator->GetNode()->Position(); }
    Vec3 WaterPosition() const { return _wateredPoint->Position(); }
    /// 1 where the hippo looks right, -1 where it looks left: unmirrored, its picture looks left.
    float Facing() const { return _animator->SkeletonScale().x < 0 ? 1.0f : -1.0f; }
    AudioNames CountPhraseName() const { return _countPhraseName; }

private:
    bool _isFlipped = false;
    Node* _gamePoint = nullptr;
    Node* _walkAwayPoint = nullptr;
    Node* _wateredPoint = nullptr;
    SkeletonRenderer* _animator = nullptr;
    /// Seconds to the walk-away point.
    float _walkingSpeed = 4;
    AudioNames _countPhraseName{};
    int _gameSortingOrder = 0;
    std::string _sadIdleAnimationName = "Sad";
    std::string _happyIdleAnimationName = "Smile";
    std::string _receiveWaterAnimationName = "Water";
    std::string _noAnimationName = "No";
    std::string _walkAnimation = "Walk_Happy";

    bool _isScaleLocked = false;
    bool _isSad = false;
    Node* _defaultParent = nullptr;
    int _defaultSortingOrder = 0;

    RECORD_FIELDS(_isFlipped, Required(_gamePoint), Required(_walkAwayPoint), Required(_wateredPoint),
                  Required(_animator), _walkingSpeed, _countPhraseName, _gameSortingOrder, _sadIdleAnimationName,
                  _happyIdleAnimationName, _receiveWaterAnimationName, _noAnimationName, _walkAnimation)
};

/// Hippos stand in a row; one after another turns sad, and the child taps it to bring it a shower. After six showers
/// the happy hippos walk off.
class HipposWatering : public MiniGame<HippoWateringGameData> {
private:
    static constexpr float PulseValue = 0.4f;
    static constexpr float PulseSeconds = 0.4f;

    void OnStartScenario() override;
    void OnFrame() override;
    void GameOver() override;
    void Win();

    Routine Introduce();
    void TurnOneSad();
    void OnFingerDown(const FingerHit& hit);
    void RightDecision(WateredHippo& hippo);
    void WrongDecision();
    Routine Tutorial();
    void ResetHelpers();
    std::vector<WateredHippo*> GetHelpedHippos();
    void PulseHelp() override;
    void FingerHelp() override;

    float _wateringDuration = 2;
    int _targetWateredHipposCount = 6;
    WaterCan _waterCan;
    std::vector<WateredHippo> _availableHippos;

    int _currentWateredHipposCount = 0;
    bool _isTutorialPlayed = false;
    foundation::RandomList<WateredHippo*> _randomizedHippos;
    Subscription _fingerDown = Subscription::None;

    FIELDS(MiniGame, _wateringDuration, _targetWateredHipposCount, _waterCan, Required(_availableHippos))
};

} // namespace content::hippopotamus
