#pragma once

#include "content/weather/rain/audio_names.h"
#include "foundation/random_list.h"
#include "foundation/scene/pool_controller.h"
#include "minigame/hinted_game.h"
#include "toolkit/parallax/parallax.h"
#include "toolkit/parallax/parallax_layer.h"
#include "toolkit/parallax/parallax_layer_part.h"

namespace content::rain {

using namespace minigame;

/// A cloud that drifts across the sky: a white one, or a dark one that rains and can be blown away.
class Cloud : public Component, public foundation::IPoolable {
public:
    Event<Cloud*> OnDestroyed;

    bool IsDark() const { return _isDark; }
    bool IsRaining() const { return _isRaining; }
    bool IsDestroyed() const { return _isDestroyed; }

    void InitializeItem() override;
    void ResetPoolItem() override;
    /// Rains for a few seconds, on the source given; a cloud rains once until it comes back from the pool.
    void StartRain(AudioSource* source, AudioClip* clip);
    void StopRain();
    /// Blown away: it puffs out, and goes back to the pool when the puff has ended.
    void Destroy();
    void Pulse(float value, float duration, int vibrato);
    void ShakeScale(float duration, float value, int vibrato);

private:
    Routine WaitParticlesEnd();

    SpriteRenderer* _cloudRenderer = nullptr;
    Collider2D* _collider = nullptr;
    ParticleSystem* _rainParticle = nullptr;
    ParticleSystem* _destroyParticle = nullptr;

    AudioSource* _rainSoundSource = nullptr;
    bool _isScaleLocked = false;
    Node* _defaultParent = nullptr;
    Vec3 _defaultScale{1};
    bool _isDark = false;
    bool _isRaining = false;
    bool _isDestroyed = false;
    Tween _rainEnd;
    Tween _scaleTween;

    FIELDS(Component, Required(_cloudRenderer), Required(_collider), _rainParticle, _destroyParticle)
};

/// A stretch of the sky with places for clouds, which is filled anew each time it comes round again.
class CloudsParallaxLayerPart : public toolkit::ParallaxLayerPart {
public:
    int PartCapacity() const { return static_cast<int>(_cloudsPoints.size()); }
    void Initialize() override;
    void AddCloudToPart(Cloud* cloud);
    void RemoveCloudFromPart(Cloud* cloud);
    void ClearCloudsOnPart();

private:
    /// The most a cloud sits above or below its place.
    float _cloudsHeightOffset = 0.5f;
    std::vector<Node*> _cloudsPoints;
    std::vector<Cloud*> _cloudsOnPart;

    FIELDS(ParallaxLayerPart, _cloudsHeightOffset, Required(_cloudsPoints))
};

struct BlowCloudsGameData {};

/// White and grey clouds drift over Tumo from the right. The child taps the grey ones to blow them away before they
/// rain on him; enough of them win.
class BlowClouds : public MiniGame<BlowCloudsGameData, HintedGame> {
private:
    void OnInitialize() override;
    void OnStartScenario() override;
    void OnFrame() override;
    void ResetHelpers() override;
    void PulseHelp() override;
    void FingerHelp() override;

    Routine Introduce();
    void InitializeParallax();
    std::vector<Cloud*> GetHelpedClouds() const;
    Routine FingerFollower();
    Routine TumoReceiveRain(float delay);
    void TumoTapReaction();
    void RefillFieldPart(toolkit::ParallaxLayerPart* part);
    void ResetCloudHandler(foundation::IPoolable* item);
    void IncreaseSpeed();
    void CheckRain();
    void OnFingerDownHandler(const FingerHit& hit);
    void Win();
    /// After the praise Tumo walks off, and the game is over on the way.
    Routine WalkOff(float praise, Action over);
    float TumoX() const { return _tumo->GetNode()->Position().x; }

    int _targetBlownCloudsCount = 5;
    /// Where a tap on Tumo answers, a collider where he stands.
    Collider* _tumoTapRect = nullptr;
    SkeletonRenderer* _tumo = nullptr;
    /// A grey cloud rains on Tumo between his x and this one's.
    Node* _tumoRainBound = nullptr;
    Node* _endWalkTarget = nullptr;
    float _minParallaxSpeed = 1;
    float _maxParallaxSpeed = 2;
    float _changingSpeedDelta = 0.5f;
    toolkit::Parallax* _parallax = nullptr;
    toolkit::ParallaxLayer* _cloudsLayer = nullptr;
    std::vector<foundation::BasePoolTask> _cloudsPoolTasks;
    foundation::PoolController* _pool = nullptr;

    IGameScenario* _tapReaction = nullptr;
    bool _isTumoReceivingWater = false;
    float _currentParallaxSpeed = 0;
    float _leftScreenBound = 0;
    float _rightScreenBound = 0;
    bool _isMovingAllowed = false;
    bool _isRainAllowed = false;
    foundation::RandomList<Name> _cloudsSpawnKeys;
    std::vector<Cloud*> _activeClouds;
    RoutineHandle _fingerHelper;
    Cloud* _helpedCloud = nullptr;
    bool _isNeedFingerHelp = false;
    Tween _speedUp;
    Tween _fingerEnd;

    FIELDS(HintedGame, _targetBlownCloudsCount, Required(_tumoTapRect), Required(_tumo), Required(_tumoRainBound),
           Required(_endWalkTarget), _minParallaxSpeed, _maxParallaxSpeed, _changingSpeedDelta, Required(_parallax),
           Required(_cloudsLayer), Required(_cloudsPoolTasks), Required(_pool))
};

} // namespace content::rain
