#pragma once

#include "content/cast/bear.h"
#include "content/cast/fish.h"
#include "content/forest/bear/audio_names.h"
#include "minigame/mini_game.h"
#include "scenario/companion/tap_reactions.h"
#include "toolkit/to_and_fro.h"

namespace content::bear {

using namespace minigame;

struct BearFishingGameData {
    /// The bear that fishes, on the water's surface.
    SkeletonRenderer* Bear = nullptr;
};

/// A fish that swims to and fro among the one that the bear wants, each turn at another depth.
class Fish : public Component {
public:
    void ResetSpeed() { _currentSpeed = _speed; }
    void ReduceSpeed(float speedMultiplier) { _currentSpeed /= speedMultiplier; }
    /// It wriggles, and swims on; a tap while it wriggles changes nothing.
    void Tap();

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void SetNewWaypoint();

    SkeletonRenderer* _skeleton = nullptr;
    std::vector<Node*> _waypointTransforms;
    float _speed = 1;
    /// How far above and below the first turning point it may swim.
    float _verticalMoveAmplitude = 1;

    std::vector<float> _horizontalWaypoints;
    std::array<float, 2> _verticalBounds{};
    float _currentSpeed = 0;
    size_t _currentWaypointId = 0;
    Vec2 _targetWaypoint{};
    bool _tapAnimation = false;

    FIELDS(Component, Required(_skeleton), Required(_waypointTransforms), _speed, _verticalMoveAmplitude)
};

/// The white bear swims to and fro on the water while one fish swims under it among others. The child taps that
/// fish, and the bear dives for it and eats it; each next fish is a little quicker. A tap on the water slows them all.
class BearFishingGame : public MiniGame<BearFishingGameData> {
public:
    static constexpr int FishesToEat = 5;

    BearFishingGame() { Moves.Needed = FishesToEat; }

    void CheckFields() const override;

private:
    void OnInitialize() override;
    void OnInitializeHelpers() override;
    void OnStartScenario() override;
    void OnFrame() override;
    void GameOver() override;

    void TapAt(const FingerHit& hit);
    void TryFinishGame();
    void InitializeNextFish();
    void MoveBear();
    void MoveFish();
    void PlayIdleAnimation() const;
    void PlaySadAnimation() const;
    void ShowFinger();
    void TapOnBear();
    void CatchFish();
    Routine Catch();
    void PlayParticleOnFish() const { PlayShortParticlesAtPoint(_fish->GetNode()->Position()); }
    void UpdateBearScale(Vec2 targetPosition) const;
    void StopFingerFollower();

    Node* _underwaterObject = nullptr;
    std::vector<Node*> _bearWaypoints;
    std::vector<Node*> _fishWaypoints;
    SkeletonRenderer* _fish = nullptr;
    float _startFishSpeed = 3;
    float _fishSpeedStep = 0.3f;
    float _bearSpeed = 2;
    std::vector<Fish*> _incorrectFishes;

    AnimationDescriptor* _bearAnimationDescriptor = nullptr;
    float _currentFishSpeed = 0;
    toolkit::ToAndFro _fishPatrol;
    toolkit::ToAndFro _bearPatrol;
    bool _isInputLock = true;
    bool _bearMoving = false;
    bool _fingerFollows = false;
    int _mistapsOnAir = 0;
    Tween _fishTween;

    FIELDS(MiniGame, Required(_underwaterObject), Required(_bearWaypoints), Required(_fishWaypoints), Required(_fish),
           _startFishSpeed, _fishSpeedStep, _bearSpeed, Required(_incorrectFishes))
};

} // namespace content::bear
