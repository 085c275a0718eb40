#pragma once

#include "content/cast/ladybug.h"
#include "content/weather/rain/audio_names.h"
#include "templates/avoid_obstacles/avoid_obstacles_game.h"

namespace content::rain {

using namespace minigame;

/// The ladybug that the child leads along the ground, out from under the drops.
class Ladybug : public templates::AvoidingObject {
public:
    void SetVoiceSource(AudioSource* source) { _voiceSource = source; }
    void StartDrag() override;
    void StopDrag() override;
    void MoveTo(Vec2 targetPosition) override;

protected:
    void OnCreate() override;
    bool CanReceiveObstacle(templates::Obstacle* obstacle) override;
    void CollideWithObstacle(templates::Obstacle* obstacle) override;

private:
    void Recover();
    void LoopMoving() const;

    SkeletonRenderer* _animator = nullptr;
    AudioSource* _voiceSource = nullptr;
    AudioClip* _obstacleReactionSpeech = nullptr;
    /// She speaks at every this many drops that land on her, the first of the game too.
    int _receiveObstaclesToTalk = 3;
    int _receivedObstacles = 0;
    bool _isLockedByObstacle = false;
    bool _isWalking = false;
    /// Squared: nearer than this she keeps facing the way she faces.
    float _minFlipDistance = 0.01f;
    Playback* _reaction = nullptr;

    FIELDS(AvoidingObject, Required(_animator), Required(_obstacleReactionSpeech), _receiveObstaclesToTalk,
           _minFlipDistance)
};

/// A drop of rain, which bursts when it lands on the ladybug.
class WaterDrop : public templates::Obstacle {
public:
    void DestroyObstacle() override;
    void ResetPoolItem() override;

private:
    SpriteRenderer* _renderer = nullptr;
    ParticleSystem* _destroyParticle = nullptr;
    Tween _return;

    FIELDS(Obstacle, Required(_renderer), Required(_destroyParticle))
};

struct SaveLadybugFromRainGameData {};

/// Drops fall, always right above the ladybug, and the child moves her along the ground so that they miss her. Each
/// drop that misses counts, and enough of them win.
class SaveLadybugFromRain : public templates::AvoidObstaclesMiniGame<SaveLadybugFromRainGameData> {
private:
    void OnInitialize() override;
    void OnStartScenario() override;
    void OnFrame() override;
    void ResetHelpers() override;
    void FingerHelp() override;
    templates::Obstacle* GetHelpedObstacle() override;
    void SetSpawnPositions() override;
    void SetAvoidingBounds() override;
    Vec3 GetObstacleSpawnPosition(const Name& spawnedObstacleKey) override;

    Routine Introduce();
    void CheckRain();
    void OnAvoidObstacleHandler();
    void Win();
    Ladybug* TheLadybug() const { return static_cast<Ladybug*>(AvoidingObject); }

    int _targetAvoidObstacles = 8;
    int _avoidObstaclesToPraise = 4;
    /// From the start of the task to the drop that shows how it goes.
    float _tutorialDelay = 1.5f;
    SpriteRenderer* _arrow = nullptr;
    float _ladybugScreenOffset = 2;
    Node* _ladybugStartPoint = nullptr;
    /// Units a second.
    float _minRainSpeed = 4;
    /// Beyond the top and bottom of the view.
    float _destroyObstaclesOffset = 2;
    float _rightScreenSpawnOffset = 1;
    float _leftScreenSpawnOffset = 1;
    float _spawnCellSize = 1.5f;
    float _fingerSpeed = 5;

    float _destroyObstaclesBound = 0;
    float _spawnObstaclesBound = 0;
    float _heldObstacleHeight = 0;
    bool _isRainAllowed = false;
    bool _isArrowShown = false;

    FIELDS(AvoidObstaclesMiniGame, _targetAvoidObstacles, _avoidObstaclesToPraise, _tutorialDelay, Required(_arrow),
           _ladybugScreenOffset, Required(_ladybugStartPoint), _minRainSpeed, _destroyObstaclesOffset,
           _rightScreenSpawnOffset, _leftScreenSpawnOffset, _spawnCellSize, _fingerSpeed)
};

} // namespace content::rain
