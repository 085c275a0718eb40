#pragma once

#include "content/cast/diver.h"
#include "content/cast/dolphin.h"
#include "content/sea/dolphin/audio_names.h"
#include "engine/core/time.h"
#include "minigame/mini_game.h"

#include <limits>

namespace content::dolphin {

using namespace minigame;

struct RideDolphinGameData {};

/// A dolphin swims round and round while a diver waits. A tap on the dolphin brings it to him: he takes hold, rides
/// a while and lets go. Each catch makes the dolphin faster, each wrong tap slower; a number of rides wins.
class RideDolphin : public MiniGame<RideDolphinGameData> {
public:
    RideDolphin() { BaseInput.OnFingerDown.Add(this, &RideDolphin::OnFingerDown); }

private:
    using Dolphin = AnimationDolphin;
    using Diver = AnimationDiver;

    /// Its own hint: the diver waves, and the dolphin swims a merry turn.
    void OnInitializeHelpers() override
    {
        NameHint("Highlight", [this] { HighlightItem(); });
    }

    void OnStartScenario() override
    {
        BaseInput.IsLock = true;
        _currentRidesCount = 0;
        _diameterCoefficient = 1;
        _currentOrbitSpeed = _minOrbitSpeed;
        _defaultDiverContainerParent = _diverContainer->Parent();

        Node* diver = _diverAnimator->GetNode();
        KillTweens(diver);
        _diverAnimator->SetSkeletonScaleX(-1);
        diver->SetParent(_diverContainer, Keep::LocalPose);
        diver->SetLocalPosition(Vec3(_diverAnimatorOffset, 0));
        _diverContainer->SetPosition(_diverStartPoint->Position());
        _diverContainer->SetRotation(Quat(1, 0, 0, 0));
        _diverContainer->SetLocalScale(1);
        SetDiverTouchable(true);
        Restart(_diversBubblesParticle);

        Node* dolphin = _dolphinAnimator->GetNode();
        _dolphinAnimator->SetSkeletonScaleX(-1);
        dolphin->SetParent(_dolphinContainer, Keep::LocalPose);
        dolphin->SetLocalPosition(Vec3(_dolphinAnimatorOffset, 0));
        _dolphinContainer->SetPosition(_dolphinStartPoint->Position());
        _dolphinContainer->SetRotation(_dolphinStartPoint->Rotation());
        _dolphinContainer->SetLocalScale(1);
        for (ParticleSystem* bubbles : _dolphinsBubblesParticles)
            Restart(bubbles);
        for (Node* node : {diver, dolphin}) {
            node->SetLocalScale(1);
            node->SetLocalRotation(Quat(1, 0, 0, 0));
        }
        LoopAnimation(_diverAnimator, Diver::Swim);
        LoopAnimation(_dolphinAnimator, Dolphin::Swim);

        After(1, [this] {
            CurrentTaskSound = ClipOf(AudioNames::MOM_26);
            PlayTaskSound(true, [this] { BaseInput.IsLock = false; });
        });
    }

    void OnFrame() override
    {
        BaseInput.Update();
        _timer += Time::Delta() * _currentOrbitSpeed;
        OrbitMovement();
        if (!BaseInput.IsLock)
            TimeHelpInvoker.Update();
    }

    void OrbitMovement()
    {
        const Vec3 next = GetPositionInTime(_timer);
        const Vec3 way = next - _dolphinContainer->Position();
        if (glm::dot(way, way) > 0) {
            // The dolphin turns to where it swims, but never onto its back, so that whoever rides it stays on top: on
            // its way to the left it is mirrored and leans by what is left of its heading.
            const bool leftward = way.x < 0;
            if (leftward != (_dolphinContainer->LocalScale().x < 0)) {
                _dolphinContainer->SetLocalScale(Vec3(leftward ? -1 : 1, 1, 1));
                _dolphinContainer->SetLocalAngle(-_dolphinContainer->LocalAngle());
            }
            const Vec3 ahead = leftward ? -way : way;
            const Quat heading = FromEuler({0, 0, glm::degrees(std::atan2(ahead.y, ahead.x))});
            _dolphinContainer->SetLocalRotation(
                RotateTowards(_dolphinContainer->LocalRotation(), heading, Time::Delta() * _dolphinRotationSmooth));
        }
        _dolphinContainer->SetPosition(next);
    }

