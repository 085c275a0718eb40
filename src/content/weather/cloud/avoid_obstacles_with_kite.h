#pragma once

#include "content/weather/cloud/audio_names.h"
#include "templates/avoid_obstacles/avoid_obstacles_game.h"
#include "toolkit/parallax/parallax.h"

namespace content::cloud {

using namespace minigame;

/// The kite that the child steers up and down. It tilts the way it goes, and back when it is let go.
class DrivenKite : public templates::AvoidingObject {
public:
    void StartDrag() override;
    void StopDrag() override;
    void MoveTo(Vec2 targetPosition) override;
    void StopStabilization() { _stabilization.Stop(); }

protected:
    void CollideWithObstacle(templates::Obstacle* obstacle) override;

private:
    Routine StabilizeRotation();
    Routine React();
    void TurnTowards(float angle, float rate);

    float _movingRotationSpeed = 3.5f;
    float _stabilizationRotationSpeed = 2;
    float _moveDownRotationZ = -12;
    float _moveUpRotationZ = 12;
    float _idleRotationZ = 0;
    /// Seconds.
    float _reactionDuration = 2;
    SkeletonRenderer* _animator = nullptr;
    RoutineHandle _stabilization;

    FIELDS(AvoidingObject, _movingRotationSpeed, _stabilizationRotationSpeed, _moveDownRotationZ, _moveUpRotationZ,
           _idleRotationZ, _reactionDuration, Required(_animator))
};

/// An obstacle that makes its sound when it is touched or hit.
class PlaySoundAbility : public templates::ObstacleAbility {
public:
    void Initialize() override;
    void Prepare() override { _soundSource->Stop(); }
    void TapReaction() override;
    void CollisionReaction() override;

private:
    void PlaySound() const;

    AudioSource* _soundSource = nullptr;

    FIELDS(ObstacleAbility, Required(_soundSource))
};

/// An obstacle that wobbles when it is touched or hit.
class ShakeRotation : public templates::ObstacleAbility {
public:
    void Initialize() override { _defaultRotation = GetNode()->LocalRotation(); }
    void Prepare() override { GetNode()->SetLocalRotation(_defaultRotation); }
    void TapReaction() override;
    void CollisionReaction() override;

private:
    void PunchRotation();

    Vec3 _punchRotation{0, 0, 20};
    float _duration = 0.5f;
    int _vibrato = 4;
    bool _isRotationLocked = false;
    Quat _defaultRotation{1, 0, 0, 0};

    FIELDS(ObstacleAbility, _punchRotation, _duration, _vibrato)
};

struct AvoidObstaclesWithKiteGameData {};

/// The kite flies on while the sky goes by: birds and balloons come in the air and trees along the ground, and the
/// child moves the kite up and down to pass them. Enough of them passed win, and the kite flies off.
class AvoidObstaclesWithKite : public templates::AvoidObstaclesMiniGame<AvoidObstaclesWithKiteGameData> {
private:
    void OnStartScenario() override;
    void OnFrame() override;
    void SetSpawnPositions() override;
    void SetAvoidingBounds() override;
    Vec3 GetObstacleSpawnPosition(const Name& spawnedObstacleKey) override;
    void ForceSpawnObstacle(Vec3 spawnPosition) override;

    Routine Introduce();
    void SetViewSettings();
    void CheckObstacle();
    void DumpSpeed();
    void RestoreSpeed();
    void Win();
    bool IsLandKind(const Name& key) const;

    float _kiteTopScreenOffset = 2;
    DrivenKite* _kite = nullptr;
    Node* _minFlyingHeightPoint = nullptr;
    Node* _kiteStartPoint = nullptr;
    int _targetAvoidedObstacles = 6;
    toolkit::Parallax* _parallax = nullptr;
    float _maxParallaxSpeed = 3;
    /// While the kite spins after a hit, the sky and all in it go this many times as fast.
    float _dumpMultiplier = 2;
    std::vector<Node*> _landObstaclesPrefabs;
    Node* _landObstaclesSpawnPoint = nullptr;
    Node* _minSkyObstaclesHeightPoint = nullptr;
    float _destroyObstaclesOffset = 2;
    float _spawnCellSize = 1.8f;
    float _topScreenSpawnOffset = 1.5f;

    float _bottomScreenSpawnOffset = 0;
    float _destroyObstaclesBound = 0;
    float _spawnObstaclesBound = 0;
    float _kiteFlyAwayBound = 0;
    bool _isCheckingObstaclesAllowed = false;

    FIELDS(AvoidObstaclesMiniGame, _kiteTopScreenOffset, Required(_kite), Required(_minFlyingHeightPoint),
           Required(_kiteStartPoint), _targetAvoidedObstacles, Required(_parallax), _maxParallaxSpeed, _dumpMultiplier,
           _landObstaclesPrefabs, Required(_landObstaclesSpawnPoint), Required(_minSkyObstaclesHeightPoint),
           _destroyObstaclesOffset, _spawnCellSize, _topScreenSpawnOffset)
};

} // namespace content::cloud
