/*
 * Runs a game in which a touched helicopter pours water on fires that scroll in one after another.
 * Coroutines hold the order of events: a fire rides in with the land, the land slows to a stop,
 * input opens, and once the fire is out the helicopter flies home and the scrolling resumes. The
 * per-frame update moves the land and lets the water work only while the fire is ready and below
 * the helicopter. Land, clouds and fire all take their pace from one shared scroll speed, so they
 * stay in step as it ramps. The view's bounds must be worked out before the first fire is placed.
 */
#include "content/transport/helicopter/extinguish_fire.h"

#include "engine/audio/audio_source.h"
#include "engine/collision/collider.h"
#include "engine/core/screen.h"

namespace content::helicopter {

REGISTER_TYPE(Fire);
REGISTER_TYPE(HelicopterRescue);
REGISTER_TYPE(CloudParallax);
REGISTER_TYPE(ExtinguishFire);

namespace {

constexpr float StopSeconds = 1;
constexpr float WaterFadeSeconds = 1;
constexpr float LandingSeconds = 3;
constexpr float EngineFadeOutSeconds = 3;
/// Where a fire stops coming in, from the middle of the view, before the land under it slows down.
constexpr float FireStopOffset = 2;

/// Critically damped, as a spring that comes to rest without swinging past: towards the target in about the
/// smoothing time, with the velocity kept from one call to the next.
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime)
{
    // The floor keeps omega finite when the smoothing time is zero, as MoveTo makes it in a frame
    // of no length.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x) with a polynomial: x = 0.2 gives 1 / 1.22108, about 0.819.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vec3 change = current - target;
    const Vec3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    Vec3 result = target + (change + temp) * decay;
    // It never passes the target.
    if (glm::dot(target - current, result - target) > 0) {
        result = target;
        velocity = (result - target) / std::max(deltaTime, 0.0001f);
    }
    return result;
}

} // namespace

void Fire::OnCreate()
{
    // The smoke rates are taken here, before anything scales them, because Extinguish and
    // ResetFire need the full values to work from.
    _defaultBlackSmokeEmission = _blackSmoke->Rate;
    _defaultWhiteSmokeEmission = _whiteSmoke->Rate;
    // The main flames are put in front if the search did not return them, so that the list covers
    // them whichever way it is searched.
    _fireParticles = _fireParticle->GetNode()->FindAllBelow<ParticleSystem>(Inactive::Include);
    if (std::ranges::find(_fireParticles, _fireParticle) == _fireParticles.end())
        _fireParticles.insert(_fireParticles.begin(), _fireParticle);
}

void Fire::CheckFields() const
{
    // Extinguish divides by this duration, so zero must not get through.
    if (_extinguishDuration <= 0)
        throw ContentError("a fire must need some water to go out");
    // IsPointAboveFire compares strictly on both sides, so with no width no point would count as
    // above the fire and water could not put it out.
    if (_extendedSize <= 0)
        throw ContentError("a fire must be some width across");
}

// Starts with a full duration of burning left. The black smoke's rate is not set here: it relies
// on ResetFire or the end of Extinguish having put it back. White smoke plays from the start at
// rate 0, so Extinguish only has to raise the rate.
void Fire::StartFire()
{
    IsExtinguished = false;
    _extinguishProgress = _extinguishDuration;
    _fireParticle->SetTime(0);
    _fireParticle->Play();
    _blackSmoke->SetTime(0);
    _blackSmoke->Play();
    _whiteSmoke->SetTime(0);
    _whiteSmoke->Rate = 0;
    _whiteSmoke->Play();
}

void Fire::ResetFire()
{
    IsExtinguished = false;
    // Each system is stopped and cleared alone, since the list already holds the ones below the
    // main flames.
    for (ParticleSystem* flames : _fireParticles) {
        flames->Stop(ParticleReach::Alone);
        flames->Clear(ParticleReach::Alone);
        flames->SetTime(0);
    }
    SetFireParticlesEmission(1);
    _blackSmoke->Stop();
    _blackSmoke->Clear();
    _blackSmoke->SetTime(0);
    _blackSmoke->Rate = _defaultBlackSmokeEmission;
    _whiteSmoke->Stop();
    _whiteSmoke->Clear();
    _whiteSmoke->SetTime(0);
    _whiteSmoke->Rate = 0;
}

// Flames have no remembered rate: the particle limit times the share becomes the rate, so a system
// limited to 40 gets 20 at a share of 0.5.
void Fire::SetFireParticlesEmission(float share) const
{
    for (ParticleSystem* flames : _fireParticles)
        flames->Rate = static_cast<float>(flames->MaxParticles) * share;
}

