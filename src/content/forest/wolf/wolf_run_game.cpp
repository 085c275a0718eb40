/*
 * Runs a wolf through a wood, halts it before an obstacle and lets a tap send it over. The
 * controller moves the wolf in a routine on the wolf itself; the game's OnFrame reads the
 * resulting position, sets Idle near the obstacle and asks for the next step once the obstacle is
 * behind. Both work on the current step, so InitializeStep has to set it and place the obstacle
 * before the wolf starts moving. GameOver lets go of the camera and stops the wolf after the
 * praise. The background classes drift and damp the scenery in their own frames.
 */
#include "content/forest/wolf/wolf_run_game.h"

#include "engine/collision/collision.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "toolkit/binders.h"

namespace content::wolf {

REGISTER_TYPE(WolfRunGame);
REGISTER_TYPE(BackgroundObject);
REGISTER_TYPE(ObjectParallax);

using enum AudioNames;
using States = WolfController::WolfStates;

namespace {

/// Between `from` and `to` as far as the curve has come at `t`.
float Eased(float from, float to, float t, const Curve& curve)
{
    // At a share of 1 or more the target itself comes back, so the comparisons with the level in
    // Advance hold exactly. From -4 to -2.5 a share of 0.5 gives -3.25.
    const float share = curve.Evaluate(t);
    return share >= 1 ? to : from + (to - from) * share;
}

} // namespace

Collider* WolfRunGameStep::ObstacleCollider()
{
    if (!_obstacleCollider)
        _obstacleCollider = Obstacle->Attached<Collider>();
    if (!_obstacleCollider)
        throw std::invalid_argument("an obstacle of the wolf's run needs a 2D collider");
    return _obstacleCollider;
}

Vec3 WolfRunGameStep::GetClosedPoint(Vec3 point)
{
    const Hit hit = Collision::Cast2D(Vec2(point), Vec2(Obstacle->Position() - point));
    return hit ? Vec3(Vec2(hit.Point), 0) : Vec3(0);
}

WolfController::WolfController(SkeletonRenderer* wolf, float groundLevel, float jumpLevel, Curve startJump,
                               Curve endJump)
    : _wolf(wolf), _shadowAttachment(wolf->GetNode()->Attached<scenario::ShadowAttachmen>()), _groundLevel(groundLevel),
      _jumpLevel(jumpLevel), _startJump(std::move(startJump)), _endJump(std::move(endJump))
{
}

void WolfController::StartBehaviour()
{
    // Set before the routine starts, since its loop tests the flag before the first step.
    _isBehaving = true;
    _behavior = _wolf->StartRoutine(Behaviour());
}

void WolfController::Stop()
{
    if (!std::exchange(_isBehaving, false))
        return;
    StopRoutines(_wolf);
    SetIdleState();
}

void WolfController::SetRunState()
{
    _stateTime = 0;
    CurrentState = States::Run;
    LoopAnimation(_wolf, AnimationWolf::Run);
}

void WolfController::SetIdleState()
{
    _stateTime = 0;
    CurrentState = States::Idle;
    SetTrackSpeed(1);
    LoopAnimation(_wolf, AnimationWolf::Idle);
}

bool WolfController::JumpState() const
{
    // The mask is 4 + 8 + 16 = 28. JumpFly, 8, leaves no bit outside it and gives true; Run, 2,
    // leaves its own bit and gives false.
    constexpr int jumps = int(States::JumpStart) | int(States::JumpFly) | int(States::JumpEnd);
    return (int(CurrentState) & ~jumps) == 0;
}

void WolfController::SetJumpState()
{
    if (JumpState())
        return;
    _stateTime = 0;
    CurrentState = States::JumpStart;
    PlayAnimationOnce(_wolf, AnimationWolf::Jump);
}

Routine WolfController::Behaviour()
{
    while (_isBehaving) {
        Advance(Time::Delta());
        co_await NextFrame();
    }
}

void WolfController::Advance(float dt)
{
    Node* wolf = _wolf->GetNode();
    Vec3 at = wolf->Position();
    _stateTime += dt;
    switch (CurrentState) {
    case States::Idle: ShowShadow(true); break;
    case States::Run:
        at.x += Speed * dt;
        ShowShadow(true);
        break;
    case States::JumpStart:
        ShowShadow(true);
        at.x += Speed * FlySpeedCoefficient * dt;
        // The curve is run through in 0.2 of state time: at 0.1 its argument is 0.5. The state
        // time does not start again on the change to JumpFly.
        at.y = Eased(_groundLevel, _jumpLevel, Clamp01(_stateTime * 5), _startJump);
        at.z = 0;
        if (at.y >= _jumpLevel)
            CurrentState = States::JumpFly;
        break;
    case States::JumpFly:
        ShowShadow(false);
        at.x += Speed * FlySpeedCoefficient * dt;
        // Drifts up until the obstacle's position is passed, then down.
        if (Step)
            at.y += dt * (Step->Obstacle->Position().x - at.x > 0 ? 1.0f : -1.0f);
        if (_stateTime >= HoldPoseAfter)
            SetTrackSpeed(0);
        // Moved before the test below, because IsOverObstacle reads the position from the node.
        wolf->SetPosition(at);
        if (_stateTime >= FlyTime && !IsOverObstacle()) {
            _stateTime = 0;
            CurrentState = States::JumpEnd;
        }
        return;
    case States::JumpEnd:
        ShowShadow(true);
        at.x += Speed * FlySpeedCoefficient * dt;
        // Eases from the present height, not from the one where the descent began, so the fall
        // builds up from frame to frame; at a share of 1 it lands exactly on the ground level.
        at.y = Eased(at.y, _groundLevel, Clamp01(_stateTime * 5), _endJump);
        at.z = 0;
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

bool WolfController::IsOverObstacle()
{
    if (!Step)
        return false;
    const Rect bounds = Step->Bounds();
    const float x = _wolf->GetNode()->Position().x;
    // With bounds from 10 to 12 this holds for x between 7 and 15, a margin of 3 units on either
    // side.
    return x > bounds.Min.x - 3 && x - 2 < bounds.Max.x + 1;
}

void WolfController::ShowShadow(bool visible) const
{
    if (_shadowAttachment && _shadowAttachment->IsVisible() != visible)
        _shadowAttachment->SetVisible(visible);
}

void WolfController::SetTrackSpeed(float scale) const
{
    if (Playback* playback = _wolf->Current(0))
        playback->TimeScale = scale;
}

void WolfRunGame::CheckFields() const
{
    if (Steps.empty())
        throw std::invalid_argument("the wolf's run needs an obstacle");
}

void WolfRunGame::OnInitialize()
{
    if (!Data.Wolf)
        throw std::invalid_argument("the run game needs its wolf");
    InitializeSteps();
    _wolfController = std::make_unique<WolfController>(Data.Wolf, GroundLevel, JumpLevel, _jumpStart, _jumpEnd);
    BaseInput.OnFingerDown.Add(this, &WolfRunGame::OnFingerDown);
    TimeHelpInvoker.ActionRegistration(6, [this] { WolfSad(); });
    TimeHelpInvoker.ActionRegistration(10, [this] { FingerHint(); });
    TimeHelpInvoker.OnReset.Add(this, [this] {
        if (Finger* finger = CommonData->Finger; finger && _wolfController)
            finger->Fading();
    });
}

void WolfRunGame::OnStartScenario()
{
    _isOver = false;
    InitializeStep();
    _wolfController->StartBehaviour();
    _wolfController->SetRunState();
    EnableScenery();
}

void WolfRunGame::InitializeStep()
{
    WolfRunGameStep* step = CurrentStep();
    _wolfController->Step = step;
    step->Obstacle->SetPosition({Data.Wolf->GetNode()->Position().x + ObstacleAhead, GroundLevel, 0});
}

void WolfRunGame::OnFrame()
{
    if (_isOver)
        return;
    SteppedMiniGame::OnFrame();
    WolfRunGameStep* step = CurrentStep();
    if (!step || _isOver)
        return;
    const Vec3 wolf = Data.Wolf->GetNode()->Position();
    if (_wolfController->RunState()) {
        const Vec3 closest = step->GetClosedPoint(wolf);
        if (glm::distance(Vec2(wolf), Vec2(closest)) < StopDistance) {
            // Going to Idle makes RunState false, so the line is said once for each stop.
            Say(MOM_10);
            _wolfController->SetIdleState();
        }
    }
    if (step->Obstacle->Position().x < wolf.x)
        ToNextStep();
}

void WolfRunGame::OnLateFrame()
{
    if (_isOver)
        return;
    Node* camera = CommonData->Camera->GetNode();
    Vec3 at = camera->Position();
    // Only x follows the wolf; the camera keeps its height, so a leap does not move the picture up
    // and down.
    at.x = Data.Wolf->GetNode()->Position().x;
    camera->SetPosition(at);
}

void WolfRunGame::OnFingerDown(const FingerHit&)
{
    TimeHelpInvoker.Reset();
    _wolfController->SetJumpState();
}

void WolfRunGame::WolfSad() const
{
    // Only the animation changes; CurrentState stays as it was, so a tap can still start a leap.
    LoopAnimation(Data.Wolf, AnimationWolf::Sad);
}

void WolfRunGame::FingerHint() const
{
    if (const WolfRunGameStep* step = CurrentStep(); step && CommonData->Finger) {
        Finger* finger = CommonData->Finger;
        finger->InitInPoint(step->Obstacle->Position()).OnComplete([finger] { finger->LoopTapAnimation(); });
    }
}

void WolfRunGame::GameOver()
{
    if (std::exchange(_isOver, true))
        return;
    // Over for good at once: the praise runs on, and no pause or resume wakes the game meanwhile.
    EndPlay();
    // What is pinned to the camera stays behind, and the wolf runs out of the picture.
    for (auto* pin : GetNode()->FindAllBelow<toolkit::ObjectPin>())
        pin->SetEnabled(false);
    PlayActionSound(ActionSound::RightAction2, true);
    const float praise = PlayPraise();
    WolfController* wolf = _wolfController.get();
    // With a praise of 3 the game ends at 3 and the wolf stops at 3.5. The controller is captured
    // as a bare pointer, so it has to live until then.
    Delay(this, praise + 0.5f, [wolf] { wolf->Stop(); });
    Delay(this, praise, [this] { MiniGameBase::GameOver(); });
}

void WolfRunGame::EnableScenery() const
{
    for (Node* child : GetNode()->Children()) {
        // A pin is looked for on the direct child alone, the drifting and parallax objects
        // throughout what lies below it.
        if (auto* pin = child->Attached<toolkit::ObjectPin>())
            pin->SetEnabled(true);
        for (auto* drifting : child->FindAllBelow<BackgroundObject>())
            drifting->SetEnabled(true);
        for (auto* parallax : child->FindAllBelow<ObjectParallax>())
            parallax->SetEnabled(true);
    }
}

void BackgroundObject::OnCreate()
{
    if (!ViewCamera)
        ViewCamera = Camera::Main();
}

void BackgroundObject::OnFrame()
{
    // A share of a unit for each frame of the reference rate, so that it rests while the game is paused.
    Node* node = GetNode();
    Vec3 at = node->Position();
    at.x += Clamp01(Speed) * Time::Delta() / Time::FrameLength;
    const Rect view = ViewCamera->ViewBounds();
    // With a view that starts at 0 and is 20 wide, and BoundsExtends at 1.5, the object wraps
    // between -10 and 30. Both ends are tested because the view can move too and leave an object
    // behind on the left.
    const float right = view.Min.x + BoundsExtends * view.Width();
    const float left = view.Min.x - (BoundsExtends - 1) * view.Width();
    if (at.x > right)
        at.x = left;
    if (at.x < left)
        at.x = right;
    node->SetPosition({at.x, at.y, 0});
}

void ObjectParallax::OnEnable()
{
    // Taken afresh at each enabling, so that a move made while disabled does not count as one big
    // step.
    _lastPosition = GetNode()->Position();
}

void ObjectParallax::OnFrame()
{
    Node* node = GetNode();
    // Keeps only the Coefficient share of what moved the node since the last frame: from 10 to 12
    // with 0.25 gives 10.5. The damped place is the one remembered, so the rest of the move is
    // dropped and not made up later.
    const Vec3 at = _lastPosition + (node->Position() - _lastPosition) * Clamp01(Coefficient);
    node->SetPosition(at);
    _lastPosition = at;
}

} // namespace content::wolf
