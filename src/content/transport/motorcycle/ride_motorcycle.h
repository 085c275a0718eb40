#pragma once

#include "content/cast/motorcycle.h"
#include "content/transport/motorcycle/audio_names.h"
#include "content/transport/motorcycle/traffic_light.h"
#include "engine/skeleton/bone_links.h"
#include "minigame/hinted_game.h"
#include "toolkit/parallax/parallax.h"

namespace content::motorcycle {

using namespace minigame;

struct RideMotorcycleGameData {};

ENUM(RiderState, Idle, OneWheelDrive, TwoWheelsDrive, Stop);

/// Tumo on the motorcycle: two skeletons that go about together, the motorcycle's near side drawn over him.
class Rider {
public:
    SkeletonRenderer* RiderAnimator() const { return _riderAnimator; }
    SkeletonRenderer* MotorcycleAnimator() const { return _motorcycleAnimator; }
    Node* Transform() const { return _riderAnimator->GetNode(); }

    void Initialize(Vec2 positionToSet, Vec3 scale);
    void Reset();
    /// Both animations of that state; with a transition state they play once and then loop that state's.
    void SetState(RiderState stateToSet, bool isLoop, std::optional<RiderState> transitionState = {}) const;

private:
    Node* _riderContainer = nullptr;
    SkeletonRenderer* _riderAnimator = nullptr;
    SkeletonRenderer* _motorcycleAnimator = nullptr;
    Renderer* _riderSeparator = nullptr;
    Vec2 _motorcycleOffset{0, 0};
    Node* _defaultRiderParent = nullptr;
    bool _isSeated = false;

public:
    RECORD_FIELDS(Required(_riderContainer), Required(_riderAnimator), Required(_motorcycleAnimator),
                  Required(_riderSeparator), _motorcycleOffset)
};

/// Tumo rides through the town while the street goes by. At a red light the child taps to stop, the animals cross
/// and the light turns green; at a green one the motorcycle rides on. A red light that the child lets by stops the
/// motorcycle all the same, and counts nothing. Every few lights it goes faster, up on its back wheel.
class RideMotorcycle : public MiniGame<RideMotorcycleGameData, HintedGame> {
public:
    void CheckFields() const override;

private:
    static constexpr float StartDelay = 1;
    static constexpr float HandsSeconds = 1;
    static constexpr float EndSeconds = 2;
    static constexpr float FingerLingerSeconds = 2;
    static constexpr float BoostSeconds = 2;
    /// The motorcycle stops over this far behind the last green light that it needs.
    static constexpr float LastGreenBrakeDistance = 2;
    /// Below this speed the motorcycle does not brake: it stands.
    static constexpr float StandingSpeed = 0.05f;
    static constexpr Vec3 RiderScale{0.55f};

    void OnInitialize() override;
    void OnStartScenario() override;
    void OnFrame() override;
    void GameOver() override;

    void Tutorial(Action onComplete);
    void AfterTutorial();
    void UpdateEnginePitch();
    void IncreaseMovingSpeed();
    static void KillTween(Tween& tween);
    void StartMoving();
    void Stop(float brakeDistance, Action onComplete);
    void FingerHelp() override;
    void OnFingerDownHandler(const FingerHit& hit);
    bool CheckTrafficLight(float brakeDistance);
    void UpdateNextTrafficLight();
    void CheckDistanceToTrafficLight();
    void PrepareNextTrafficLight();
    void PassTrafficLight();
    void MissedRedLight();
    /// Praise, confetti and the hands off the handlebar; the story goes on a little later.
    void Finish(float brakeDistance);
    void SetHandsWeight(float from, float to);
    float RiderX() const { return _rider.Transform()->Position().x; }

    int _targetRedLightsCount = 3;
    int _targetGreenLightsCount = 3;
    int _lightsCountToHearCompliment = 2;
    int _passLightsToBoost = 2;
    int _passedLightsCount = 0;
    int _currentRedLightsCount = 0;
    int _currentGreenLightsCount = 0;
    int _lastComplimentLightCount = 0;
    std::vector<TrafficLight*> _trafficLights;
    toolkit::Parallax* _parallax = nullptr;
    Node* _pedestriansContainer = nullptr;
    SkeletonRenderer* _cat = nullptr;
    SkeletonRenderer* _dog = nullptr;
    ParticleSystem* _tutorialLightParticle = nullptr;
    Renderer* _tutorialLightOutLine = nullptr;
    std::vector<Pedestrian> _pedestrianPool;
    std::vector<Pedestrian*> _pedestrians;
    Rider _rider;
    AudioSource* _engineSource = nullptr;
    float _normalEnginePitch = 1;
    float _minEnginePitch = 0.7f;
    float _maxEnginePitch = 1.6f;
    std::vector<BoneDriver*> _riderHands;
    float _maxEnginePitchCoefficient = 0;
    float _normalBrakingSpeed = 1;
    float _normalBrakingDistance = 1;
    float _minBrakingDistance = 0.5f;
    float _normalSpeed = 2;
    float _minMovingSpeed = 4;
    float _maxMovingSpeed = 7;
    float _speedChangingDelta = 1;
    float _defaultStartDuration = 1.5f;
    float _currentMovingSpeed = 0;
    float _parallaxSpeed = 0;
    float _fieldOfView = 0;
    float _rightCameraBound = 0;
    /// While the finger shows the light; it stops following when the light changes.
    bool _fingerFollows = false;
    bool _isTutorialPlayed = false;
    bool _stoppedByPlayer = false;
    /// The motorcycle stopped by itself at a red light: passing that light counts nothing.
    bool _stoppedAtMissedRed = false;
    TrafficLight* _currentTrafficLight = nullptr;
    TrafficLight* _nextTrafficLight = nullptr;
    Tween _speedTween;
    Tween _boostTween;
    TrafficLightColor _checkedColor = TrafficLightColor::Yellow;

    FIELDS(HintedGame, _targetRedLightsCount, _targetGreenLightsCount, _lightsCountToHearCompliment, _passLightsToBoost,
           Required(_trafficLights), Required(_parallax), Required(_pedestriansContainer), Required(_cat),
           Required(_dog), _tutorialLightParticle, _tutorialLightOutLine, Required(_rider), Required(_engineSource),
           _normalEnginePitch, _minEnginePitch, _maxEnginePitch, _riderHands, _normalBrakingSpeed,
           _normalBrakingDistance, _minBrakingDistance, _normalSpeed, _minMovingSpeed, _maxMovingSpeed,
           _speedChangingDelta, _defaultStartDuration)
};

} // namespace content::motorcycle
