#pragma once

#include "content/weather/star/audio_names.h"
#include "content/weather/star/star_color_setter.h"
#include "engine/render/particle_system.h"
#include "foundation/scene/pool_controller.h"
#include "minigame/hinted_game.h"

namespace content::star {

using namespace minigame;

/// A star that falls across the sky, from the pool. A caught one stays where it was tapped, glowing and rocking.
class FallingStar : public Component, public foundation::IPoolable {
public:
    static constexpr float MinIdleRotation = 60;
    static constexpr float MaxIdleRotation = 90;

    /// Raised when it falls below the sky and is lost.
    Event<FallingStar*> OnStarFallen;

    bool IsDestroyed() const { return _isDestroyed; }

    void InitializeItem() override;
    void ResetPoolItem() override;
    /// Falls in a straight line from `start` to `target`, turning, at that speed; below `autoDestroyHeight` it is
    /// lost. Back in the pool at the target.
    void Fall(AudioClip* fallingSound, AudioSource* fallingSoundSource, Vec3 start, Vec3 target,
              float autoDestroyHeight, float scale, float fallingSpeed, float rotation);
    /// Caught: it stops, glows and rocks. One caught before it was wholly in `sky` glides into it, so that it stays in
    /// sight in every window.
    void StopFalling(const Rect& sky);
    void PunchScale(float value, float duration, int vibrato);

private:
    void Lose();

    ParticleSystem* _fallingParticle = nullptr;
    StarColorSetter* _starColorSetter = nullptr;
    SpriteRenderer* _backLight = nullptr;
    Collider2D* _collider = nullptr;
    bool _isScaleLocked = false;
    IGameScenario* _fallingSound = nullptr;
    bool _isDestroyed = false;
    /// Which way it drifts: -1 to the left, 1 to the right or straight down.
    float _drift = 1;

    FIELDS(Component, Required(_fallingParticle), Required(_starColorSetter), Required(_backLight))
};

struct StarFallGameData {};

/// Stars fall across the night sky, each on its own slanted path, and the child catches them by tapping; a voice
/// counts each one caught. Stars that reach the ground are lost. The game ends when as many stars were caught as
/// there are numbers to count them.
class StarFall : public MiniGame<StarFallGameData, HintedGame> {
public:
    void CheckFields() const override;

private:
    static constexpr float SideSpawnOffset = 2;
    static constexpr float SpawnStartCameraOffset = 2;
    static constexpr float DestroyStarsCameraOffset = 4;

    void OnInitialize() override;
    void OnStartScenario() override;
    void OnFrame() override;
    void ResetHelpers() override;
    void PulseHelp() override;

    std::vector<FallingStar*> GetHelpedStars() const;
    void StarFallProcess();
    void OnStarFallenHandler(FallingStar* star);
    void OnFingerDownHandler(const FingerHit& hit);
    void Win();

    std::vector<AudioClip*> _counterClips;
    Node* _confettiPlayingPoint = nullptr;
    int _currentCaughtStars = 0;
    float _currentFallingSpeed = 0;
    bool _isTutorialPlaying = false;
    IGameScenario* _tutorialSequence = nullptr;
    Node* _autoDestroyStarBound = nullptr;
    /// Units a second.
    float _minFallingSpeed = 2;
    float _maxFallingSpeed = 3.5f;
    float _changingSpeedDelta = 0.5f;
    float _minStarScale = 0.8f;
    float _maxStarScale = 1.1f;
    /// Degrees, for a star that falls at the highest speed.
    float _fallingRotation = 90;
    /// Seconds between two stars.
    float _spawnDelta = 4;
    int _defaultStarsCount = 7;
    Node* _starsContainer = nullptr;
    FallingStar* _starPrefab = nullptr;
    foundation::PoolFactory* _starsPool = nullptr;
    std::vector<FallingStar*> _activeStars;
    float _starFallTimer = 0;
    float _leftSpawnBound = 0;
    float _rightSpawnBound = 0;
    float _spawnStarsHeight = 0;
    float _destroyStarsHeight = 0;

    FIELDS(HintedGame, Required(_counterClips), Required(_confettiPlayingPoint), Required(_autoDestroyStarBound),
           _minFallingSpeed, _maxFallingSpeed, _changingSpeedDelta, _minStarScale, _maxStarScale, _fallingRotation,
           _spawnDelta, _defaultStarsCount, Required(_starsContainer), Required(_starPrefab))
};

} // namespace content::star
