#pragma once

#include "content/savanna/panda/audio_names.h"
#include "engine/animator/animator.h"
#include "engine/collision/collider.h"
#include "engine/render/line_renderer.h"
#include "minigame/hinted_game.h"
#include "toolkit/slingshot/slingshot.h"

namespace content::panda {

using namespace minigame;

struct ThrowPandaToSleepGameData {
    /// Covers the view for the cut from the tour of the place to the throwing.
    Renderer* FadeScreen = nullptr;
};

/// A panda that waits its turn beside the palm, and is then thrown from it.
class ThrownPanda {
public:
    /// At its waiting place, mirrored to face the pillow, its idle loop begun at a moment of its own.
    void Initialize();
    /// Its tap animation, unless it is playing already.
    void Tap();
    /// Put away out of sight once it has walked off.
    void ResetPanda();

    SkeletonRenderer* Panda() const { return _panda; }
    Node* Transform() const { return _panda->GetNode(); }
    Vec2 CenterPosition() const { return _collider->Bounds().Center(); }

private:
    static constexpr float MostIdleOffset = 1;
    static constexpr Vec3 PutAway{-50, 0, 0};

    std::string _waitingAnimationIdle = "Idle";
    std::string _waitingAnimationTap = "Tap";
    SkeletonRenderer* _panda = nullptr;
    Collider* _collider = nullptr;
    Node* _startPoint = nullptr;
    int _startSortingOrder = 0;

    RECORD_FIELDS(_waitingAnimationIdle, _waitingAnimationTap, Required(_panda), Required(_collider),
                  Required(_startPoint), _startSortingOrder)
};

/// The palm that bends back under the finger like a slingshot, and springs forward as it is let go.
class ThrowingPalm : public toolkit::BendingLauncher {
public:
    ThrowingPalm() : BendingLauncher(0.5f) {}

    Node* AnimalPoint() const { return _animalPoint; }
    /// Springs forward; calls back once the spring is over.
    void Release(Action onComplete = {});
    void ResetPalm(Action onComplete = {}) { Rest(std::move(onComplete)); }

private:
    void OnCreate() override;

    Node* _animalPoint = nullptr;
    float _releaseDuration = 0.5f;

    FIELDS(BendingLauncher, Required(_animalPoint), _releaseDuration)
};

/// The pandas are sleepy, and the pillow lies far off. One at a time a panda sits on top of a palm: the child pulls
/// it back and lets go, a dotted line showing the flight. A good throw lands the panda on the pillow, which bounces;
/// a poor one lands it in the grass, where it tumbles. Every panda has one throw, and the last always lands on the
/// pillow.
class ThrowPandaToSleep : public SteppedMiniGame<ThrowPandaToSleepGameData, ThrownPanda*, HintedGame> {
public:
    /// Where the pull and the flight stand, for a look from outside.
    const toolkit::SlingshotFlight& Flight() const { return _pull.Flight(); }

    void VisitFields(FieldVisitor& visitor)
    {
        SteppedMiniGame::VisitFields(visitor);
        VISIT_FIELDS(visitor, Required(_pandasContainer), _normalWalkingSpeed, _currentWalkSpeed,
                     _goodLandingDurationPercent, _pillowPunchDuration, _pillowPunchVibrato, _pillowPunchPower,
                     _rollDistance, _badLandingHeightOffset, _badLandingDurationPercent, _normalJumpDuration,
                     _minValidIncline, _maxValidIncline, _landingPillowOffset, Required(_palm),
                     Required(_startPillowPosition), Required(_endPillowPosition), Required(_pillow),
                     Required(_runAwayPoint), _defaultCameraAspect, _gameCameraSize, _gameCameraPosition,
                     _throwingCameraSize, _throwingCameraPosition, _cameraSpeed, Required(_introCameraTarget));
        _pull.VisitFields(visitor);
    }

private:
    static constexpr float JumpPower = 5;
    static constexpr float IntroMoveSeconds = 4;
    static constexpr float CoverSeconds = 1;
    static constexpr float NextTurnAfter = 1;
    static constexpr float EndAfter = 2;
    static constexpr float PulseValue = 0.2f;
    static constexpr float PulseSeconds = 0.4f;
    static constexpr float FingerReach = 3;
    /// The palm bends back to the left.
    static constexpr float PullSide = -1;

    void OnInitialize() override;
    void OnStartScenario() override;
    void OnFrame() override;
    void Win(Action over);
    void InitializeSteps() override;
    void InitializeStep() override;
    void ToNextStep() override;

    void OnFingerDown(const FingerHit& hit);
    void OnDrag(const FingerHit& hit);
    void OnFingerUp(const FingerHit& hit);

    Routine Intro();
    /// Judges the pull at the palm's present bend, and draws its line.
    void UpdatePull();
    void SetThrowZone(Vec2 launch);
    void DrawTrajectory();
    Vec3 GetJumpingOfPosition() const;
    void ThrowPandaToTarget(ThrownPanda* panda, Vec3 target, Action onComplete, bool isTargetReached);
    void GoodLanding(ThrownPanda* panda);
    void BadLanding(ThrownPanda* panda);
    Routine WalkAway(ThrownPanda* panda, float afterSeconds);
    void ResetPalm();
    void ResetThrowing();
    void Praise(ThrownPanda* panda);
    /// At every drag too: the finger is sent away once.
    void ResetHelpers() override;
    void PulseHelp() override;
    void FingerHelp() override;
    float CameraAspect() const;

    Node* _pandasContainer = nullptr;
    float _normalWalkingSpeed = 3;
    float _currentWalkSpeed = 4.5f;
    float _goodLandingDurationPercent = 0.06f;
    float _pillowPunchDuration = 0.6f;
    int _pillowPunchVibrato = 3;
    Vec2 _pillowPunchPower{0, -0.3f};
    float _rollDistance = 3;
    float _badLandingHeightOffset = 1;
    float _badLandingDurationPercent = 0.1f;
    float _normalJumpDuration = 1.5f;
    float _minValidIncline = 0;
    float _maxValidIncline = 0;
    Vec2 _landingPillowOffset{0};
    ThrowingPalm* _palm = nullptr;
    Node* _startPillowPosition = nullptr;
    Node* _endPillowPosition = nullptr;
    Node* _pillow = nullptr;
    Node* _runAwayPoint = nullptr;
    float _defaultCameraAspect = 2.164f;
    float _gameCameraSize = 5;
    Vec3 _gameCameraPosition{0};
    float _throwingCameraSize = 5;
    Vec3 _throwingCameraPosition{0};
    float _cameraSpeed = 10;
    Node* _introCameraTarget = nullptr;
    toolkit::BendPull _pull;

    ThrownPanda* _thrownPanda = nullptr;
    float _minPillowLandingX = 0;
    float _maxPillowLandingX = 0;
    float _correctLandingHeight = 0;
    float _incorrectLandingHeight = 0;
    /// The throwing view's size in this window's shape: as wide as the scene's size gives it at the usual shape.
    float _throwingViewSize = 0;
    Camera* _camera = nullptr;
    Node* _cameraTransform = nullptr;
    float _normalJumpDistance = 0;
    float _jumpTime = 0;
    bool _isFingerShown = false;
};

} // namespace content::panda
