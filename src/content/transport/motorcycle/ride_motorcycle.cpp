/*
 * Runs a ride in which the motorcycle stays where it is and the street is moved past it by
 * _parallaxSpeed. OnFrame moves the street and then measures the rider's X against three points of
 * the current traffic light: the line to stop at, the point where the light is counted and the
 * point where it is replaced. _checkedColor is what the child is judged by, and BaseInput.IsLock
 * suspends both the taps and the distance checks during the tutorial and the stops. The ride ends
 * once enough red stops and green passes have been counted.
 */
#include "content/transport/motorcycle/ride_motorcycle.h"

#include "content/cast/cat.h"
#include "content/cast/dog.h"
#include "foundation/feature.h"

namespace content::motorcycle {

REGISTER_TYPE(RideMotorcycle);

namespace {

struct RiderStateAnimation {
    RiderState State;
    AnimationTumo RiderAnimation;
    AnimationMoto MotorcycleAnimation;
};

constexpr RiderStateAnimation Animations[] = {
    {RiderState::Idle, AnimationTumo::Idle_Moto, AnimationMoto::Idle_Moto},
    {RiderState::OneWheelDrive, AnimationTumo::Wheel, AnimationMoto::Wheel},
    {RiderState::TwoWheelsDrive, AnimationTumo::Drive, AnimationMoto::Drive},
    {RiderState::Stop, AnimationTumo::Stop, AnimationMoto::Stop},
};

// Any state passed in must have a row in Animations, so a new RiderState needs one there too.
const RiderStateAnimation& RowOf(RiderState state)
{
    return *std::ranges::find(Animations, state, &RiderStateAnimation::State);
}

} // namespace

void Rider::Initialize(Vec2 positionToSet, Vec3 scale)
{
    Node* motorcycle = _motorcycleAnimator->GetNode();
    motorcycle->SetLocalScale(scale);
    motorcycle->SetPosition(positionToSet + _motorcycleOffset);
    Node* rider = Transform();
    // Taken before the rider is moved into the container, as Reset puts him back under this
    // parent. A second Initialize without a Reset between would record the container instead.
    _defaultRiderParent = rider->Parent();
    _isSeated = true;
    rider->SetParent(_riderContainer, Keep::LocalPose);
    rider->SetLocalPosition(Vec3(0));
    rider->SetLocalScale(Vec3(1));
    rider->SetLocalAngle(0);
    _riderSeparator->SetEnabled(true);
}

void Rider::Reset()
{
    // Back where it came from, the root of the scene too.
    if (std::exchange(_isSeated, false))
        Transform()->SetParent(_defaultRiderParent, Keep::WorldPose);
    _riderSeparator->SetEnabled(false);
}

// Rider and motorcycle play from the same row, so they stay matched. With isLoop set or no
// transition given, the row loops; otherwise it plays once and passes to the transition's row, as
// Stop then Idle does after braking.
void Rider::SetState(RiderState stateToSet, bool isLoop, std::optional<RiderState> transitionState) const
{
    const RiderStateAnimation& row = RowOf(stateToSet);
    if (isLoop || !transitionState) {
        scenario::LoopAnimation(_riderAnimator, row.RiderAnimation, true);
        scenario::LoopAnimation(_motorcycleAnimator, row.MotorcycleAnimation);
        return;
    }
    const RiderStateAnimation& then = RowOf(*transitionState);
    scenario::PlayAnimationOnce(_riderAnimator, row.RiderAnimation, NameOf(then.RiderAnimation));
    scenario::PlayAnimationOnce(_motorcycleAnimator, row.MotorcycleAnimation, NameOf(then.MotorcycleAnimation));
}

void RideMotorcycle::CheckFields() const
{
    HintedGame::CheckFields();
    if (_trafficLights.size() < 2)
        throw ContentError("the ride needs two traffic lights at least: it starts at the second");
    if (_minMovingSpeed <= 0 || _maxMovingSpeed < _minMovingSpeed)
        throw ContentError("the ride's speeds must be above 0, the least first");
}

void RideMotorcycle::OnInitialize()
{
    _pedestrianPool.clear();
    _pedestrianPool.emplace_back(_cat, AnimationCat::Walk, AnimationCat::Idle, _pedestriansContainer);
    _pedestrianPool.emplace_back(_dog, AnimationDog::Walk, AnimationDog::Idle, _pedestriansContainer);
    _pedestrians.clear();
    // Pointers are taken once the pool is full, because adding to it could move its elements.
    // PrepareNextTrafficLight shuffles these pointers and leaves the pool itself alone.
    for (Pedestrian& pedestrian : _pedestrianPool)
        _pedestrians.push_back(&pedestrian);
    _maxEnginePitchCoefficient = 1 - _normalEnginePitch / _maxEnginePitch;
}

void RideMotorcycle::OnStartScenario()
{
    BaseInput.IsLock = true;
    _isTutorialPlayed = false;
    _stoppedByPlayer = false;
    _stoppedAtMissedRed = false;
    _currentRedLightsCount = 0;
    _currentGreenLightsCount = 0;
    _passedLightsCount = 0;
    _parallaxSpeed = 0;
    _checkedColor = TrafficLightColor::Yellow;
    _engineSource->Play();
    for (const Pedestrian* pedestrian : _pedestrians)
        pedestrian->ResetPedestrian();

    const Camera* camera = CommonData->Camera;
    _rightCameraBound = camera->GetNode()->Position().x + camera->ViewSize().x / 2;
    _parallax->SetCameraSettings(camera);

    _currentTrafficLight = _trafficLights.at(1);
    _currentTrafficLight->SetLightColor(TrafficLightColor::Red);
    _rider.Initialize(Vec2(_currentTrafficLight->PreTransitionPoint()->Position()), RiderScale);
    _rider.SetState(RiderState::Idle, true);
    // With both _targetRedLightsCount and _lightsCountToHearCompliment at 3, the count starts at
    // 2, so the first counted light brings praise and the next praise comes three lights later.
    _lastComplimentLightCount = _targetRedLightsCount - 1;
    // The distance from the rider to the right edge of the view: 12 with the edge at 112 and the
    // rider at 100. OnFingerDownHandler takes a tap as wrong when the light's check point is at
    // least this far off.
    _fieldOfView = _rightCameraBound - RiderX();

    After(StartDelay, [this] {
        ListenTo(&RideMotorcycle::OnFingerDownHandler);
        Tutorial([this] { AfterTutorial(); });
    });
    SetHandsWeight(0, 1);
}

void RideMotorcycle::SetHandsWeight(float from, float to)
{
    for (BoneDriver* hand : _riderHands) {
        KillTweens(hand->GetNode());
        hand->Weight = from;
        TweenValue(hand->GetNode(), from, to, HandsSeconds, [hand](float weight) { hand->Weight = weight; });
    }
}

void RideMotorcycle::Tutorial(Action onComplete)
{
    TrafficLight* light = _currentTrafficLight;
    Node* head = light->Head();
    const Vec3 size = head->LocalScale();
    const auto lookAtTheLight = [this, head, size] {
        After(0.5f, [this, head, size] {
            if (_tutorialLightOutLine)
                TweenFade(_tutorialLightOutLine, 1, 0.5f);
            TweenScale(head, size + Vec3(0.12f), 0.7f).OnComplete([this] {
                if (_tutorialLightParticle)
                    _tutorialLightParticle->Play();
            });
        });
    };
    lookAtTheLight();
    Say(Line(AudioNames::MOM_11), [this, light, head, size, onComplete = std::move(onComplete)] {
        Say(Line(AudioNames::MOM_12), [this, light, head, size, onComplete] {
            if (_tutorialLightParticle)
                _tutorialLightParticle->Stop();
            if (_tutorialLightOutLine)
                TweenFade(_tutorialLightOutLine, 0, 0.5f);
            TweenScale(head, size, 0.7f).OnComplete([this, light, onComplete] {
                light->SetTrafficLightColorSmooth(TrafficLightColor::Green, {}, 0.8f);
                Say(Line(AudioNames::MOM_13), onComplete);
            });
        });
    });
}

void RideMotorcycle::AfterTutorial()
{
    if (HasEnded())
        return;
    _currentMovingSpeed = _minMovingSpeed;
    // StartMoving comes first, while _checkedColor is still yellow, so it takes the slow branch.
    // UpdateNextTrafficLight must precede PrepareNextTrafficLight, which makes _nextTrafficLight
    // the current one and prepares it in _checkedColor.
    StartMoving();
    UpdateNextTrafficLight();
    PrepareNextTrafficLight();
    BaseInput.IsLock = false;
}

// Draws the colour for the next light: at random while both targets are open, and otherwise the
// one still short. With targets of 3, and three reds and one green counted, only green comes. From
// here on _checkedColor describes the light ahead, though _currentTrafficLight is still the old
// one.
void RideMotorcycle::UpdateNextTrafficLight()
{
    if (_currentRedLightsCount >= _targetRedLightsCount)
        _checkedColor = TrafficLightColor::Green;
    else if (_currentGreenLightsCount >= _targetGreenLightsCount)
        _checkedColor = TrafficLightColor::Red;
    else
        _checkedColor = Random::Value() < 0.5f ? TrafficLightColor::Red : TrafficLightColor::Green;
    _nextTrafficLight = _currentTrafficLight->NextTraffic();
}

void RideMotorcycle::PrepareNextTrafficLight()
{
    for (const Pedestrian* pedestrian : _pedestrians)
        pedestrian->ResetPedestrian();
    _currentTrafficLight->ResetTrafficLight();
    _currentTrafficLight = _nextTrafficLight;
    foundation::Feature::Shuffle(_pedestrians);
    _currentTrafficLight->PrepareToTransition(_pedestrians, _checkedColor);
}

void RideMotorcycle::KillTween(Tween& tween)
{
    if (tween.IsAlive())
        tween.Kill();
}

void RideMotorcycle::StartMoving()
{
    const bool green = _checkedColor == TrafficLightColor::Green;
    const float target = green ? _currentMovingSpeed : _minMovingSpeed;
    // The time grows with the speed, so a start from standing gains speed equally fast: with 1
    // second for a least speed of 4, a start to 6 takes 1.5 seconds.
    const float duration =
        green ? _defaultStartDuration * _currentMovingSpeed / _minMovingSpeed : _defaultStartDuration;
    _rider.SetState(RiderState::TwoWheelsDrive, true);
    KillTween(_speedTween);
    _speedTween = TweenValue(this, _parallaxSpeed, target, duration, [this](float speed) { _parallaxSpeed = speed; })
                      .SetEase(Ease::OutQuad)
                      .OnComplete([this] {
                          if (!HasEnded())
                              BaseInput.IsLock = false;
                      });
}

void RideMotorcycle::Stop(float brakeDistance, Action onComplete)
{
    BaseInput.IsLock = true;
    // A boost left running would put the rider back to driving while he stands.
    KillTween(_boostTween);
    KillTween(_speedTween);
    // Standing, or as good as: braking over a distance would take for ever.
    if (brakeDistance <= 0 || _parallaxSpeed < StandingSpeed) {
        _parallaxSpeed = 0;
        _rider.SetState(RiderState::Stop, false, RiderState::Idle);
        if (onComplete)
            onComplete();
        return;
    }
    const float speed = _parallaxSpeed;
    // Slowing evenly from speed to 0 covers speed * seconds / 2. With 1 for _normalBrakingSpeed, 4
    // for _normalBrakingDistance, 8 for _normalSpeed, a speed of 4 and 4 units to go, this gives 2
    // seconds and exactly 4 units. The stop meets the line only while _normalBrakingSpeed *
    // _normalSpeed is twice _normalBrakingDistance.
    const float seconds = _normalBrakingSpeed * (brakeDistance / _normalBrakingDistance) * (_normalSpeed / speed);
    _speedTween = TweenValue(this, speed, 0.0f, seconds, [this](float value) { _parallaxSpeed = value; })
                      .SetEase(Ease::Linear)
                      .OnComplete([this, onComplete = std::move(onComplete)] {
                          _rider.SetState(RiderState::Stop, false, RiderState::Idle);
                          if (onComplete)
                              onComplete();
                      });
}

void RideMotorcycle::IncreaseMovingSpeed()
{
    _currentMovingSpeed = std::clamp(_currentMovingSpeed + _speedChangingDelta, _minMovingSpeed, _maxMovingSpeed);
    KillTween(_speedTween);
    _rider.SetState(RiderState::OneWheelDrive, true);
    KillTween(_boostTween);
    _boostTween = After(BoostSeconds, [this] { _rider.SetState(RiderState::TwoWheelsDrive, true); });
    // The street keeps its speed; the next green light ahead takes the new one.
}

void RideMotorcycle::UpdateEnginePitch()
{
    // At the least speed the second factor is 1; standing, it is 0 and the clamp leaves the lowest
    // pitch. With a coefficient of 0.5, a least speed of 4 and a top of 8, riding at 4 gives (4 /
    // 8 * 0.5 + 1) * 1 = 1.25 before the clamp.
    const float pitch =
        (_currentMovingSpeed / _maxMovingSpeed * _maxEnginePitchCoefficient + 1) * (_parallaxSpeed / _minMovingSpeed);
    _engineSource->SetPitch(std::clamp(pitch, _minEnginePitch, _maxEnginePitch));
}

void RideMotorcycle::OnFrame()
{
    ReadTouches();
    UpdateEnginePitch();
    if (_parallaxSpeed > 0) {
        const float moved = _parallaxSpeed * Time::Delta();
        _parallax->MoveParallax(Vec3(-moved, 0, 0));
        if (auto* wheels = _rider.MotorcycleAnimator()->GetNode()->Attached<WheelRoller>())
            wheels->RollBy(moved);
    }
    if (_fingerFollows && _currentRedLightsCount == 0 && CommonData->Finger)
        CommonData->Finger->GetNode()->SetPosition(_currentTrafficLight->HelperPosition());
    if (BaseInput.IsLock || !_currentTrafficLight || HasEnded())
        return;
    CheckDistanceToTrafficLight();
}

void RideMotorcycle::CheckDistanceToTrafficLight()
{
    TrafficLight* light = _currentTrafficLight;
    const float riderX = RiderX();
    if (!_isTutorialPlayed && light->LightColor == TrafficLightColor::Red && light->HelperPosition().x > riderX &&
        light->HelperPosition().x < _rightCameraBound) {
        _isTutorialPlayed = true;
        FingerHelp();
    }
    const float stopLine = light->PreTransitionPoint()->Position().x;
    if (stopLine > riderX) {
        if (_checkedColor == TrafficLightColor::Red && !_stoppedByPlayer && stopLine - riderX < _minBrakingDistance)
            MissedRedLight();
        return;
    }
    // A light is left in two stages: past the check point it is counted once, guarded by
    // IsChecked, and only past the post point does the next one replace it.
    if (light->CheckPoint()->Position().x < riderX && !light->IsChecked) {
        PassTrafficLight();
    } else if (light->IsChecked && light->PostTransitionPoint()->Position().x < riderX) {
        PrepareNextTrafficLight();
        if (_passedLightsCount >= _passLightsToBoost && _checkedColor == TrafficLightColor::Green) {
            _passedLightsCount = 0;
            IncreaseMovingSpeed();
        }
    }
}

void RideMotorcycle::MissedRedLight()
{
    _stoppedAtMissedRed = true;
    // A distance of 0 halts at once and runs the action before Stop returns. The missed red is not
    // added to the red count, so another must still be stopped at.
    Stop(0, [this] {
        UpdateNextTrafficLight();
        Say(Line(AudioNames::MOM_14), [this] {
            if (HasEnded())
                return;
            _currentTrafficLight->TrafficLightTransition([this] {
                if (!HasEnded())
                    StartMoving();
            });
        });
    });
}

void RideMotorcycle::PassTrafficLight()
{
    if (_currentMovingSpeed < _maxMovingSpeed)
        ++_passedLightsCount;
    // A light at which the motorcycle stood counts nothing: the child stopped at it, or it was red and let by.
    const bool stood = _stoppedByPlayer || _stoppedAtMissedRed;
    if (_checkedColor == TrafficLightColor::Green && !stood) {
        ++_currentGreenLightsCount;
        // Leaving here keeps IsChecked false, but Finish has locked the input, so OnFrame does not
        // count the light again.
        if (CheckTrafficLight(LastGreenBrakeDistance))
            return;
        UpdateNextTrafficLight();
    }
    _currentTrafficLight->IsChecked = true;
    _stoppedByPlayer = false;
    _stoppedAtMissedRed = false;
}

bool RideMotorcycle::CheckTrafficLight(float brakeDistance)
{
    // Both targets must be met: with 3 and 3 wanted, three greens and two reds go on. True tells
    // the caller that the ride is finishing and that it must not set up another light.
    if (_currentGreenLightsCount < _targetGreenLightsCount || _currentRedLightsCount < _targetRedLightsCount) {
        if (++_lastComplimentLightCount >= _lightsCountToHearCompliment) {
            PlayPraise();
            _lastComplimentLightCount = 0;
        }
        return false;
    }
    Finish(brakeDistance);
    return true;
}

void RideMotorcycle::OnFingerDownHandler(const FingerHit& hit)
{
    if (BaseInput.IsLock || HasEnded())
        return;
    TrafficLight* light = _currentTrafficLight;
    const float toCheck = light->CheckPoint()->Position().x - RiderX();
    const float toStop = light->PreTransitionPoint()->Position().x - RiderX();
    if (toCheck >= _fieldOfView || toStop <= 0) {
        PlayIncorrectSound();
        MisTapHelpInvoker.MisTap();
        return;
    }
    _stoppedByPlayer = true;
    BaseInput.IsLock = true;
    Action then;
    if (_checkedColor == TrafficLightColor::Red) {
        _fingerFollows = false;
        light->PlayLightParticle(TrafficLightColor::Red);
        PlayActionSound(ActionSound::RightAction);
        ++_currentRedLightsCount;
        if (CheckTrafficLight(toStop))
            return;
        then = [this] {
            _currentTrafficLight->TrafficLightTransition([this] {
                if (!HasEnded())
                    StartMoving();
            });
        };
    } else {
        then = [this] {
            Say(Line(AudioNames::MOM_15), [this] {
                if (!HasEnded())
                    StartMoving();
            });
        };
    }
    // Comes after the tap has been judged, since this overwrites _checkedColor, and before Stop,
    // which may run the action at once and let StartMoving pick its speed by the new colour.
    UpdateNextTrafficLight();
    Stop(toStop, std::move(then));
}

void RideMotorcycle::FingerHelp()
{
    Finger* finger = CommonData->Finger;
    if (!finger)
        return;
    // It follows the light while it shows it, until the light changes.
    _fingerFollows = true;
    finger->TapOnceAt(_currentTrafficLight->HelperPosition(), FingerLingerSeconds, [this] { _fingerFollows = false; });
}

void RideMotorcycle::Finish(float brakeDistance)
{
    Stop(brakeDistance, {});
    _engineSource->Stop();
    End({.Seconds = EndSeconds, .RunsOn = true});
    SetHandsWeight(1, 0);
}

void RideMotorcycle::GameOver()
{
    _fingerFollows = false;
    _engineSource->Stop();
    // The tweens must end here, as their callbacks would go on setting speed and animations after
    // the rider has left his seat.
    KillTween(_speedTween);
    KillTween(_boostTween);
    _rider.Reset();
    HintedGame::GameOver();
}

} // namespace content::motorcycle
