/*
 * Lets a wolf run from obstacle to obstacle, stand before each and leap at a tap. WolfController
 * is a state machine advanced once a frame in a routine on the wolf; WolfRunGame decides when it
 * stands and when a leap starts, while the landing returns it to Run by itself. The game owns the
 * controller and lends it the current step, whose collider bounds help decide how long the wolf
 * stays up. OnInitialize builds the controller, so it has to come before OnStartScenario. Passing
 * the last obstacle leads through ToNextStep to Win.
 */
#pragma once

#include "content/cast/wolf.h"
#include "content/forest/wolf/audio_names.h"
#include "engine/collision/collider.h"
#include "engine/collision/collision.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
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

    Collider* ObstacleCollider()
    {
        if (!_obstacleCollider)
            _obstacleCollider = Obstacle->Attached<Collider>();
        if (!_obstacleCollider)
            throw std::invalid_argument("an obstacle of the wolf's run needs a 2D collider");
        return _obstacleCollider;
    }

    // Asked of the collider on each call, so it follows the obstacle when InitializeStep moves it;
    // throws when the obstacle has no collider.
    Rect Bounds() { return ObstacleCollider()->Bounds(); }
    /// Where a ray from the point towards the obstacle meets something; the origin when nothing.
    Vec3 GetClosedPoint(Vec3 point)
    {
        // The vector to the obstacle's position serves as the direction, and the depth of the hit
        // is dropped.
        const Hit hit = Collision::Cast2D(Vec2(point), Vec2(Obstacle->Position() - point));
        return hit ? Vec3(Vec2(hit.Point), 0) : Vec3(0);
    }

    RECORD_FIELDS(Required(Obstacle))

private:
    // Filled by ObstacleCollider on first use; changing Obstacle afterwards would leave the old
    // collider here.
    Collider* _obstacleCollider = nullptr;
};

/// The running wolf: it runs, stands, and leaps over the obstacle ahead, frame by frame.
class WolfController {
public:
    // One bit each, so that JumpState can test three states with one mask. Idle is left by a tap,
    // Run by a tap or a near obstacle; the three jump states follow one another and end in Run.
    enum class WolfStates { Idle = 1, Run = 2, JumpStart = 4, JumpFly = 8, JumpEnd = 16 };

    // The wolf must not be null, as its node is asked for the shadow at once; the shadow itself
    // may be missing.
    WolfController(SkeletonRenderer* wolf, float groundLevel, float jumpLevel, Curve startJump, Curve endJump)
        : _wolf(wolf), _shadowAttachment(wolf->GetNode()->Attached<scenario::ShadowAttachmen>()),
          _groundLevel(groundLevel), _jumpLevel(jumpLevel), _startJump(std::move(startJump)),
          _endJump(std::move(endJump))
    {
    }

    /// Runs on the wolf itself, so that stopping the game does not stop the wolf.
    void StartBehaviour()
    {
        _isBehaving = true;
        _wolf->StartRoutine(Behaviour());
    }

    void Stop()
    {
        if (!std::exchange(_isBehaving, false))
            return;
        StopRoutines(_wolf);
        SetIdleState();
    }

    bool RunState() const { return CurrentState == WolfStates::Run; }
    void SetRunState()
    {
        _stateTime = 0;
        CurrentState = WolfStates::Run;
        LoopAnimation(_wolf, AnimationWolf::Run);
    }

    bool IdleState() const { return CurrentState == WolfStates::Idle; }
    void SetIdleState()
    {
        _stateTime = 0;
        CurrentState = WolfStates::Idle;
        SetTrackSpeed(1);
        LoopAnimation(_wolf, AnimationWolf::Idle);
    }

    bool JumpState() const
    {
        constexpr int jumps = int(WolfStates::JumpStart) | int(WolfStates::JumpFly) | int(WolfStates::JumpEnd);
        return (int(CurrentState) & ~jumps) == 0;
    }

    /// Refused while it jumps.
    void SetJumpState()
    {
        if (JumpState())
            return;
        _stateTime = 0;
        CurrentState = WolfStates::JumpStart;
        PlayAnimationOnce(_wolf, AnimationWolf::Jump);
    }

