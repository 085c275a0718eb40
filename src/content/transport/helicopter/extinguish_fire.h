#pragma once

#include "content/cast/helicopter.h"
#include "content/transport/helicopter/audio_names.h"
#include "engine/render/particle_system.h"
#include "minigame/hinted_game.h"
#include "toolkit/parallax/parallax.h"

namespace content::helicopter {

using namespace minigame;

/// A fire in the fields: flames and black smoke, which die down into white steam while water falls on it.
class Fire : public Component {
public:
    bool IsExtinguished = false;

    float MinBoundX() const { return GetNode()->Position().x - _extendedSize; }
    float MaxBoundX() const { return GetNode()->Position().x + _extendedSize; }
    float ExtendedSize() const { return _extendedSize; }

    void StartFire();
    void ResetFire();
    /// For each frame of water on it.
    void Extinguish();
    bool IsPointAboveFire(float x) const { return x > MinBoundX() && x < MaxBoundX(); }
    void CheckFields() const override;

private:
    void OnCreate() override;
    void SetFireParticlesEmission(float share) const;

    ParticleSystem* _fireParticle = nullptr;
    ParticleSystem* _blackSmoke = nullptr;
    ParticleSystem* _whiteSmoke = nullptr;
    float _extinguishDuration = 3;
    float _extendedSize = 1.5f;
    std::vector<ParticleSystem*> _fireParticles;
    float _defaultBlackSmokeEmission = 0;
    float _defaultWhiteSmokeEmission = 0;
    float _extinguishProgress = 0;

    FIELDS(Component, Required(_fireParticle), Required(_blackSmoke), Required(_whiteSmoke),
           Required(_extinguishDuration), Required(_extendedSize))
};

/// The rescue helicopter with Tumo at the controls. It leans into the way it flies and pours water.
class HelicopterRescue : public Component {
public:
    bool IsExtinguish = false;

    Node* PilotPoint() const { return _pilotPoint; }
    SkeletonRenderer* Animator() const { return _animator; }
    /// Where a touch takes it, on the helicopter as it is drawn now.
    Vec2 TouchPoint() const { return TouchPointOf(*_collider); }

    void SetTouchable(bool touchable) const;
    void MoveTo(Vec3 target);
    /// Leans towards the way it goes: a positive speed is where it faces.
    void UpdateRotationToDirection(float speed) const;
    void StabilizeRotation() const;
    void SetRotation(float zRotation, bool useTween, float seconds);
    void RotateForward(bool useTween) { SetRotation(-_movingRotation, useTween, 1); }
    void StartExtinguish();
    void StopExtinguish();
    void PunchScale(float value, float seconds);

private:
    void OnCreate() override;
    void TurnTowards(float angle) const;

    float _movingSpeed = 10;
    float _movingRotation = 10;
    float _rotationSpeed = 4;
    Node* _pilotPoint = nullptr;
    ParticleSystem* _water = nullptr;
    Collider2D* _collider = nullptr;
    SkeletonRenderer* _animator = nullptr;
    Vec3 _rotationVelocity{0};
    Tween _rotationTween;
    bool _isScaleLocked = false;

    FIELDS(Component, _movingSpeed, _movingRotation, _rotationSpeed, Required(_pilotPoint), Required(_water))
};

/// Clouds that drift by on their own, and are pushed along by the land scrolling under them.
class CloudParallax : public Component {
public:
    void AdditionalMove(float externalSpeed) const;

private:
    void OnCreate() override { SetEnabled(false); }
    void OnEnable() override;
    void OnLateFrame() override;

    Camera* _viewCamera = nullptr;
    toolkit::Parallax* _parallax = nullptr;
    float _internalSpeed = 0.01f;
    float _externalSpeedDamp = 1;

    FIELDS(Component, _viewCamera, Required(_parallax), _internalSpeed, _externalSpeedDamp)
};

struct ExtinguishFireGameData {
    SkeletonRenderer* Tumo = nullptr;
};

/// Tumo flies the rescue helicopter over the fields. A fire comes into view; the child touches the helicopter to
/// pour water and moves it over the fire until the fire is out. After the last fire the helicopter goes down to land.
class ExtinguishFire : public MiniGame<ExtinguishFireGameData, HintedGame> {
public:
    void CheckFields() const override;

private:
    void OnStartScenario() override;
    void OnFrame() override;

    void PulseHelp() override { _helicopter->PunchScale(0.3f, 0.4f); }
    void FingerHelp() override;

    void SetPilot();
    void ReturnPilot() const;
    void SetViewSettings();
    Routine Begin();
    /// Where a fire comes to rest, from the camera's x, once the land stops under it.
    float FireRestOffset() const;
    float GroundSpeedFactor() const;
    void MoveFireInParallax() const;
    Routine MoveFireOnX(float targetX);
    Routine GenerateFire();
    Routine SetParallaxSpeed(float target, float seconds, Action onUpdate);
    Routine ReturnHelicopterToDefaultPosition();
    Routine MoveToNextFire();
    void Extinguish();
    /// After the last fire: confetti, and the helicopter lands under the mother's line.
    void Win();
    Routine Land(Action over);

    void OnDown(const FingerHit& hit);
    void OnDrag(const FingerHit& hit);
    void OnUp(const FingerHit& hit);

    int _targetExtinguishedFires = 3;
    HelicopterRescue* _helicopter = nullptr;
    Node* _helicopterStartPoint = nullptr;
    AudioSource* _helicopterEngine = nullptr;
    AudioSource* _extinguishAudioSource = nullptr;
    float _extinguishSoundVolume = 0.6f;
    Fire* _fire = nullptr;
    CloudParallax* _clouds = nullptr;
    toolkit::Parallax* _parallax = nullptr;
    toolkit::ParallaxLayer* _closestParallaxLayer = nullptr;
    float _defaultParallaxSpeed = 30;
    float _helicopterMovingSpeed = 7;
    float _fireSideViewOffset = 7;
    float _fireBottomOffset = 1;
    float _helicopterBoundsOffset = 5.43f;
    float _engineSoundVolume = 0.1f;

    int _currentExtinguishedFires = 0;
    float _currentParallaxSpeed = 0;
    float _leftCameraBound = 0;
    float _rightCameraBound = 0;
    float _leftHelicopterBound = 0;
    float _rightHelicopterBound = 0;
    float _bottomCameraBound = 0;
    bool _isHelicopterControlled = false;
    bool _isFireReady = false;
    Vec2 _previousDragPosition{0};
    Vec2 _fireGenerationPosition{0};
    Vec2 _fireHidePosition{0};
    Vec2 _landingPosition{0};
    Vec3 _defaultTumoScale{1};
    Node* _tumoDefaultParent = nullptr;

    FIELDS(MiniGame, Required(_targetExtinguishedFires), Required(_helicopter), Required(_helicopterStartPoint),
           Required(_helicopterEngine), Required(_extinguishAudioSource), _extinguishSoundVolume, Required(_fire),
           Required(_clouds), Required(_parallax), Required(_closestParallaxLayer), _defaultParallaxSpeed,
           _helicopterMovingSpeed, _fireSideViewOffset, _fireBottomOffset, _helicopterBoundsOffset, _engineSoundVolume)
};

} // namespace content::helicopter
