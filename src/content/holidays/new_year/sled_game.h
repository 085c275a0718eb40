#pragma once

#include "content/holidays/new_year/fireworks_game.h"
#include "foundation/scene/pool_controller.h"
#include "templates/movers/objects_mover.h"
#include "templates/running/running_objects.h"
#include "toolkit/parallax/parallax.h"

namespace content::new_year {

struct SledGameData {
    NewYearGameAudio* Audio = nullptr;
    /// Who rides the sled.
    SkeletonRenderer* Tumo = nullptr;
};

/// The sled: its seat, the body that tilts and jumps, and its shadow on the snow.
class SleighRunner : public templates::RunningObject {
public:
    Node* TumoContainer() const { return _tumoContainer; }
    int SortingOrder() const { return _mainRenderer->SortingOrder(); }

    void SetSortingOrder(int orderToSet) override;
    void ChangeSortingOrder(int changedDelta) override;
    /// Up and down again on the spot, the shadow shrinking under it; it levels out afterwards.
    void Jump(float jumpHeight, float jumpDuration, Action onComplete);
    /// To another height and size, tilting on the way. The sorting order is left to the caller.
    void MoveTo(float targetPosition, int targetSortingOrder, float targetScale, Action onComplete,
                float duration) override;
    void StartStabilization();
    void StopStabilization();
    /// How far the body is from level, along the shorter way round.
    float Tilt() const;

private:
    /// Tilts the body towards the way it goes: up for a rise, down for a fall.
    void UpdateRotationToDirection(float speed, bool setShadowRotation);
    Routine StabilizeRotation(bool setShadowRotation);
    void SetTilt(float degrees, bool setShadowRotation);

    Node* _tumoContainer = nullptr;
    Node* _sleigh = nullptr;
    Node* _shadow = nullptr;
    Renderer* _mainRenderer = nullptr;
    std::vector<Renderer*> _renderers;
    /// Degrees while it goes up or down.
    float _movingRotation = 10;
    /// How quickly it tilts, a share a second.
    float _rotationSpeed = 8;

    RoutineHandle _stabilization;
    float _lastSleighY = 0;

    FIELDS(RunningObject, Required(_tumoContainer), Required(_sleigh), Required(_shadow), Required(_mainRenderer),
           Required(_renderers), _movingRotation, _rotationSpeed)
};

/// Tumo rides his sled down the hill, and things lie in the way. While one is near, a tap in the band of the jump
/// makes the sled jump over it, and any other tap takes it round, above or below as the finger is. One that comes too
/// close stops the sled until the child taps. After so many, the ride slows down and stops. No tap is wrong.
class SledGame : public MiniGame<SledGameData> {
public:
    void CheckFields() const override;

private:
    using Obstacle = templates::RunningGameObstacle;

    static constexpr float FingerAfterSeconds = 9;
    static constexpr float TumoAfterSeconds = 12;
    static constexpr float OpeningWait = 1;
    static constexpr float SpeedUpSeconds = 1.5f;
    static constexpr float SlowDownSeconds = 1.5f;
    /// How long what is still ahead at the win takes to shrink away, before the sled could reach it.
    static constexpr float ClearAheadSeconds = 0.2f;
    static constexpr int CommentEvery = 2;

    void OnInitialize() override;
    void OnInitializeHelpers() override;
    void OnStartScenario() override;
    void OnFrame() override;
    void GameOver() override;
    void Win();

    void InitializeObstaclesPool();
    void InitializeViewSettings();
    void InitializeTumo();
    void StartRide();
    void ChangeMovingSpeed(float speedFactor);
    void ResetHelpers();
    Obstacle* GetHelpedObstacle() const;
    void FingerHelp();
    void PlayTumoHelper();
    void PlayAvoidObstacleReaction();
    void SpawnObstacle();
    void ResetObstacle(Obstacle* obstacle);
    void OnObstacleAvoidEnd();
    void OnObstaclePassed();
    void CheckObstacles();
    void AvoidObstacleByJump();
    void AvoidObstacleByDetour(float touchPositionY);
    void OnFingerDownHandler(const FingerHit& hit);
    void SetRideSound(bool playing) const;
    Routine RideHome(Action over);
    float RunnerX() const { return _runner->GetNode()->Position().x; }

