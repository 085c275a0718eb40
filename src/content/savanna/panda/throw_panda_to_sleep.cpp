/*
 * Runs a slingshot game over a queue of pandas: one sits on a palm, the finger bends the palm, and
 * letting go sends the panda toward a pillow. The touch handlers feed _pull, which holds the
 * flight; UpdatePull redraws the line and leaves the landing time in _jumpTime, and OnFingerUp
 * reads both to choose the landing. ThrowPandaToTarget moves panda and camera together, a landing
 * method plays the ending, and ToNextStep seats the next panda. These phases share
 * BaseInput.IsLock: until the game is won, a phase that locks it relies on a later callback or
 * routine to open it again.
 */
#include "content/savanna/panda/throw_panda_to_sleep.h"

#include "engine/core/random.h"
#include "scenario/companion/slot_setters.h"

namespace content::panda {

REGISTER_TYPE(ThrowingPalm);
REGISTER_TYPE(ThrowPandaToSleep);

void ThrownPanda::Initialize()
{
    // ResetPanda turns the collider off, and a waiting panda needs it to be found by a tap.
    _collider->SetEnabled(true);
    Node* node = Transform();
    node->SetLocalScale(_startPoint->LocalScale());
    node->SetPosition(_startPoint->Position());
    node->SetRotation(Quat(1, 0, 0, 0));
    _panda->SetSkeletonScaleX(-1);
    _panda->SetSortingOrder(_startSortingOrder);
    // A random start of up to one second keeps the waiting pandas from moving in step. The looped
    // idle queued below takes over when this first play runs out.
    _panda->Play(_waitingAnimationIdle).TrackTime = Random::Range(0.0f, MostIdleOffset);
    _panda->ResetToSetupPose();
    if (auto* shadow = node->Attached<scenario::ShadowAttachmen>())
        shadow->SetSlot();
    _panda->Queue(_waitingAnimationIdle, {.Loop = true});
}

void ThrownPanda::Tap()
{
    // Repeated taps would otherwise start the animation again from its first frame.
    if (_panda->CurrentAnimation() == _waitingAnimationTap)
        return;
    _panda->Play(_waitingAnimationTap);
    _panda->Queue(_waitingAnimationIdle, {.Loop = true});
}

void ThrownPanda::ResetPanda()
{
    _collider->SetEnabled(false);
    Transform()->SetLocalPosition(PutAway);
    _panda->PlayLooped("Idle");
}

void ThrowingPalm::OnCreate()
{
    // The length of the shooting clip replaces the field's own value; without such a clip the
    // field, 0.5 by default, stays in force.
    if (const std::optional<float> shot = Animation()->ClipLength(ThrowTrigger()))
        _releaseDuration = *shot;
}

void ThrowingPalm::Release(Action onComplete)
{
    Shoot();
    Delay(this, _releaseDuration, [onComplete = std::move(onComplete)] {
        if (onComplete)
            onComplete();
    });
}

void ThrowPandaToSleep::OnInitialize()
{
    // The reference for flight times: a throw over exactly this distance takes
    // _normalJumpDuration, and others are scaled from it.
    _normalJumpDistance = glm::distance(_palm->AnimalPoint()->Position(), _pillow->Position());
}

void ThrowPandaToSleep::OnStartScenario()
{
    ListenTo(&ThrowPandaToSleep::OnFingerDown, &ThrowPandaToSleep::OnDrag, &ThrowPandaToSleep::OnFingerUp);
    // The handlers are already listening, so this lock is what holds touches back until Intro
    // opens it.
    BaseInput.IsLock = true;
    _camera = CommonData->Camera;
    _cameraTransform = _camera->GetNode();
    // Keeps size times aspect constant, so the same width is seen in every window shape. With size
    // 5 and usual aspect 2.164, a window of aspect 1.6 gets 5 * 2.164 / 1.6, about 6.76.
    _throwingViewSize = _gameCameraSize * _defaultCameraAspect / CameraAspect();
    // Must come before InitializeStep: it puts every panda at its waiting place, and would take
    // the first one off the palm again.
    InitializeSteps();
    const Vec3 pillow = _pillow->Position();
    // These bounds go to std::clamp, which needs the lower one no greater than the upper, so
    // _landingPillowOffset.x must not be negative.
    _minPillowLandingX = pillow.x - _landingPillowOffset.x;
    _maxPillowLandingX = pillow.x + _landingPillowOffset.x;
    _correctLandingHeight = pillow.y - _landingPillowOffset.y;
    _incorrectLandingHeight = pillow.y - _badLandingHeightOffset;
    InitializeStep();
    StartRoutine(Intro());
}

void ThrowPandaToSleep::InitializeSteps()
{
    SteppedMiniGame::InitializeSteps();
    for (ThrownPanda* panda : GameSteps)
        panda->Initialize();
}

float ThrowPandaToSleep::CameraAspect() const
{
    const Vec2 view = _camera->ViewSize();
    // A view without height gives the usual aspect, which avoids a division by zero and leaves the
    // throwing view at _gameCameraSize.
    return view.y > 0 ? view.x / view.y : _defaultCameraAspect;
}

Routine ThrowPandaToSleep::Intro()
{
    co_await Seconds(1);
    RoutineHandle line = StartRoutine(Saying(AudioNames::MOM_24));
    co_await TweenMove(_cameraTransform, Vec2(_introCameraTarget->Position()), IntroMoveSeconds).SetEase(Ease::Linear);
    // The line was started beside the camera move; this waits for whatever is left of it, so the
    // cut never falls in the middle of speech.
    co_await line;
    Renderer* cover = Data.FadeScreen;
    if (cover) {
        cover->GetNode()->SetPosition(Vec2(_cameraTransform->Position()));
        co_await TweenFade(cover, 1, CoverSeconds).SetEase(Ease::Linear);
    }
    BaseInput.IsLock = true;
    CurrentTaskSound = ClipOf(AudioNames::MOM_25);
    _cameraTransform->SetPosition(_gameCameraPosition);
    _camera->SetSize(_throwingViewSize);
    if (cover) {
        // The camera has just jumped to the game view, so the cover has to follow it before
        // fading, or the cut would show.
        cover->GetNode()->SetPosition(Vec2(_cameraTransform->Position()));
        co_await TweenFade(cover, 0, CoverSeconds).SetEase(Ease::Linear);
    }
    co_await Saying(AudioNames::MOM_25);
    BaseInput.IsLock = false;
    TimeHelpInvoker.Reset();
}

void ThrowPandaToSleep::InitializeStep()
{
    // Opening the lock is left to the caller: Intro does it after the task is spoken, ToNextStep
    // once the camera is back.
    BaseInput.IsLock = true;
    ThrownPanda* panda = CurrentStep();
    panda->Panda()->PlayLooped("Idle");
    Node* node = panda->Transform();
    // The local pose is cleared after the change of parent, so the panda sits exactly on the
    // animal point and drops the scale of its waiting place.
    node->SetParent(_palm->AnimalPoint(), Keep::WorldPose);
    node->SetLocalPosition(Vec3(0));
    node->SetLocalRotation(Quat(1, 0, 0, 0));
    node->SetLocalScale(1);
    SetThrowZone(Vec2(node->Position()));
}

void ThrowPandaToSleep::SetThrowZone(Vec2 launch)
{
    _pull.SetZone(Vec2(_startPillowPosition->Position()), Vec2(_endPillowPosition->Position()), launch);
}

void ThrowPandaToSleep::OnFrame()
{
    if (!ReadTouches())
        return;
    if (_pull.IsPulling()) {
        // The bend follows the finger; so does the line, also while the finger rests after a pull.
        const float before = _palm->Incline();
        _palm->SetIncline(_pull.BendFor(_palm->GetNode()->Position().x, PullSide));
        if (_palm->Incline() != before)
            UpdatePull();
    }
    // Waiting time counts toward help only while the child could act and is not already pulling.
    if (!BaseInput.IsLock && !_pull.IsPulling())
        TimeHelpInvoker.Update();
}

void ThrowPandaToSleep::OnFingerDown(const FingerHit& hit)
{
    if (BaseInput.IsLock || _pull.IsPulling() || GameSteps.empty())
        return;
    TimeHelpInvoker.Reset();
    if (_pull.Press(hit.Point(), CurrentStep()->CenterPosition(), _palm->GetNode()))
        return;
    if (const Node* tapped = hit.Hit2D.GetNode()) {
        for (ThrownPanda* panda : GameSteps) {
            // The panda on the palm is left out, since touching it is meant to start a pull. A tap
            // on a waiting panda still goes on to MisTap below, as the break leaves only the loop.
            if (panda != CurrentStep() && panda->Transform() == tapped) {
                panda->Tap();
                break;
            }
        }
    }
    MisTap();
}

void ThrowPandaToSleep::OnDrag(const FingerHit& hit)
{
    TimeHelpInvoker.Reset();
    if (!_pull.IsPulling())
        return;
    _pull.Drag(hit.Point());
    ResetHelpers();
    UpdatePull();
}

void ThrowPandaToSleep::UpdatePull()
{
    // The panda rides on the bending palm, so its launch point moves with each change of bend and
    // the zone is set anew before the flight is judged.
    SetThrowZone(Vec2(CurrentStep()->Transform()->Position()));
    _pull.Follow(
        _palm->Incline(), PullSide, Vec2(_palm->AnimalPoint()->Position()),
        [this] {
            ResetPalm();
            MisTap();
        },
        [this] { DrawTrajectory(); });
}

void ThrowPandaToSleep::DrawTrajectory()
{
    // A good throw is one from a bend within the scene's window.
    const std::optional<float> final = _pull.Flight().FinalTime();
    const float incline = _palm->Incline();
    // GetJumpingOfPosition reads this time when the finger lifts. A flight with no final time
    // stores 0 and can't count as good; both incline limits are exclusive, so a bend equal to
    // either one is a poor throw.
    _jumpTime = final.value_or(0);
    // Drawn again in every frame of a pull.
    _pull.Draw(_jumpTime, final && incline > _minValidIncline && incline < _maxValidIncline);
}

void ThrowPandaToSleep::OnFingerUp(const FingerHit&)
{
    if (BaseInput.IsLock || !_pull.IsPulling())
        return;
    TimeHelpInvoker.Reset();
    ResetHelpers();
    if (!_pull.CanThrow(_palm->Incline())) {
        ResetThrowing();
        ResetPalm();
        MisTap();
        return;
    }
    // The verdict and the landing point are taken from the pull before ResetThrowing stops it.
    const bool isGood = _pull.IsGood();
    const Vec3 landing = GetJumpingOfPosition();
    ResetThrowing();
    // Nothing more is taken until the next panda sits on the palm: the one in the air has had its throw.
    BaseInput.IsLock = true;
    _palm->Release();
    ThrownPanda* panda = _thrownPanda = CurrentStep();
    const auto nextTurn = [this] { After(NextTurnAfter, [this] { ToNextStep(); }); };
    // The last panda ignores the verdict and aims at the pillow itself, so the game can always be
    // finished.
    if (GameSteps.size() == 1) {
        ThrowPandaToTarget(
            panda, _pillow->Position(),
            [this, panda] {
                // The last panda on its pillow: confetti and the praise, and the game is over a moment later.
                End({.LastPart = [this, panda](float, Action over) {
                    PlayShortParticlesAtPoint(panda->CenterPosition());
                    PlayActionSound(ActionSound::RightAction);
                    After(NextTurnAfter, [this, over = std::move(over)] { Win(over); });
                }});
            },
            true);
    } else if (isGood) {
        ThrowPandaToTarget(
            panda, landing,
            [this, panda, nextTurn] {
                nextTurn();
                Praise(panda);
            },
            true);
    } else {
        ThrowPandaToTarget(
            panda, landing,
            [this, nextTurn] {
                MisTap();
                nextTurn();
            },
            false);
    }
}

void ThrowPandaToSleep::Praise(ThrownPanda* panda)
{
    PlayPraise();
    PlayShortParticlesAtPoint(panda->CenterPosition());
    PlayActionSound(ActionSound::RightAction);
}

Vec3 ThrowPandaToSleep::GetJumpingOfPosition() const
{
    const Vec2 at = _pull.Flight().PositionAt(_jumpTime);
    // Only x comes from the flight. ThrowPandaToTarget sets its own landing height and doesn't
    // read the y given here.
    return {at.x, _pillow->Position().y, 0};
}

void ThrowPandaToSleep::ThrowPandaToTarget(ThrownPanda* panda, Vec3 target, Action onComplete, bool isTargetReached)
{
    // A good throw is drawn in to the pillow's edges: with bounds 8 and 10, a flight ending at
    // 10.7 lands at 10. A poor one keeps its own x.
    const float x = isTargetReached ? std::clamp(target.x, _minPillowLandingX, _maxPillowLandingX) : target.x;
    const float height = isTargetReached ? _correctLandingHeight : _incorrectLandingHeight;
    // The share of the flight left when the landing animation begins. For a flight of 1.8 seconds,
    // 0.06 starts it at 1.692 and 0.1 at 1.62; onComplete still waits for the whole sequence.
    const float lead = isTargetReached ? _goodLandingDurationPercent : _badLandingDurationPercent;
    const Vec3 end{x, height, target.z};
    Node* node = panda->Transform();
    // Taken off the palm first, so the palm springing forward doesn't carry the panda along during
    // its jump.
    node->SetParent(_pandasContainer, Keep::WorldPose);
    // Longer throws take proportionally longer: 12 units against a normal 10, at 1.5 seconds,
    // gives 1.8.
    const float seconds = _normalJumpDuration * glm::distance(node->Position(), end) / _normalJumpDistance;
    panda->Panda()->PlayLooped("Flying");
    Camera* camera = _camera;
    Sequence(this)
        .Join(TweenMove(_cameraTransform, Vec3(x, _throwingCameraPosition.y, _throwingCameraPosition.z), seconds)
                  .SetEase(Ease::OutSine))
        .Join(TweenValue(
                  this, [camera] { return camera->Size(); }, [camera](float size) { camera->SetSize(size); },
                  _throwingCameraSize, seconds)
                  .SetEase(Ease::OutSine))
        .Join(TweenRotate(node, 0.0f, seconds).SetEase(Ease::OutSine))
        .Join(TweenJump(node, end, seconds, {.Power = JumpPower}))
        .InsertCall(seconds * (1 - lead),
                    [this, panda, isTargetReached] {
                        if (isTargetReached)
                            GoodLanding(panda);
                        else
                            BadLanding(panda);
                    })
        .OnComplete(std::move(onComplete));
}

void ThrowPandaToSleep::GoodLanding(ThrownPanda* panda)
{
    SkeletonRenderer* skeleton = panda->Panda();
    skeleton->Play("Good_Landing");
    skeleton->Queue("After_Good_Landing", {.Loop = true});
    Node* node = panda->Transform();
    // As a child of the pillow the panda bounces with it; it goes back to the container before it
    // walks away.
    node->SetParent(_pillow, Keep::WorldPose);
    PunchPosition(_pillow, Vec3(_pillowPunchPower, 0), _pillowPunchDuration,
                  {.Vibrato = _pillowPunchVibrato, .Elasticity = 1})
        .OnComplete([this, panda, node] {
            node->SetParent(_pandasContainer, Keep::WorldPose);
            StartRoutine(WalkAway(panda, 1));
        });
}

void ThrowPandaToSleep::BadLanding(ThrownPanda* panda)
{
    // The lambda captures nothing on purpose: parameters are copied into the coroutine's frame,
    // while captures would die with the temporary lambda at its first suspension.
    StartRoutine([](ThrowPandaToSleep* game, ThrownPanda* panda) -> Routine {
        SkeletonRenderer* skeleton = panda->Panda();
        const Vec2 from(panda->Transform()->Position());
        // Using the distance as the speed makes the roll last one second at any length, such as 3
        // units at 3 per second.
        const float rollSpeed = game->_rollDistance;
        co_await game->Walking(skeleton, from + Vec2(game->_rollDistance, 0), "Padaet", "After_Bad_Landing", rollSpeed,
                               rollSpeed);
        skeleton->PlayLooped("After_Bad_Landing");
        co_await game->WalkAway(panda, 1);
    }(this, panda));
}

Routine ThrowPandaToSleep::WalkAway(ThrownPanda* panda, float afterSeconds)
{
    co_await Seconds(afterSeconds);
    SkeletonRenderer* skeleton = panda->Panda();
    // Keeping the panda's own height makes the walk level, whether it starts from the pillow or
    // from the grass.
    const Vec2 to{_runAwayPoint->Position().x, panda->Transform()->Position().y};
    co_await Walking(skeleton, to, "Walk", "Idle", _currentWalkSpeed, _normalWalkingSpeed);
    panda->ResetPanda();
}

void ThrowPandaToSleep::ToNextStep()
{
    ResetHelpers();
    // The thrown panda leaves the queue before InitializeStep, which seats the current step. Its
    // walk away runs on by itself, through its own pointer.
    if (!GameSteps.empty())
        GameSteps.pop_front();
    const float seconds = glm::distance(_cameraTransform->Position(), _gameCameraPosition) / _cameraSpeed;
    InitializeStep();
    Camera* camera = _camera;
    Sequence(this)
        .Join(TweenMove(_cameraTransform, _gameCameraPosition, seconds).SetEase(Ease::Linear))
        .Join(TweenValue(
                  this, [camera] { return camera->Size(); }, [camera](float size) { camera->SetSize(size); },
                  _throwingViewSize, seconds)
                  .SetEase(Ease::Linear))
        .OnComplete([this] {
            // Cleared together with the lock, because PulseHelp reads it to tell whether a turn is
            // still changing.
            _thrownPanda = nullptr;
            BaseInput.IsLock = false;
            TimeHelpInvoker.Reset();
        });
}

void ThrowPandaToSleep::ResetPalm()
{
    BaseInput.IsLock = true;
    _palm->ResetPalm([this] {
        // The palm may come to rest after the game has ended, and input must then stay closed.
        if (!HasEnded())
            BaseInput.IsLock = false;
    });
}

void ThrowPandaToSleep::ResetThrowing()
{
    _pull.Stop();
}

void ThrowPandaToSleep::ResetHelpers()
{
    TimeHelpInvoker.Reset();
    // Every frame of a pull comes here: the finger is sent away only once.
    if (std::exchange(_isFingerShown, false))
        HideFinger();
    MisTapHelpInvoker.Reset();
}

void ThrowPandaToSleep::PulseHelp()
{
    if (_pull.IsPulling())
        return;
    BaseInput.IsLock = true;
    for (Node* node : {_palm->GetNode(), _palm->AnimalPoint()})
        PunchScale(node, node->LocalScale() * PulseValue, PulseSeconds, {.Vibrato = 4, .Elasticity = 1});
    After(PulseSeconds, [this] {
        // A pulse can overlap a throw or the change of turn; opening the lock then would let the
        // child pull before the next panda is ready.
        if (!HasEnded() && !_thrownPanda)
            BaseInput.IsLock = false;
    });
}

void ThrowPandaToSleep::FingerHelp()
{
    Finger* finger = HintFinger();
    if (!finger || GameSteps.empty())
        return;
    const Vec2 from(_palm->AnimalPoint()->Position());
    _isFingerShown = true;
    // The hint drags against the flight: for a direction of (0.8, 0.6) and a reach of 3 it is
    // (-2.4, -1.8).
    finger->ShowDrag(from, -FingerReach * _pull.Flight().Direction());
}

void ThrowPandaToSleep::Win(Action over)
{
    ResetHelpers();
    BaseInput.IsLock = true;
    ResetThrowing();
    StopListening();
    // The confetti came NextTurnAfter earlier, so the game is over 1 + 2 = 3 seconds after the
    // last landing.
    After(EndAfter, std::move(over));
}

} // namespace content::panda
