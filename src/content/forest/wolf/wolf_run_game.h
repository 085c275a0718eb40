#pragma once

#include "content/cast/wolf.h"
#include "content/forest/wolf/audio_names.h"
#include "engine/collision/collider.h"
#include "minigame/mini_game.h"
#include "scenario/companion/slot_setters.h"

namespace content::wolf {

using namespace minigame;

struct WolfRunGameData {
    SkeletonRenderer* Wolf = nullptr;
};

/// An obstacle on the wolf's way; its 2D collider lies across the ground line.
struct WolfRunGameStep {
    Node* Obstacle = nullptr;

    Collider* ObstacleCollider();
    Rect Bounds() { return ObstacleCollider()->Bounds(); }
    /// Where a ray from the point towards the obstacle meets something; the origin when nothing.
    Vec3 GetClosedPoint(Vec3 point);

    RECORD_FIELDS(Required(Obstacle))

private:
    Collider* _obstacleCollider = nullptr;
};

/// The running wolf: it runs, stands, and leaps over the obstacle ahead, frame by frame.
class WolfController {
public:
    enum class WolfStates { Idle = 1, Run = 2, JumpStart = 4, JumpFly = 8, JumpEnd = 16 };

    WolfController(SkeletonRenderer* wolf, float groundLevel, float jumpLevel, Curve startJump, Curve endJump);

    /// Runs on the wolf itself, so that stopping the game does not stop the wolf.
    void StartBehaviour();
    void Stop();

    bool RunState() const { return CurrentState == WolfStates::Run; }
    void SetRunState();
    bool IdleState() const { return CurrentState == WolfStates::Idle; }
    void SetIdleState();
    bool JumpState() const;
    /// Refused while it jumps.
    void SetJumpState();

    WolfRunGameStep* Step = nullptr;
    WolfStates CurrentState = WolfStates::Idle;
    float Speed = 7;

private:
    static constexpr float FlyTime = 0.3f;
    static constexpr float FlySpeedCoefficient = 1.3f;
    static constexpr float HoldPoseAfter = 0.37f;

    Routine Behaviour();
    void Advance(float dt);
    bool IsOverObstacle();
    void ShowShadow(bool visible) const;
    void SetTrackSpeed(float scale) const;

    SkeletonRenderer* _wolf;
    scenario::ShadowAttachmen* _shadowAttachment;
    float _groundLevel;
    float _jumpLevel;
    Curve _startJump;
    Curve _endJump;
    RoutineHandle _behavior;
    bool _isBehaving = false;
    float _stateTime = 0;
};

/// The wolf runs through the wood and stops before each log; a tap anywhere makes it leap.
class WolfRunGame : public SteppedMiniGame<WolfRunGameData, WolfRunGameStep*> {
private:
    static constexpr float GroundLevel = -4;
    static constexpr float JumpLevel = -2.5f;
    static constexpr float ObstacleAhead = 20;
    static constexpr float StopDistance = 2;

    void CheckFields() const override;
    void OnInitialize() override;
    void OnStartScenario() override;
    void GameOver() override;
    void InitializeStep() override;
    void ToNextStep() override { AdvanceSteps(); }
    void OnFrame() override;
    void OnLateFrame() override;

    void OnFingerDown(const FingerHit& hit);
    void WolfSad() const;
    void FingerHint() const;
    /// Switches on the scenery under the game.
    void EnableScenery() const;

    Curve _jumpStart;
    Curve _jumpEnd;
    std::unique_ptr<WolfController> _wolfController;
    bool _isOver = false;

    FIELDS(SteppedMiniGame, _jumpStart, _jumpEnd)
};

/// Drifts to the right by a share of a unit each frame, and comes round again half a screen beyond the edges.
class BackgroundObject : public Component {
public:
    float BoundsExtends = 1.5f;
    float Speed = 0;
    Camera* ViewCamera = nullptr;

private:
    void OnCreate() override;
    void OnFrame() override;

    FIELDS(Component, BoundsExtends, Speed, ViewCamera)
};

/// Keeps only that share of each frame's movement of its parent.
class ObjectParallax : public Component {
public:
    float Coefficient = 0;

private:
    void OnEnable() override;
    void OnFrame() override;

    Vec3 _lastPosition{0};

    FIELDS(Component, Coefficient)
};

} // namespace content::wolf
