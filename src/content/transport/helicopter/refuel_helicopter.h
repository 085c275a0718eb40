#pragma once

#include "content/cast/helicopter.h"
#include "content/transport/helicopter/audio_names.h"
#include "foundation/random_list.h"
#include "minigame/hinted_game.h"

namespace content::helicopter {

using namespace minigame;

ENUM(HelicopterSkin, Red, Orange, Blue);
ENUM(AnimationHose, Idle, Refuel);

/// A fuel hose by its pump. It swings over to a helicopter's tank, trailing back towards the pump, and home again.
class FuelHose : public Component {
public:
    static constexpr float MoveSeconds = 1;

    SkeletonRenderer* Animator() const { return _animator; }

    /// Turns so that the hose runs back towards its pump, and reaches it.
    void LookAtAnchor() const;
    void Move(Vec2 to, Action onArrived, std::optional<Vec3> scale, float seconds) const;
    void Fuel(float seconds, Action onDone) const;
    /// Out of the way, while another hose is used.
    void Hide() const;
    void ResetPosition() const;
    void PunchScale(float value, float seconds);
    void ShakeScale(float seconds, float strength);

private:
    /// Where the hose's picture begins beyond its nozzle, and how long it is as drawn, in the rig's units.
    static constexpr float TubeStart = 0.3f;
    static constexpr float TubeLength = 5.42f;
    static constexpr float ShortestTube = 0.1f;

    void OnCreate() override;

    SkeletonRenderer* _animator = nullptr;
    /// Where the hose joins its pump.
    Node* _anchor = nullptr;
    Node* _defaultPoint = nullptr;
    Node* _hidingPoint = nullptr;
    Vec3 _defaultScale{1};
    bool _isScaleLocked = false;

    FIELDS(Component, Required(_anchor), Required(_defaultPoint), Required(_hidingPoint))
};

namespace refuel {

/// The helicopter that lands on the pad, once for every step, each time in another colour.
class Helicopter : public Component {
public:
    float LandingSpeed() const { return _landingSpeed; }
    float TakeOffSpeed() const { return _takeOffSpeed; }
    Node* GasTank() const { return _gasTank; }
    SkeletonRenderer* Animator() const { return _animator; }

    void EnableGasTank(bool shown) const;
    void SetSkin(HelicopterSkin skin);
    /// Never the colour of the helicopter before.
    void SwitchSkinRandomly();
    Routine LandHelicopter(Vec2 to);
    Routine FlyAway(Vec2 to);

private:
    void OnCreate() override;

    float _landingSpeed = 3.5f;
    float _takeOffSpeed = 3.5f;
    Node* _gasTank = nullptr;
    SkeletonRenderer* _animator = nullptr;
    foundation::RandomList<HelicopterSkin> _randomizedSkins;

    FIELDS(Component, _landingSpeed, _takeOffSpeed, Required(_gasTank))
};

} // namespace refuel

struct RefuelHelicopterGameData {
    AudioSource* HelicopterEngineSource = nullptr;
};

/// One landing: the line that asks for a hose, and that hose.
struct RefuelHelicopterGameStep {
    AudioNames TaskName = AudioNames::MOM_16;
    FuelHose* Hose = nullptr;

    RECORD_FIELDS(Required(TaskName), Required(Hose))
};

/// A helicopter lands on the pad and the mother asks for one of the hoses. The child taps it, the hose swings over and
/// fills the tank, and the helicopter flies off; the next one, in another colour, lands.
class RefuelHelicopter : public SteppedMiniGame<RefuelHelicopterGameData, RefuelHelicopterGameStep*, HintedGame> {
private:
    void OnInitialize() override { InitializeSteps(); }
    void OnStartScenario() override;
    void InitializeStep() override;
    void ToNextStep() override;

    void PulseHelp() override;
    void FingerHelp() override;

    Routine Land();
    void ResetEngine();
    void OnDown(const FingerHit& hit);
    Routine Refuel(FuelHose* hose);
    Routine FlyAway();
    float AboveEveryWindow() const;

    float _refuelDuration = 2;
    std::vector<FuelHose*> _availableHoses;
    AudioSource* _connectHoseAudioSource = nullptr;
    AudioSource* _refuelAudioSource = nullptr;
    refuel::Helicopter* _helicopter = nullptr;
    Node* _startPoint = nullptr;
    Node* _landPoint = nullptr;
    float _fuelingHoseScale = 0.56f;
    float _flyingEngineVolume = 0.1f;
    float _flyingEnginePitch = 1;

    bool _isFirstHelicopterInitialized = false;
    Tween _enginePitchTween;
    Tween _engineVolumeTween;

    FIELDS(SteppedMiniGame, _refuelDuration, Required(_availableHoses), Required(_connectHoseAudioSource),
           Required(_refuelAudioSource), Required(_helicopter), Required(_startPoint), Required(_landPoint),
           _fuelingHoseScale, _flyingEngineVolume, _flyingEnginePitch)
};

} // namespace content::helicopter