    Vec3 GetPositionInTime(float time) const
    {
        const Vec3 centre = _centerPoint->Position();
        return {centre.x + std::cos(time) * _xSpread * _diameterCoefficient,
                centre.y + std::sin(time) * _ySpread * _diameterCoefficient, centre.z};
    }

    void OnFingerDown(const FingerHit& hit)
    {
        TimeHelpInvoker.Reset();
        const Node* touched = hit.Hit2D.GetNode();
        if (touched == _dolphinContainer) {
            ChangeSpeed(_orbitSpeedDelta);
            ResetHelpers();
            PlayActionSound(ActionSound::RightAction, true);
            PlayShortParticlesAtPoint(hit.Point());
            BaseInput.IsLock = true;
            CatchDolphin([this] { After(_rideDuration, [this] { AfterRide(); }); });
            return;
        }
        if (touched == _diverContainer)
            TapOnDiver();
        ChangeSpeed(-_orbitSpeedDelta);
        PlayIncorrectSound();
        MisTapHelpInvoker.MisTap();
    }

    void ChangeSpeed(float delta)
    {
        _currentOrbitSpeed = std::clamp(_currentOrbitSpeed + delta, _minOrbitSpeed, _maxOrbitSpeed);
    }

    /// The dolphin closes in on the middle, the diver takes hold, and the way widens again.
    void CatchDolphin(Action then)
    {
        SetOrbitDiameter(0, 1, [this, then = std::move(then)] {
            LoopAnimation(_diverAnimator, Diver::Swim_Dolphin);
            _diverContainer->SetParent(_dolphinContainer, Keep::WorldPose);
            // He faces the way the dolphin does, whichever way that is, and while he rides he is part of what is
            // seen of it: a touch on him is one on the dolphin.
            _diverContainer->SetLocalScale(1);
            SetDiverTouchable(false);
            StartRoutine(AlignDiverToDolphin());
            _timer += _turnTime;
            SetOrbitDiameter(1, 1, then);
        });
    }

    void AfterRide()
    {
        ++_currentRidesCount;
        if (_currentRidesCount >= _targetRidesCount)
            return Finish();
        ReleaseDolphin([this] {
            const auto open = [this] { BaseInput.IsLock = false; };
            if (_currentRidesCount == 1)
                Say(AudioNames::MOM_27, [this, open] { Say(AudioNames::MOM_28, open); });
            else if (_currentRidesCount == 2)
                Say(AudioNames::MOM_28, open);
            else
                open();
        });
    }

    /// The diver lets go and swims back to his place.
    /// He faces the way he swims back, and at his place turns to the dolphin again.
    void ReleaseDolphin(Action then)
    {
        LoopAnimation(_diverAnimator, Diver::Swim);
        _diverContainer->SetParent(_defaultDiverContainerParent, Keep::WorldPose);
        SetDiverTouchable(true);
        const bool backToTheLeft = _diverStartPoint->Position().x < _diverContainer->Position().x;
        _diverContainer->SetLocalScale(Vec3(backToTheLeft ? -1 : 1, 1, 1));
        const float seconds =
            glm::distance(_diverContainer->Position(), _diverStartPoint->Position()) / _diverFreeSpeed;
        TweenRotate(_diverContainer, Vec3(0), seconds).SetEase(Ease::Linear);
        TweenMove(_diverContainer, _diverStartPoint->Position(), seconds)
            .SetEase(Ease::Linear)
            .OnComplete([this, then = std::move(then)] {
                _diverContainer->SetLocalScale(1);
                then();
            });
    }

    void SetDiverTouchable(bool touchable) const
    {
        if (auto* collider = _diverContainer->Attached<Collider2D>())
            collider->SetEnabled(touchable);
    }

    /// Settles the diver on the dolphin until he no longer leans and sits where he rides.
    Routine AlignDiverToDolphin()
    {
        // Until he is on the dolphin's back as well as level with it: he may take hold level already, and far off.
        while (std::abs(_diverContainer->LocalRotation().z) > std::numeric_limits<float>::denorm_min() ||
               _diverContainer->LocalPosition() != Vec3(0)) {
            const float step = _diverAlignSpeed * Time::Delta();
            const Vec3 at = _diverContainer->LocalPosition();
            const float left = glm::length(at);
            _diverContainer->SetLocalPosition(left <= step ? Vec3(0) : at - at / left * step);
            _diverContainer->SetLocalRotation(RotateTowards(_diverContainer->LocalRotation(), Quat(1, 0, 0, 0), step));
            co_await NextFrame();
        }
    }