// Takes one frame off the time left and sets flames and smoke from the share that remains. With a
// duration of 3, one second of water leaves 2/3: black smoke is at 2/3 of its rate and white at
// 1/3. The time left is not given back when the water misses, so a half-doused fire stays so until
// StartFire.
void Fire::Extinguish()
{
    if (IsExtinguished)
        return;
    _extinguishProgress -= Time::Delta();
    // The last frame can take the time below zero; the clamp keeps the rates from going negative.
    const float left = std::max(_extinguishProgress, 0.0f) / _extinguishDuration;
    SetFireParticlesEmission(left);
    _blackSmoke->Rate = left * _defaultBlackSmokeEmission;
    _whiteSmoke->Rate = (1 - left) * _defaultWhiteSmokeEmission;
    if (_extinguishProgress > 0)
        return;
    IsExtinguished = true;
    _fireParticle->Stop();
    _blackSmoke->Stop();
    _whiteSmoke->Stop();
    // Full rates are put back once the systems have stopped, ready for the next StartFire.
    SetFireParticlesEmission(1);
    _blackSmoke->Rate = _defaultBlackSmokeEmission;
}

void HelicopterRescue::OnCreate()
{
    _collider = GetNode()->Attached<Collider2D>();
    _animator = GetNode()->Attached<SkeletonRenderer>();
    if (!_collider || !_animator)
        throw ContentError("the rescue helicopter is a rig that can be touched");
}

void HelicopterRescue::SetTouchable(bool touchable) const
{
    _collider->SetEnabled(touchable);
}

// The smoothing time is _movingSpeed frames long, so a larger value makes the helicopter follow
// more slowly. At 10, x in SmoothDamp is 2 / 10 = 0.2 whatever the frame's length. From rest the
// first call covers under 2% of the gap (1 - 1.2 * 0.819), and the kept velocity builds up from
// there.
void HelicopterRescue::MoveTo(Vec3 target)
{
    UpdateRotationToDirection(target.x - GetNode()->Position().x);
    GetNode()->SetPosition(
        SmoothDamp(GetNode()->Position(), target, _rotationVelocity, _movingSpeed * Time::Delta(), Time::Delta()));
}

// Closes a share of the remaining angle, about 4 / 60 in a frame at 60 frames a second, so it has
// to be called frame after frame to reach the lean.
void HelicopterRescue::TurnTowards(float angle) const
{
    GetNode()->SetAngle(LerpAngle(GetNode()->Angle(), angle, _rotationSpeed * Time::Delta()));
}

// Only the sign of the speed counts. With a skeleton scale of -1 and a speed of 1 the product is
// negative and the angle heads for -_movingRotation, the same lean that RotateForward gives.
void HelicopterRescue::UpdateRotationToDirection(float speed) const
{
    // Turned to face right, it leans its nose down going right and leans back going left.
    TurnTowards(_animator->SkeletonScale().x * speed > 0 ? _movingRotation : -_movingRotation);
}

void HelicopterRescue::StabilizeRotation() const
{
    TurnTowards(0);
}

void HelicopterRescue::SetRotation(float zRotation, bool useTween, float seconds)
{
    // An earlier turn is ended first, or it would go on writing the angle over the new one.
    _rotationTween.Kill();
    if (useTween)
        _rotationTween = TweenRotate(GetNode(), zRotation, seconds);
    else
        GetNode()->SetAngle(zRotation);
}

// The flag stays up until StopExtinguish, which the game calls when the fire is out. Lifting the
// finger does not lower it.
void HelicopterRescue::StartExtinguish()
{
    _water->Play();
    IsExtinguish = true;
}

void HelicopterRescue::StopExtinguish()
{
    _water->Stop();
    IsExtinguish = false;
}

void HelicopterRescue::PunchScale(float value, float seconds)
{
    // The lock drops a punch asked for while one is running; the tween's OnKill opens it again.
    if (std::exchange(_isScaleLocked, true))
        return;
    engine::PunchScale(GetNode(), Vec3(value), seconds, {.Vibrato = 4}).OnKill([this] { _isScaleLocked = false; });
}

// The component switches itself off on creation, so the camera is handed over when the game
// enables it.
void CloudParallax::OnEnable()
{
    if (Camera* camera = _viewCamera ? _viewCamera : Camera::Main())
        _parallax->SetCameraSettings(camera);
}

void CloudParallax::OnLateFrame()
{
    _parallax->MoveParallax(Vec3(_internalSpeed, 0, 0));
}