    /// The number to pass is drawn from these, the upper end left out.
    int _minTargetObstaclesToPass = 4;
    int _maxTargetObstaclesToPass = 7;
    AudioSource* _sledRideSoundSource = nullptr;
    float _rideMaxSoundVolume = 0.5f;
    SleighRunner* _runner = nullptr;
    float _jumpDuration = 1;
    float _jumpPower = 2;
    int _topAvoidSortingOrder = 10;
    float _topAvoidScale = 0.9f;
    Node* _topAvoidPoint = nullptr;
    int _bottomAvoidSortingOrder = 40;
    float _bottomAvoidScale = 1.1f;
    Node* _bottomAvoidPoint = nullptr;
    Node* _minJumpTouchPoint = nullptr;
    Node* _maxJumpTouchPoint = nullptr;
    /// Units a second at full speed.
    float _movingSpeed = 6;
    toolkit::Parallax* _parallax = nullptr;
    Node* _spawnPoint = nullptr;
    Node* _obstaclesContainer = nullptr;
    std::vector<Obstacle*> _obstacles;
    /// How far beyond each side of the view things come in and go.
    float _destroyObstaclesOffset = 1;
    /// The least time between two.
    float _spawnDelta = 2.5f;
    int _maxObstaclesCount = 2;
    /// Nearer than this ahead, a thing can be got past.
    float _minDistanceToObstacle = 5;
    /// Nearer than this, it stops the sled, and can no longer be jumped.
    float _stopDistanceToObstacle = 2;

    int _targetPassedObstacles = 0;
    int _obstaclesPassed = 0;
    int _obstaclesPassedByJumping = 0;
    int _obstaclesPassedByDetour = 0;
    SkeletonRenderer* _tumo = nullptr;
    Node* _tumoStartParent = nullptr;
    float _minJumpTouchHeight = 0;
    float _maxJumpTouchHeight = 0;
    float _defaultVerticalPosition = 0;
    float _defaultLocalScale = 1;
    int _defaultSortingOrder = 0;
    std::unique_ptr<templates::HorizontalObstaclesMover<Obstacle>> _obstaclesMover;
    std::vector<Obstacle*> _obstaclesInFrontOfRunner;
    foundation::PoolFactory* _obstaclesPool = nullptr;
    float _destroyObstaclesBound = 0;
    float _spawnObstaclesBound = 0;
    float _spawnTimer = 0;
    bool _isMoving = false;
    bool _isSpawnAllowed = false;
    float _defaultMovingSpeed = 0;
    bool _isReadyToJump = false;
    bool _isReadyToAvoid = false;
    bool _isAvoidingObstacle = false;
    Subscription _fingerDown = Subscription::None;

    FIELDS(MiniGame, _minTargetObstaclesToPass, _maxTargetObstaclesToPass, Required(_sledRideSoundSource),
           _rideMaxSoundVolume, Required(_runner), _jumpDuration, _jumpPower, _topAvoidSortingOrder, _topAvoidScale,
           Required(_topAvoidPoint), _bottomAvoidSortingOrder, _bottomAvoidScale, Required(_bottomAvoidPoint),
           Required(_minJumpTouchPoint), Required(_maxJumpTouchPoint), _movingSpeed, Required(_parallax),
           Required(_spawnPoint), Required(_obstaclesContainer), _obstacles, _destroyObstaclesOffset, _spawnDelta,
           _maxObstaclesCount, _minDistanceToObstacle, _stopDistanceToObstacle)
};

} // namespace content::new_year
