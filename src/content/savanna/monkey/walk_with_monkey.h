#pragma once

#include "content/savanna/monkey/audio_names.h"
#include "content/savanna/monkey/jumping_monkey.h"
#include "content/savanna/monkey/riding_finger.h"
#include "minigame/hinted_game.h"
#include "toolkit/parallax/parallax.h"

namespace content::monkey {

using namespace minigame;

/// A palm of the jungle that a monkey can sit on. Only an interactable palm answers a tap.
class Palm : public Component {
public:
    Node* MonkeyPoint() const { return _monkeyPoint; }
    bool Interactable() const { return _collider->IsEnabled(); }
    void SetInteractable(bool interactable) const { _collider->SetEnabled(interactable); }

    /// Springs back as a monkey leaves it.
    void ReleasePalm() const;
    /// Bends as a monkey lands from the side.
    void OccupyPalmFromSide();
    /// Gives as a monkey drops onto it from above.
    void OccupyPalmFromTop() const;

private:
    void OnCreate() override { _collider = Attached<Collider2D>(); }

    static constexpr float InclineSeconds = 0.5f;

    SkeletonRenderer* _animator = nullptr;
    Node* _monkeyPoint = nullptr;
    Collider2D* _collider = nullptr;

    FIELDS(Component, Required(_animator), Required(_monkeyPoint))
};

/// A tile of the jungle with palms on it.
class WalkingMonkeyParallaxLayerPart : public toolkit::ParallaxLayerPart {
public:
    /// A palm that has gone beyond the view's left edge answers taps no more.
    void MovePart(Vec3 cameraPosition, Vec3 scrollDelta, float viewZone) override;
    /// Its palms, come round to the right again, answer taps again.
    void ResetPart() override;

private:
    static constexpr float LeftBoundOffset = 2;

    std::vector<Palm*> _palmsOnPart;

    FIELDS(toolkit::ParallaxLayerPart, Required(_palmsOnPart))
};

struct WalkWithMonkeyGameData {
    std::vector<SkeletonRenderer*> Monkeys;
};

/// A monkey sits on a palm top while the jungle scrolls to the left; the child taps the next palm, and the monkey
/// jumps over to it, on and on, faster and faster. A monkey carried out of view, or sent into the void, falls, and
/// another comes down onto a palm. Fifteen jumps win.
class WalkWithMonkey : public MiniGame<WalkWithMonkeyGameData, HintedGame> {
private:
    void OnInitialize() override;
    void OnStartScenario() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void GameOver() override;
    void ResetHelpers() override;
    void PulseHelp() override;
    void FingerHelp() override;

    void InitializeMonkeys();
    void BlockJunglesParallax(bool block);
    void SetMonkeysScale() const;
    void CallNextMonkey(float x, bool immediately, Action onComplete = {});
    Palm* GetHelpedPalm() const;
    MonkeyJumpingTrees* GetMonkeyFromPool();
    void ReturnMonkeyToPool(MonkeyJumpingTrees* monkey);
    void ClearMonkeyPool();
    void JumpToPalm(Palm* palm);
    void CheckSpeed();
    void JumpAndFall(Vec3 target);
    void OnFingerDown(const FingerHit& hit);
    /// Where a point that moves with the palms will be after so many seconds of scrolling.
    float Lead(float x, float seconds) const;
    float CameraX() const { return CommonData->Camera->GetNode()->Position().x; }

    static constexpr float MonkeyScale = 0.6f;
    static constexpr float PulseValue = 0.2f;
    static constexpr float PulseSeconds = 0.4f;
    static constexpr float StartAfterSeconds = 1;
    static constexpr float LeftEdgeMargin = 2;
    static constexpr float FallAside = 4;
    static constexpr float EndAfterSeconds = 2.5f;

    std::vector<Palm*> _palms;
    toolkit::Parallax* _parallax = nullptr;
    toolkit::ParallaxLayer* _monkeyParallaxLayer = nullptr;
    Node* _monkeysContainer = nullptr;
    int _jumpsToWin = 15;
    int _monkeysFallsToShowFinger = 2;
    float _minParallaxSpeed = 1;
    float _maxParallaxSpeed = 3;
    float _onMonkeyReloadParallaxSpeed = 0;
    float _speedChangingStep = 0.5f;
    float _speedChangingDeltaTime = 15;
    /// A tap on nothing below this height, and not behind the monkey, sends it into the void.
    float _voidHeight = -23;

    std::deque<MonkeyJumpingTrees*> _monkeysPool;
    MonkeyJumpingTrees* _currentMonkey = nullptr;
    Palm* _currentPalm = nullptr;
    Palm* _helpedPalm = nullptr;
    int _currentJumps = 0;
    int _currentMonkeysFalls = 0;
    float _currentParallaxSpeed = 0;
    float _monkeyParallaxLayerSpeed = 0;
    float _lastChangingSpeedTime = 0;
    float _monkeyGenerateHeight = 0;
    float _monkeyFallHeight = 0;
    float _leftCameraBound = 0;
    bool _isParallaxAllowed = false;
    bool _isFirstJumpMade = false;
    RidingFinger _finger;
    std::map<MonkeyJumpingTrees*, Subscription> _fallListeners;

    FIELDS(MiniGame, Required(_palms), Required(_parallax), Required(_monkeyParallaxLayer), Required(_monkeysContainer),
           _jumpsToWin, _monkeysFallsToShowFinger, _minParallaxSpeed, _maxParallaxSpeed, _onMonkeyReloadParallaxSpeed,
           _speedChangingStep, _speedChangingDeltaTime, _voidHeight)
};

} // namespace content::monkey