// Despite the parameter's name the game passes a distance, already multiplied by the frame time.
void CloudParallax::AdditionalMove(float externalSpeed) const
{
    _parallax->MoveParallax(Vec3(externalSpeed * _externalSpeedDamp, 0, 0));
}

// Turns the scroll speed into the speed at which a fire crosses the view with the closest layer.
// The movement and the check of the resting place both use it, so they agree.
float ExtinguishFire::GroundSpeedFactor() const
{
    return _closestParallaxLayer->ParallaxCoefficient() / std::max(_parallax->Smoothing(), 0.0001f);
}

float ExtinguishFire::FireRestOffset() const
{
    // Slowing down evenly to a stop in a second, the land goes on by half of what it goes in a second at speed.
    return FireStopOffset - 0.5f * StopSeconds * _defaultParallaxSpeed * GroundSpeedFactor();
}

void ExtinguishFire::CheckFields() const
{
    HintedGame::CheckFields();
    if (_targetExtinguishedFires < 1)
        throw ContentError("the helicopter must have a fire to put out");
    // The logic frame is of one shape whatever the window's, so this holds in every window.
    const float halfView = Camera::DefaultSize * Screen::Aspect();
    const float reach = halfView - _helicopterBoundsOffset;
    // With a half view of 9 the reach is 9 - 5.43 = 3.57, and a fire 1.5 wide to each side must
    // rest less than 5.07 from the middle. Equality fails too, because the drag limits and the
    // fire's edges are both exclusive.
    if (reach <= 0)
        throw ContentError("the helicopter has no room to move in");
    if (std::abs(FireRestOffset()) >= reach + _fire->ExtendedSize())
        throw ContentError(fmt::format("a fire comes to rest {:.1f} from the middle, where the helicopter cannot pour "
                                       "water on it: it reaches {:.1f} to either side",
                                       FireRestOffset(), reach));
}

void ExtinguishFire::OnStartScenario()
{
    _isFireReady = false;
    _isHelicopterControlled = false;
    _currentExtinguishedFires = 0;
    _clouds->SetEnabled(true);
    _helicopterEngine->SetVolume(0);
    _helicopterEngine->Play();
    TweenVolume(_helicopterEngine, _engineSoundVolume, 2);
    ListenTo(&ExtinguishFire::OnDown, &ExtinguishFire::OnDrag, &ExtinguishFire::OnUp);
    // Input stays locked until Begin has brought the first fire to rest.
    AllowInput(false);
    _currentParallaxSpeed = _defaultParallaxSpeed;
    _helicopter->GetNode()->SetLocalScale(0.7f);
    _helicopter->GetNode()->SetPosition(_helicopterStartPoint->Position());
    _helicopter->RotateForward(false);
    _helicopter->SetTouchable(true);
    SetPilot();
    // Must come before Begin, whose GenerateFire starts from the position worked out here.
    SetViewSettings();
    StartRoutine(Begin());
}

// Remembers Tumo's parent and scale for ReturnPilot. A second call before that would record the
// pilot point as his own parent.
void ExtinguishFire::SetPilot()
{
    Node* tumo = Data.Tumo->GetNode();
    _tumoDefaultParent = tumo->Parent();
    _defaultTumoScale = tumo->LocalScale();
    tumo->SetParent(_helicopter->PilotPoint());
    tumo->SetLocalScale(1);
    tumo->SetLocalPosition(Vec3(0));
    tumo->SetLocalAngle(0);
}

// Only the parent and scale are put back; his position and angle are left for the next part of the
// story to set.
void ExtinguishFire::ReturnPilot() const
{
    Node* tumo = Data.Tumo->GetNode();
    tumo->SetParent(_tumoDefaultParent);
    tumo->SetLocalScale(_defaultTumoScale);
}

// These are world positions read once, so the camera must already stand at the game. For a view
// from -9 to 9 the helicopter may move between -3.57 and 3.57, and fires appear at 16 and leave at
// -16.
void ExtinguishFire::SetViewSettings()
{
    const Camera* camera = CommonData->Camera;
    _parallax->SetCameraSettings(camera);
    const Rect view = camera->ViewBounds();
    _leftCameraBound = view.Min.x;
    _rightCameraBound = view.Max.x;
    _bottomCameraBound = view.Min.y;
    _leftHelicopterBound = _leftCameraBound + _helicopterBoundsOffset;
    _rightHelicopterBound = _rightCameraBound - _helicopterBoundsOffset;
    _fireGenerationPosition = {_rightCameraBound + _fireSideViewOffset, _bottomCameraBound + _fireBottomOffset};
    _fireHidePosition = {_leftCameraBound - _fireSideViewOffset, _bottomCameraBound + _fireBottomOffset};
    _landingPosition = {_rightCameraBound, _bottomCameraBound - _helicopterBoundsOffset};
}

