#pragma once

#include "content/holidays/christmas/audio_names.h"
#include "engine/animator/animator.h"
#include "engine/render/line_renderer.h"
#include "minigame/hinted_game.h"
#include "minigame/progress_widgets.h"
#include "toolkit/simple_line_helper.h"
#include "toolkit/slingshot/slingshot.h"

namespace content::christmas {

using namespace minigame;

/// A chocolate coin: it falls into the hand, and is thrown once.
class ThrownCoin {
public:
    Node* Transform() const { return _transform; }
    /// While it goes into the sock, the sock's mask hides it.
    void SetIsReceiveMasks(bool receive) const
    {
        _coinRenderer->SetMaskInteraction(receive ? MaskInteraction::VisibleOutsideMask : MaskInteraction::None);
    }

private:
    Node* _transform = nullptr;
    SpriteRenderer* _coinRenderer = nullptr;

    RECORD_FIELDS(Required(_transform), Required(_coinRenderer))
};

/// A mittened hand that catches a coin, bends back under the finger like a slingshot and flicks forward as it is let
/// go. Its animator has the trigger `CatchCoin` too.
class ThrowingHand : public toolkit::BendingLauncher {
public:
    ThrowingHand() : BendingLauncher(0.4f) {}

    Node* ThrownObjectPoint() const { return _thrownObjectPoint; }
    /// Left of this the finger bends the hand no further back.
    float InclineBoundX() const { return _inclineAnchor->Position().x; }
    void Release() { Shoot(); }
    void CatchCoin() { Trigger(_catchCoinTrigger); }
    void ResetHand(Action onComplete) { Rest(std::move(onComplete)); }

private:
    Node* _thrownObjectPoint = nullptr;
    Node* _inclineAnchor = nullptr;
    std::string _catchCoinTrigger = "CatchCoin";

    FIELDS(BendingLauncher, Required(_thrownObjectPoint), Required(_inclineAnchor))
};

struct ThrowCoinToSockGameData {};

/// Chocolate coins drop one by one into a hand beside the fireplace. The child pulls the coin back and lets go; a
/// dotted arc shows where it will fly, bright when it will drop into the Christmas sock. A good throw goes in with a
/// jingle; a poor one lands on the floor. Each coin is thrown once, a bar shows how many are thrown, and the last one
/// always goes in.
class ThrowCoinToSock : public SteppedMiniGame<ThrowCoinToSockGameData, ThrownCoin*, HintedGame> {
public:
    void VisitFields(FieldVisitor& visitor)
    {
        SteppedMiniGame::VisitFields(visitor);
        VISIT_FIELDS(visitor, _progressBar, Required(_coinsContainer), Required(_defaultCoinGamePoint), Required(_sock),
                     _coinsFallingDuration, _sockCollisionRotation, Required(_tapOnSockSoundSource),
                     Required(_successfulThrowSoundSource), Required(_lineHelper), Required(_startLineHelperPoint),
                     Required(_endLineHelperPoint), _successfulThrowingDuration, _successfulThrowingPower,
                     _throwingSpeed, Required(_hand), Required(_startTargetArea), Required(_endTargetArea),
                     Required(_target), _rotationSpeed, _defaultTrajectoryTime);
        _pull.VisitFields(visitor);
    }

private:
    static constexpr float EndAfter = 2;
    static constexpr float FingerReach = 3;
    /// The hand bends back to the right.
    static constexpr float PullSide = 1;
    static constexpr float GuideLineSeconds = 1.3f;
    static constexpr float HidingLineSeconds = 0.5f;

    void OnInitialize() override;
    void OnStartScenario() override;
    void OnFrame() override;
    bool IdleClockRuns() const override { return !BaseInput.IsLock && !_pull.IsPulling() && !IsInputLocked; }
    void Win(const Ending& ending);
    void InitializeStep() override;
    void ToNextStep() override;
    void MisTap() override;
    void ResetHelpers() override;
    void PulseHelp() override;
    void FingerHelp() override;

    void OnFingerDownHandler(const FingerHit& hit);
    void OnDragHandler(const FingerHit& hit);
    void OnFingerUpHandler(const FingerHit& hit);

    void SetThrowZone();
    /// Judges the pull at the hand's present bend, and draws its arc.
    void Aim();
    void DrawTrajectory();
    void ResetThrowing();
    void SuccessThrowing();
    void FailedThrowing();
    void PunchSock(bool isTapped);
    void ResetPalm();
    void UpdateProgressBar(bool useTween, Action onComplete = {});
    /// Input opens again unless a coin is in the air or the game is ending.
    void UnlockIfFree();
    Tween Spin(Node* coin, float minDegrees, float maxDegrees, float seconds);

    MiniGameProgressSlider _progressBar;
    Node* _coinsContainer = nullptr;
    Node* _defaultCoinGamePoint = nullptr;
    Node* _sock = nullptr;
    float _coinsFallingDuration = 0.8f;
    float _sockCollisionRotation = 12;
    AudioSource* _tapOnSockSoundSource = nullptr;
    AudioSource* _successfulThrowSoundSource = nullptr;
    toolkit::SimpleLineHelper* _lineHelper = nullptr;
    Node* _startLineHelperPoint = nullptr;
    Node* _endLineHelperPoint = nullptr;
    float _successfulThrowingDuration = 0.6f;
    float _successfulThrowingPower = 3;
    float _throwingSpeed = 8;
    ThrowingHand* _hand = nullptr;
    Node* _startTargetArea = nullptr;
    Node* _endTargetArea = nullptr;
    Node* _target = nullptr;
    /// Of the bend, a second.
    float _rotationSpeed = 4;
    /// How long an arc that misses the sock is drawn.
    float _defaultTrajectoryTime = 2;
    toolkit::BendPull _pull;

    bool _isSockRotationLocked = false;
    bool _isIntroPlayed = false;
    /// The coin in the hand has landed there and has not been thrown.
    bool _isCoinReady = false;
    bool _isCoinFlying = false;
    int _thrownCoinsCount = 0;
    Vec3 _startCoinPosition{0};
};

} // namespace content::christmas
