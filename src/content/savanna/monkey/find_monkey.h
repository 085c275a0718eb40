#pragma once

#include "content/cast/monkey.h"
#include "content/savanna/monkey/audio_names.h"
#include "content/savanna/monkey/riding_finger.h"
#include "engine/collision/collider.h"
#include "minigame/hinted_game.h"
#include "scenario/companion/animation_tumo.h"
#include "toolkit/parallax/parallax.h"

namespace content::monkey {

using namespace minigame;

struct FindMonkeyGameData {
    SkeletonRenderer* Tumo = nullptr;
};

/// A monkey that sits hidden in a tree of the jungle until the child finds it; then it jumps down and dances.
class HidingMonkey : public Component {
public:
    /// Still to be found, or found, on this pass of its tree through the view.
    bool WasGenerated = false;
    bool IsFound = false;

    SkeletonRenderer* Animator() const { return _animator; }

    /// Sits down in a tree, small, behind the things in front of the jungle.
    void SitToPoint(Node* point);
    /// Back up in its tree, ready to be found.
    void ResetToSitPose();
    /// Jumps down to the ground and dances there; `onComplete` when it has landed.
    void Appear(Name dance, Action onComplete);
    void StopSearch()
    {
        WasGenerated = false;
        IsFound = false;
    }
    void Pulse(float value, float seconds);

private:
    void OnCreate() override;

    static constexpr float SittingScale = 0.6f;
    static constexpr float JumpDownY = -6.5f;
    static constexpr float JumpDownSeconds = 0.7f;
    static constexpr float JumpDownAfterSeconds = 0.6f;

    SkeletonRenderer* _animator = nullptr;
    HitBox2D* _collider = nullptr;
    Node* _sittingPoint = nullptr;
    /// Of the collider while it sits, in the monkey's own units.
    Vec2 _colliderOffset{0, 1.2f};
    Vec2 _colliderSize{2.8f, 2.8f};

    FIELDS(Component, _colliderOffset, _colliderSize)
};

/// A tile of the jungle with the trees that monkeys sit in.
class FindMonkeyParallaxLayerPart : public toolkit::ParallaxLayerPart {
public:
    /// A searchable monkey that nobody found has gone out of view on the left.
    Event<> OnMonkeyMissed;

    const std::vector<Node*>& MonkeyPoints() const { return _monkeysPoints; }
    void AddMonkeyToPart(HidingMonkey* monkey, Node* point);

    void MovePart(Vec3 cameraPosition, Vec3 scrollDelta, float viewZone) override;
    /// The tile has come round to the right again: its monkeys sit in their trees anew.
    void ResetPart() override;

private:
    /// How far beyond the view's left edge a monkey still counts as in view.
    static constexpr float MonkeyResetScreenOffset = 7.5f;

    std::vector<Node*> _monkeysPoints;
    std::vector<HidingMonkey*> _monkeysOnPart;

    FIELDS(toolkit::ParallaxLayerPart, _monkeysPoints)
};

/// Tumo walks through the jungle and the child finds the monkeys hidden in its trees. The first is found while the
/// jungle stands still; then it scrolls by, a little faster after each monkey found and a little slower after each
/// one that got away. Each find is counted aloud, and the monkey jumps down to dance.
class FindMonkey : public MiniGame<FindMonkeyGameData, HintedGame> {
private:
    void OnInitialize() override;
    void OnInitializeHelpers() override;
    void OnStartScenario() override;
    void OnFrame() override;
    void GameOver() override;
    void ResetHelpers() override;
    void PulseHelp() override;
    void FingerHelp() override;

    void BlockJunglesParallaxBlock(bool blockState) const;
    void SetTutorialSettings();
    void SetSearchSettings();
    void FillLayerPartByMonkeys();
    std::vector<HidingMonkey*> GetVisibleMonkeys() const;
    void TutorialFinalAction();
    void MonkeyMissedHandler();
    void TapOnTumo();
    void TapOnMonkey(Vec2 touchPoint, HidingMonkey* monkey);
    void OnMonkeyCounted(HidingMonkey* monkey);
    void ChangeSpeed(float by);
    Routine OnAllMonkeysFound();
    void OnFingerDown(const FingerHit& hit);

    static constexpr float PulseValue = 0.3f;
    static constexpr float PulseSeconds = 0.5f;
    static constexpr float TumoTapSeconds = 1.5f;
    static constexpr float TutorialTalkAfterSeconds = 2;
    static constexpr float ObstacleClearance = 2;
    static constexpr int FoundMonkeyTapsForTask = 4;
    static constexpr int MissedMonkeysForTask = 3;

    std::vector<AudioClip*> _counterSounds;
    std::vector<HidingMonkey*> _hiddenMonkeysPool;
    toolkit::Parallax* _parallax = nullptr;
    std::vector<FindMonkeyParallaxLayerPart*> _monkeysParallaxLayerParts;
    std::vector<Node*> _viewObstacles;
    float _minMovingSpeed = 0.03f;
    float _maxMovingSpeed = 0.08f;
    float _movingSpeedChangingDelta = 0.01f;

    HidingMonkey* _lastTouchedMonkey = nullptr;
    RidingFinger _finger;
    int _foundMonkeysCount = 0;
    /// The first tap on a monkey found already says the task again.
    int _alreadyFoundMonkeysTaps = FoundMonkeyTapsForTask - 1;
    int _missedMonkeysCount = 0;
    Vec3 _currentMovingSpeed{0};
    bool _isTumoTouched = false;
    AnimationTumo _onTumoTapAnimation = AnimationTumo::Idle_Listen;
    AnimationTumo _tumoIdleSearchAnimation = AnimationTumo::Idle_Look_Top;
    float _rightCameraBound = 0;
    float _leftCameraBound = 0;
    AnimationMonkey _defaultDance = AnimationMonkey::Dance;
    std::vector<AnimationMonkey> _randomDances;
    AnimationMonkey _lastDanceAnimation = AnimationMonkey::Dance;
    std::vector<Subscription> _missedSubscriptions;

    FIELDS(MiniGame, Required(_counterSounds), Required(_hiddenMonkeysPool), Required(_parallax),
           Required(_monkeysParallaxLayerParts), _viewObstacles, _minMovingSpeed, _maxMovingSpeed,
           _movingSpeedChangingDelta)
};

} // namespace content::monkey