    // Lent by the game, not owned. Null means no obstacle, and a leap then comes down after
    // FlyTime alone.
    WolfRunGameStep* Step = nullptr;
    WolfStates CurrentState = WolfStates::Idle;
    // In the air this is multiplied by FlySpeedCoefficient: 7 * 1.3 = 9.1.
    float Speed = 7;

private:
    /// Between `from` and `to` as far as the curve has come at `t`.
    static float Eased(float from, float to, float t, const Curve& curve)
    {
        const float share = curve.Evaluate(t);
        return share >= 1 ? to : from + (to - from) * share;
    }

    // Counted from the take-off, not from the start of JumpFly. If the curve reaches 1 at its end,
    // the rise takes 0.2, which leaves about 0.1 of flight at the least.
    static constexpr float FlyTime = 0.3f;
    static constexpr float FlySpeedCoefficient = 1.3f;
    // In a flight longer than this the animation is frozen while the wolf stays up; it goes on
    // once the wolf is less than 0.2 above the ground.
    static constexpr float HoldPoseAfter = 0.37f;

    Routine Behaviour()
    {
        while (_isBehaving) {
            Advance(Time::Delta());
            co_await NextFrame();
        }
    }

    void Advance(float dt)
    {
        Node* wolf = _wolf->GetNode();
        Vec3 at = wolf->Position();
        _stateTime += dt;
        switch (CurrentState) {
        case WolfStates::Idle: ShowShadow(true); break;
        case WolfStates::Run:
            at.x += Speed * dt;
            ShowShadow(true);
            break;
        case WolfStates::JumpStart:
            ShowShadow(true);
            at.x += Speed * FlySpeedCoefficient * dt;
            at.y = Eased(_groundLevel, _jumpLevel, Clamp01(_stateTime * 5), _startJump);
            at.z = 0;
            if (at.y >= _jumpLevel)
                CurrentState = WolfStates::JumpFly;
            break;
        case WolfStates::JumpFly:
            ShowShadow(false);
            at.x += Speed * FlySpeedCoefficient * dt;
            if (Step)
                at.y += dt * (Step->Obstacle->Position().x - at.x > 0 ? 1.0f : -1.0f);
            if (_stateTime >= HoldPoseAfter)
                SetTrackSpeed(0);
            wolf->SetPosition(at);
            // Both have to hold: time alone could bring the wolf down on a wide obstacle, and the
            // bounds alone would end a leap far from any obstacle at once.
            if (_stateTime >= FlyTime && !IsOverObstacle()) {
                _stateTime = 0;
                CurrentState = WolfStates::JumpEnd;
            }
            return;
        case WolfStates::JumpEnd:
            ShowShadow(true);
            at.x += Speed * FlySpeedCoefficient * dt;
            at.y = Eased(at.y, _groundLevel, Clamp01(_stateTime * 5), _endJump);
            at.z = 0;
            // Comes before the landing below, because SetRunState does not restore the speed
            // itself.
            if (at.y - _groundLevel < 0.2f)
                SetTrackSpeed(1);
            if (at.y <= _groundLevel) {
                wolf->SetPosition(at);
                _stateTime = 0;
                SetRunState();
                return;
            }
            break;
        }
        wolf->SetPosition(at);
    }

    bool IsOverObstacle()
    {
        if (!Step)
            return false;
        const Rect bounds = Step->Bounds();
        const float x = _wolf->GetNode()->Position().x;
        return x > bounds.Min.x - 3 && x - 2 < bounds.Max.x + 1;
    }

    void ShowShadow(bool visible) const
    {
        // This is called on every frame, so the shadow is touched only when its visibility
        // changes.
        if (_shadowAttachment && _shadowAttachment->IsVisible() != visible)
            _shadowAttachment->SetVisible(visible);
    }

    void SetTrackSpeed(float scale) const
    {
        if (Playback* playback = _wolf->Current(0))
            playback->TimeScale = scale;
    }

    SkeletonRenderer* _wolf;
    scenario::ShadowAttachmen* _shadowAttachment;
    float _groundLevel;
    float _jumpLevel;
    Curve _startJump;
    Curve _endJump;
    bool _isBehaving = false;
    // Time since the take-off, the start of the descent, or the last change to Run or Idle; the
    // change from JumpStart to JumpFly lets it run on.
    float _stateTime = 0;
};