Routine ExtinguishFire::Begin()
{
    co_await Seconds(1.5f);
    co_await Saying(Data.Tumo, Line(AudioNames::KID_12), AnimationTumo::Idle_Headphones_Talk,
                    NameOf(AnimationTumo::Idle_Headphones));
    CurrentTaskSound = ClipOf(Line(AudioNames::MOM_13));
    PlayTaskSound(true);
    // Takes over from the first instruction as the task line until Land sets its own.
    CurrentTaskSound = ClipOf(Line(AudioNames::MOM_14));
    co_await GenerateFire();
    AllowInput(true);
}

void ExtinguishFire::OnFrame()
{
    HintedGame::OnFrame();
    if (HasEnded())
        return;
    const float distance = _currentParallaxSpeed * Time::Delta();
    _parallax->MoveParallax(Vec3(-distance, 0, 0));
    _clouds->AdditionalMove(-distance);
    // This runs once a frame, which is what Fire::Extinguish counts on when it subtracts the frame
    // time.
    if (_isFireReady && _helicopter->IsExtinguish && _fire->IsPointAboveFire(_helicopter->GetNode()->Position().x))
        Extinguish();
}

void ExtinguishFire::MoveFireInParallax() const
{
    _fire->GetNode()->Translate(Vec2(-Time::Delta() * _currentParallaxSpeed * GroundSpeedFactor(), 0));
}

// Moves left only, and ends at once if the fire is already past the target. It needs the scroll
// speed to be above zero or on its way up, or the wait would not end.
Routine ExtinguishFire::MoveFireOnX(float targetX)
{
    while (_fire->GetNode()->Position().x >= targetX) {
        MoveFireInParallax();
        co_await NextFrame();
    }
}

// Ramps the speed evenly: from 30 to 0 in a second it is 15 halfway. The callback runs after the
// speed is set, so it moves things at the new pace. The last assignment gives the exact target,
// also when seconds is zero and the loop is skipped.
Routine ExtinguishFire::SetParallaxSpeed(float target, float seconds, Action onUpdate)
{
    const float from = _currentParallaxSpeed;
    for (float time = 0; time < seconds;) {
        co_await NextFrame();
        time += Time::Delta();
        _currentParallaxSpeed = from + (target - from) * std::min(time / seconds, 1.0f);
        if (onUpdate)
            onUpdate();
    }
    _currentParallaxSpeed = target;
}

Routine ExtinguishFire::GenerateFire()
{
    _fire->GetNode()->SetPosition(_fireGenerationPosition);
    _fire->StartFire();
    co_await MoveFireOnX(CommonData->Camera->GetNode()->Position().x + FireStopOffset);
    // The fire must keep moving while the land slows, or it would slide over the ground. Only when
    // this is over does the ready flag let water and hints count the fire.
    co_await SetParallaxSpeed(0, StopSeconds, [this] {
        MoveFireInParallax();
        _helicopter->StabilizeRotation();
    });
    ResetHelpers();
    _isFireReady = true;
}

void ExtinguishFire::OnDown(const FingerHit& hit)
{
    if (IsInputLocked)
        return;
    if (!hit.Hit2D || hit.Hit2D.GetNode() != _helicopter->GetNode())
        return MisTap();
    ResetHelpers();
    _isHelicopterControlled = true;
    _helicopter->StartExtinguish();
    // A new touch while the water is still sounding must not restart it from silence.
    if (!_extinguishAudioSource->IsPlaying()) {
        _extinguishAudioSource->SetVolume(0);
        _extinguishAudioSource->Play();
        TweenVolume(_extinguishAudioSource, _extinguishSoundVolume, 1);
    }
    _previousDragPosition = hit.Point();
}

// Adds the finger's move since the last event to where the helicopter is, so taking hold of it off
// centre does not make it jump: at 1, a finger going from 5 to 5.4 asks for 1.4. A target beyond
// the bounds is dropped, yet the finger's position is still stored, so turning back works at once.
void ExtinguishFire::OnDrag(const FingerHit& hit)
{
    if (IsInputLocked || !_isHelicopterControlled || _fire->IsExtinguished)
        return;
    TimeHelpInvoker.Reset();
    const Vec3 helicopter = _helicopter->GetNode()->Position();
    const float targetX = helicopter.x + hit.Point().x - _previousDragPosition.x;
    if (targetX > _leftHelicopterBound && targetX < _rightHelicopterBound)
        _helicopter->MoveTo({targetX, helicopter.y, helicopter.z});
    _previousDragPosition = hit.Point();
}