    void SetOrbitDiameter(float valueToSet, float duration, Action then)
    {
        TweenValue(
            this, [this] { return _diameterCoefficient; }, [this](float value) { _diameterCoefficient = value; },
            valueToSet, duration)
            .SetEase(Ease::Linear)
            .OnComplete(std::move(then));
    }

    void Finish() { End({.Seconds = 2, .RunsOn = true}); }

    void ResetHelpers()
    {
        if (_fingerHelper.IsRunning())
            _fingerHelper.Stop();
        MisTapHelpInvoker.Reset();
        TimeHelpInvoker.Reset();
        HideFinger();
        TerminateTaskSound();
    }

    void HighlightItem()
    {
        TapOnDiver();
        PlayAnimationOnce(_dolphinAnimator, Dolphin::Swim_Funny, NameOf(Dolphin::Swim));
    }

    void TapOnDiver() const
    {
        if (_diverAnimator->CurrentAnimation() != NameOf(Diver::Hand))
            PlayAnimationOnce(_diverAnimator, Diver::Hand, NameOf(Diver::Swim));
    }

    void PulseHelp() override
    {
        PunchScale(_dolphinContainer, _dolphinContainer->LocalScale() * 0.3f, 0.4f, {.Vibrato = 4, .Elasticity = 1});
    }

    /// The finger follows the dolphin round, taps it, and goes.
    void FingerHelp() override
    {
        Finger* finger = HintFinger();
        if (!finger)
            return;
        finger->InitInPoint(_dolphinContainer->Position()).OnComplete([this, finger] {
            finger->TapAnimation();
            Delay(this, 2, [this, finger] { finger->Hide().OnComplete([this] { _fingerHelper.Stop(); }); });
        });
        _fingerHelper = StartRoutine(FingerFollower(finger));
    }

    Routine FingerFollower(Finger* finger)
    {
        for (;;) {
            finger->GetNode()->SetPosition(Vec2(_dolphinContainer->Position()));
            co_await NextFrame();
        }
    }

    static void Restart(ParticleSystem* particles)
    {
        if (!particles)
            return;
        particles->Clear();
        particles->Play();
    }

    float _rideDuration = 3;
    int _targetRidesCount = 3;
    int _currentRidesCount = 0;
    Node* _centerPoint = nullptr;
    float _xSpread = 5;
    float _ySpread = 2;
    /// Radians a second.
    float _minOrbitSpeed = 0.6f;
    float _maxOrbitSpeed = 1.4f;
    float _orbitSpeedDelta = 0.2f;
    /// Radians added to the way round at the moment of the catch.
    float _turnTime = 3;
    float _currentOrbitSpeed = 0;
    float _diverFreeSpeed = 3;
    /// Units and degrees a second.
    float _diverAlignSpeed = 6;
    Vec2 _diverAnimatorOffset{0};
    SkeletonRenderer* _diverAnimator = nullptr;
    Node* _diverContainer = nullptr;
    Node* _diverStartPoint = nullptr;
    ParticleSystem* _diversBubblesParticle = nullptr;
    Node* _defaultDiverContainerParent = nullptr;
    Vec2 _dolphinAnimatorOffset{0};
    Node* _dolphinStartPoint = nullptr;
    Node* _dolphinContainer = nullptr;
    SkeletonRenderer* _dolphinAnimator = nullptr;
    /// Degrees a second.
    float _dolphinRotationSmooth = 120;
    /// 1 is the whole way round, 0 its middle.
    float _diameterCoefficient = 1;
    std::vector<ParticleSystem*> _dolphinsBubblesParticles;
    RoutineHandle _fingerHelper;
    /// The angle on the way round, in radians.
    float _timer = -1.3f;

    FIELDS(MiniGame, _rideDuration, _targetRidesCount, Required(_centerPoint), _xSpread, _ySpread, _minOrbitSpeed,
           _maxOrbitSpeed, _orbitSpeedDelta, _turnTime, _diverFreeSpeed, _diverAlignSpeed, _diverAnimatorOffset,
           Required(_diverAnimator), Required(_diverContainer), Required(_diverStartPoint), _diversBubblesParticle,
           _dolphinAnimatorOffset, Required(_dolphinStartPoint), Required(_dolphinContainer),
           Required(_dolphinAnimator), _dolphinRotationSmooth, _dolphinsBubblesParticles)
};

REGISTER_TYPE(RideDolphin);

} // namespace content::dolphin