/// The wolf runs through the wood and stops before each log; a tap anywhere makes it leap.
class WolfRunGame : public SteppedMiniGame<WolfRunGameData, WolfRunGameStep*> {
private:
    static constexpr float GroundLevel = -4;
    static constexpr float JumpLevel = -2.5f;
    // Measured from the wolf: with the wolf at x = 5 the obstacle is put at 25, less than 3
    // seconds away at speed 7.
    static constexpr float ObstacleAhead = 20;
    static constexpr float StopDistance = 2;

    void CheckFields() const override
    {
        if (Steps.empty())
            throw std::invalid_argument("the wolf's run needs an obstacle");
    }

    void OnInitialize() override
    {
        if (!Data.Wolf)
            throw std::invalid_argument("the run game needs its wolf");
        InitializeSteps();
        // Comes after the null check, since the constructor uses the wolf, and before the finger
        // handler is added, since that uses the controller.
        _wolfController = std::make_unique<WolfController>(Data.Wolf, GroundLevel, JumpLevel, _jumpStart, _jumpEnd);
        BaseInput.OnFingerDown.Add(this, &WolfRunGame::OnFingerDown);
        // The line said at each log is the task, which the hints say again to a child who waits there.
        CurrentTaskSound = ClipOf(AudioNames::MOM_10);
        NameHint("Sad", [this] { WolfSad(); });
        // A tap leaps: the finger that showed the log goes, or it would stay behind at the log as the wolf runs on.
        TimeHelpInvoker.OnReset.Add(this, [this] { HideFinger(); });
    }

    void OnStartScenario() override
    {
        InitializeStep();
        _wolfController->StartBehaviour();
        _wolfController->SetRunState();
    }

    /// The last obstacle passed: the game is over when the praise is, and the wolf runs on out of the picture.
    void Win()
    {
        PlayActionSound(ActionSound::RightAction2, true);
        // The length of the praise comes in together with the action that ends the game: with 3,
        // the game ends at 3 and the wolf stops at 3.5.
        End({.Confetti = false, .LastPart = [this](float praise, Action over) {
                 After(praise, std::move(over));
                 WolfController* wolf = _wolfController.get();
                 Delay(this, praise + 0.5f, [wolf] { wolf->Stop(); });
             }});
    }

    void InitializeStep() override
    {
        WolfRunGameStep* step = CurrentStep();
        _wolfController->Step = step;
        step->Obstacle->SetPosition({Data.Wolf->GetNode()->Position().x + ObstacleAhead, GroundLevel, 0});
    }

    void ToNextStep() override
    {
        AdvanceSteps([this] { Win(); });
    }
    void OnFrame() override
    {
        if (HasEnded())
            return;
        SteppedMiniGame::OnFrame();
        WolfRunGameStep* step = CurrentStep();
        if (!step || HasEnded())
            return;
        const Vec3 wolf = Data.Wolf->GetNode()->Position();
        if (_wolfController->RunState()) {
            const Vec3 closest = step->GetClosedPoint(wolf);
            if (glm::distance(Vec2(wolf), Vec2(closest)) < StopDistance) {
                PlayTaskSound(true);
                _wolfController->SetIdleState();
            }
        }
        // Compares positions, not bounds, so the step can change while the wolf is still in the
        // air.
        if (step->Obstacle->Position().x < wolf.x)
            ToNextStep();
    }

    void OnLateFrame() override
    {
        // The camera stands still once the game has ended, which is what lets the wolf leave the
        // picture.
        if (HasEnded())
            return;
        Node* camera = CommonData->Camera->GetNode();
        Vec3 at = camera->Position();
        at.x = Data.Wolf->GetNode()->Position().x;
        camera->SetPosition(at);
    }

    void OnFingerDown(const FingerHit& hit)
    {
        // The hints start again on each touch, even on one in mid-leap that SetJumpState refuses.
        TimeHelpInvoker.Reset();
        _wolfController->SetJumpState();
    }

    void WolfSad() const { LoopAnimation(Data.Wolf, AnimationWolf::Sad); }

    void FingerHelp() override
    {
        if (const WolfRunGameStep* step = CurrentStep())
            ShowFingerAtPoint(step->Obstacle->Position(), true);
    }

    Curve _jumpStart;
    Curve _jumpEnd;
    std::unique_ptr<WolfController> _wolfController;

    FIELDS(SteppedMiniGame, _jumpStart, _jumpEnd)
};

REGISTER_TYPE(WolfRunGame);

} // namespace content::wolf