// Ends the drag only; the water goes on until the fire is out.
void ExtinguishFire::OnUp(const FingerHit&)
{
    if (!IsInputLocked && _isHelicopterControlled)
        _isHelicopterControlled = false;
}

void ExtinguishFire::Extinguish()
{
    _fire->Extinguish();
    if (!_fire->IsExtinguished)
        return;
    AudioSource* water = _extinguishAudioSource;
    TweenVolume(water, 0, WaterFadeSeconds).OnComplete([water] { water->Stop(); });
    AllowInput(false);
    _isHelicopterControlled = false;
    // Lowered before the next routine starts, so that OnFrame does not count the same fire again.
    _isFireReady = false;
    _helicopter->StopExtinguish();
    PlayShortParticlesAtPoint(_fire->GetNode()->Position());
    PlayActionSound(ActionSound::RightAction);
    // With a target of 3, the first two fires lead on to another and the third wins.
    if (++_currentExtinguishedFires < _targetExtinguishedFires)
        StartRoutine(MoveToNextFire());
    else
        Win();
}

// Flies home at constant speed, 7 units taking one second at a speed of 7, and skips the flight
// when within 1 unit. The flag taken by reference lives in this coroutine, which waits until the
// tween has set it.
Routine ExtinguishFire::ReturnHelicopterToDefaultPosition()
{
    Node* helicopter = _helicopter->GetNode();
    const Vec2 home = _helicopterStartPoint->Position();
    const float distance = glm::distance(Vec2(helicopter->Position()), home);
    if (distance > 1) {
        bool home_ = false;
        TweenMove(helicopter, home, distance / _helicopterMovingSpeed)
            .SetEase(Ease::Linear)
            .OnUpdate([this] { _helicopter->UpdateRotationToDirection(-1); })
            .OnComplete([&home_] { home_ = true; });
        co_await Until([&home_] { return home_; });
    }
    _helicopter->RotateForward(true);
}

Routine ExtinguishFire::MoveToNextFire()
{
    co_await ReturnHelicopterToDefaultPosition();
    // Not awaited: the land gathers speed while MoveFireOnX below carries the old fire away with
    // it.
    StartRoutine(SetParallaxSpeed(_defaultParallaxSpeed, StopSeconds, {}));
    ResetHelpers();
    AllowInput(false);
    co_await MoveFireOnX(_fireHidePosition.x);
    // Cleared only once the fire is beyond the left edge, where the vanishing smoke is not seen.
    _fire->ResetFire();
    co_await GenerateFire();
    AllowInput(true);
}

void ExtinguishFire::Win()
{
    _helicopter->SetTouchable(false);
    StopListening();
    End({.Praise = false, .LastPart = [this](float, Action over) { StartRoutine(Land(std::move(over))); }});
}

// The wait is for the spoken line, not for the descent. Calling over hands control back to the
// ending, so it comes last, after Tumo is released and the clouds are stopped.
Routine ExtinguishFire::Land(Action over)
{
    AudioSource* engine = _helicopterEngine;
    TweenVolume(engine, 0, EngineFadeOutSeconds).SetEase(Ease::Linear).OnComplete([engine] { engine->Stop(); });
    TweenMove(_helicopter->GetNode(), _landingPosition, LandingSeconds).SetEase(Ease::Linear).OnUpdate([this] {
        _helicopter->UpdateRotationToDirection(1);
    });
    CurrentTaskSound = ClipOf(Line(AudioNames::MOM_15));
    bool said = false;
    PlayTaskSound(true, [&said] { said = true; });
    co_await Until([&said] { return said; });
    ReturnPilot();
    _clouds->SetEnabled(false);
    over();
}

void ExtinguishFire::FingerHelp()
{
    // On the helicopter as it is drawn, tilted as it flies, where a touch takes hold of it.
    const Vec2 grip = _helicopter->TouchPoint();
    const float helicopter = _helicopter->GetNode()->Position().x;
    if (!_isFireReady || _fire->IsPointAboveFire(helicopter))
        return ShowFingerAtPoint(grip);
    // Touching is not enough where the fire is not below: the finger shows the way over to it.
    const float over =
        std::clamp(_fire->GetNode()->Position().x, _leftHelicopterBound + 0.1f, _rightHelicopterBound - 0.1f);
    // The drag's end is kept 0.1 inside the bounds because OnDrag refuses a target on the bound
    // itself. With a bound of 3.57 and a fire at 4.5, the finger stops at 3.47.
    HintFinger()->ShowDrag(grip, Vec2(over - helicopter, 0));
}

} // namespace content::helicopter
