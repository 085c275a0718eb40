/*
 * The game and its decoy fish: the decoys steer themselves, while the fish to be caught is a plain
 * skeleton moved by the game. Each round starts with InitializeNextFish, waits for a tap on that
 * fish, and runs through CatchFish and Catch to TryFinishGame, which starts the next round or ends
 * the game. Speeds have a lasting value and a current one; the current one is slowed by taps and
 * renewed at the start of a round. Input stays locked from a catch until the next fish has come
 * in, so two catches cannot overlap.
 */
#pragma once

#include "content/cast/bear.h"
#include "content/cast/fish.h"
#include "content/forest/bear/audio_names.h"
#include "engine/core/random.h"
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
    /// Closer than this, a swimmer has reached its turning point.
    static constexpr float TurnDistance = 0.5f;

    // Undoes every slowing since the last reset, because _speed itself is not touched by
    // ReduceSpeed.
    void ResetSpeed() { _currentSpeed = _speed; }
    // Divides, so a value above 1 slows the fish, calls add up, and zero must not be passed.
    void ReduceSpeed(float speedMultiplier) { _currentSpeed /= speedMultiplier; }
    /// It wriggles, and swims on; a tap while it wriggles changes nothing.
    void Tap()
    {
        // exchange sets the flag and returns its old value in one step: the first tap gets false
        // and goes on, later ones get true and leave.
        if (std::exchange(_tapAnimation, true))
            return;
        // The flag is cleared when the animation ends, and that lets OnFrame move the fish again.
        PlayAnimationOnce(_skeleton, AnimationFish::Tap, {}, [this] {
            _tapAnimation = false;
            LoopAnimation(_skeleton, AnimationFish::Swin);
        });
    }

private:
    void OnFirstFrame() override
    {
        _horizontalWaypoints.clear();
        for (const Node* point : _waypointTransforms)
            _horizontalWaypoints.push_back(point->Position().x);
        // The other points' heights are ignored; just their x counts.
        const float y0 = _waypointTransforms.front()->Position().y;
        _verticalBounds = {y0 - _verticalMoveAmplitude, y0 + _verticalMoveAmplitude};
        // Must come before the first OnFrame step, since _currentSpeed starts at 0.
        _currentSpeed = _speed;
        SetNewWaypoint();
    }

    void OnFrame() override
    {
        if (_tapAnimation)
            return;
        if (toolkit::StepTowards(GetNode(), _targetWaypoint, _currentSpeed, TurnDistance))
            SetNewWaypoint();
    }

    void SetNewWaypoint()
    {
        _currentWaypointId = (_currentWaypointId + 1) % _horizontalWaypoints.size();
        const float x = _horizontalWaypoints[_currentWaypointId];
        // The depth is drawn anew at each turn, so the way between the same two points differs
        // from one crossing to the next.
        _targetWaypoint = {x, Random::Range(_verticalBounds[0], _verticalBounds[1])};
        _skeleton->SetSkeletonScaleX(Sign(GetNode()->Position().x - x));
    }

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

    // Set in the constructor, so the goal is known before OnInitialize resets the number done.
    BearFishingGame() { Moves.Needed = FishesToEat; }

    void CheckFields() const override
    {
        if (_bearWaypoints.size() != 2 || _fishWaypoints.size() != 2)
            throw std::invalid_argument("the bear and its fish each swim between two turning points");
    }

private:
    using enum AnimationBearWhite;

    /// The bear stops this far short of the fish, on its own side, and dives.
    static constexpr float ReachDistance = 2;
    /// A new fish comes in from this much farther out than its turning point.
    static constexpr float EntranceDistance = 4;
    static constexpr float EntranceSeconds = 1;
    static constexpr float WaterSlowing = 1.5f;
    // A tenth, multiplied into the current speed alone; the next entrance sets it back from
    // _startFishSpeed.
    static constexpr float CaughtSlowing = 0.1f;
    /// Seconds that the bear takes for each unit of its way to the fish.
    static constexpr float ApproachSecondsPerUnit = 0.1f;
    static constexpr float SwallowDelay = 0.3f;
    static constexpr float SwallowSeconds = 0.4f;
    static constexpr int TapsOnNothingForFinger = 9;
    static constexpr int PraisedEvery = 3;

    void OnInitialize() override
    {
        if (!Data.Bear)
            throw std::invalid_argument("a bear fishes");
        Moves.Done = 0;
        // May be null if the bear has no such component, so PlayIdleAnimation and PlaySadAnimation
        // check it.
        _bearAnimationDescriptor = Data.Bear->Attached<AnimationDescriptor>();
        // The decoys rest until OnStartScenario enables them.
        for (Fish* decoy : _incorrectFishes)
            decoy->SetEnabled(false);
    }

    void OnInitializeHelpers() override
    {
        // The strings are the keys under which the hints are registered, so renaming a method does
        // not rename its hint.
        NameHint("PlaySadAnimation", [this] { PlaySadAnimation(); });
        NameHint("PlayParticleOnFish", [this] { PlayParticleOnFish(); });
        NameHint("ShowFinger", [this] { ShowFinger(); });
    }

    void OnStartScenario() override
    {
        for (Fish* decoy : _incorrectFishes)
            decoy->SetEnabled(true);
        _fish->GetNode()->SetLocalScale(Vec3(0));
        _isInputLock = true;
        _bearMoving = true;
        // The lambda opens input, but InitializeNextFish closes it again before returning; the end
        // of the entrance tween opens it for good.
        PlayCustomSound(ClipOf(AudioNames::MOM_28), true, [this] {
            _isInputLock = false;
            InitializeNextFish();
        });
    }

    void OnFrame() override
    {
        if (_bearMoving)
            MoveBear();
        // Runs during a lock as well, which is why a caught fish still drifts.
        MoveFish();
        if (_fingerFollows)
            CommonData->Finger->GetNode()->SetPosition(_fish->GetNode()->Position());
        if (!ReadTouches() || _isInputLock)
            return;
        // Timed hints advance on frames without a press; a press resets them in TapAt.
        if (BaseInput.WasPressed())
            TapAt(BaseInput.LastHit());
        else
            TimeHelpInvoker.Update();
    }

    void GameOver() override
    {
        // Both flags go first, so later frames neither patrol nor move the finger. The base class
        // is called last, after the game's own state has been put to rest.
        _bearMoving = false;
        _fingerFollows = false;
        _fishTween.Kill();
        Moves.Hide();
        MiniGame::GameOver();
    }

    void TapAt(const FingerHit& hit)
    {
        // An accepted tap of whatever kind ends a sad pose and starts the wait for timed hints
        // anew.
        PlayIdleAnimation();
        TimeHelpInvoker.Reset();
        const Node* tapped = hit.Hit3D.GetNode();
        if (!tapped) {
            PlayIncorrectSound();
            // The prefix increment counts this tap first, so the finger comes on the 9th and not
            // on the 10th.
            if (++_mistapsOnAir % TapsOnNothingForFinger == 0)
                ShowFinger();
            return;
        }
        if (tapped == Data.Bear->GetNode()) {
            PlayIncorrectSound();
            return TapOnBear();
        }
        if (tapped == _fish->GetNode()) {
            PlayShortParticlesAtPoint(hit.Hit3D.Point);
            return CatchFish();
        }
        if (auto* decoy = tapped->Attached<Fish>(); decoy && std::ranges::count(_incorrectFishes, decoy) > 0) {
            decoy->Tap();
            MisTapHelpInvoker.MisTap();
            return PlayIncorrectSound();
        }
        if (tapped == _underwaterObject) {
            // Slows the wanted fish and the decoys by the same factor, so the difference between
            // their speeds gives nothing away; at 3 one tap leaves 2.
            _currentFishSpeed /= WaterSlowing;
            for (Fish* other : _incorrectFishes)
                other->ReduceSpeed(WaterSlowing);
        }
        PlayIncorrectSound();
    }

    void TryFinishGame()
    {
        if (Moves.IsReached())
            GameOver();
        else
            InitializeNextFish();
    }

    void InitializeNextFish()
    {
        const auto from = static_cast<size_t>(Random::Range(0, 2));
        // This waypoint gives the fish's place and also its full size, through LocalScale() in the
        // tween below.
        const Node* entrance = _fishWaypoints[from];
        const float side = Sign(entrance->Position().x - CommonData->Camera->GetNode()->Position().x);
        Node* fish = _fish->GetNode();
        fish->SetPosition(Vec2(entrance->Position()) + Vec2(side * EntranceDistance, 0));
        fish->SetLocalScale(Vec3(0));
        // A fish entering from the right gets a positive scale, and one from the left a negative
        // one, so it faces inward.
        _fish->SetSkeletonScaleX(side);

        _currentFishSpeed = _startFishSpeed;
        for (Fish* decoy : _incorrectFishes)
            decoy->ResetSpeed();
        _isInputLock = true;
        _bearMoving = true;
        // The patrol aims at the end opposite the entrance, which matches the facing just set.
        _fishPatrol.End = (from + 1) % 2;
        _fishTween = Sequence(this)
                         .Append(TweenScale(fish, entrance->LocalScale(), EntranceSeconds))
                         .Join(TweenMove(fish, Vec2(entrance->Position()), EntranceSeconds))
                         .OnComplete([this] { _isInputLock = false; });
    }

    void MoveBear()
    {
        _bearPatrol.Step(Data.Bear->GetNode(), _bearWaypoints, _bearSpeed, Fish::TurnDistance);
        // Faced after the step, so a target changed by a turn shows in the same frame.
        UpdateBearScale(_bearPatrol.Target(_bearWaypoints));
    }

    void MoveFish()
    {
        if (_fishPatrol.Step(_fish->GetNode(), _fishWaypoints, _currentFishSpeed, Fish::TurnDistance))
            _fish->SetSkeletonScaleX(-_fish->SkeletonScale().x);
    }

    void PlayIdleAnimation() const
    {
        if (_bearAnimationDescriptor)
            _bearAnimationDescriptor->PlayReaction(AnimationDescriptor::DefaultAnimationType::Idle);
    }

    void PlaySadAnimation() const
    {
        if (_bearAnimationDescriptor)
            _bearAnimationDescriptor->PlayReaction(AnimationDescriptor::DefaultAnimationType::Sad);
    }

    void ShowFinger()
    {
        // Takes away a finger that is already out before a new one is shown. It also clears the
        // flag, which is therefore set last.
        StopFingerFollower();
        ShowFingerAtPoint(_fish->GetNode()->Position(), true);
        _fingerFollows = true;
    }

    void TapOnBear()
    {
        // Closes input until the reaction ends, so a second tap cannot restart it. The patrol
        // waits as well and goes on to the same end.
        _isInputLock = true;
        _bearMoving = false;
        PlayAnimationOnce(Data.Bear, Swim_Tap, NameOf(Swim), [this] {
            _isInputLock = false;
            _bearMoving = true;
        });
    }

    void CatchFish()
    {
        // The mother praises the first catch and the fourth.
        if (Moves.Done % PraisedEvery == 0)
            PlayPraise();
        Moves.Count();
        TerminateTaskSound();
        MisTapHelpInvoker.Reset();
        StopFingerFollower();
        _mistapsOnAir = 0;
        PlayParticleOnFish();
        _isInputLock = true;
        // Catch moves the bear with a tween, and the patrol would pull against it;
        // InitializeNextFish lets the patrol go on.
        _bearMoving = false;
        _currentFishSpeed *= CaughtSlowing;
        StartRoutine(Catch());
    }

    Routine Catch()
    {
        SkeletonRenderer* bear = Data.Bear;
        Node* fish = _fish->GetNode();
        const Vec2 from = bear->GetNode()->Position();
        // A bear closer than 2 units has to back away: at 9 with the fish at 10, the target is 8.
        // It turns left for the move and right again at UpdateBearScale(fish->Position()).
        const Vec2 target{fish->Position().x - ReachDistance * Sign(fish->Position().x - from.x), from.y};
        UpdateBearScale(target);
        LoopAnimation(bear, Swim);
        co_await TweenMove(bear->GetNode(), target, glm::distance(target, from) * ApproachSecondsPerUnit);
        UpdateBearScale(fish->Position());
        // Not awaited: the fish starts shrinking 0.3 s into the dive and is gone at 0.7 s, while
        // the dive animation plays.
        _fishTween = TweenScale(fish, 0.0f, SwallowSeconds).SetDelay(SwallowDelay);
        co_await PerformAnimation(bear, Swim_Dives);
        co_await PerformAnimation(bear, Swim_Eat);
        LoopAnimation(bear, Swim);

        // A positive scale means the bear looks left. Sending it to waypoint 0 then, and to 1
        // otherwise, keeps it swimming the way it faces, provided waypoint 0 is the left one.
        _bearPatrol.End = bear->SkeletonScale().x > 0 ? 0 : 1;
        // Raised before TryFinishGame, because the next entrance copies it; with the default
        // values the five fish swim at 3, 3.3, 3.6, 3.9 and 4.2.
        _startFishSpeed += _fishSpeedStep;
        TryFinishGame();
    }

    void PlayParticleOnFish() const { PlayShortParticlesAtPoint(_fish->GetNode()->Position()); }
    void UpdateBearScale(Vec2 targetPosition) const
    {
        // Negated, so a target to the left gives a positive scale; Catch reads the bear's
        // direction back from this sign.
        Data.Bear->SetSkeletonScaleX(-Sign(targetPosition.x - Data.Bear->GetNode()->Position().x));
    }

    void StopFingerFollower()
    {
        _fingerFollows = false;
        HideFinger();
    }

    // The node hit when the child taps the water; it slows the fish.
    Node* _underwaterObject = nullptr;
    std::vector<Node*> _bearWaypoints;
    std::vector<Node*> _fishWaypoints;
    SkeletonRenderer* _fish = nullptr;
    float _startFishSpeed = 3;
    float _fishSpeedStep = 0.3f;
    float _bearSpeed = 2;
    std::vector<Fish*> _incorrectFishes;

    AnimationDescriptor* _bearAnimationDescriptor = nullptr;
    // Copied from _startFishSpeed at each entrance, then divided by water taps and cut to a tenth
    // by a catch.
    float _currentFishSpeed = 0;
    toolkit::ToAndFro _fishPatrol;
    toolkit::ToAndFro _bearPatrol;
    // Starts closed, so nothing can be tapped before the first fish is in.
    bool _isInputLock = true;
    bool _bearMoving = false;
    bool _fingerFollows = false;
    // Counts taps that hit no node since the last catch; taps on the bear, a decoy or the water
    // leave it alone.
    int _mistapsOnAir = 0;
    // Holds the entrance first and the swallow later, so GameOver can stop whichever was started
    // last.
    Tween _fishTween;

    FIELDS(MiniGame, Required(_underwaterObject), Required(_bearWaypoints), Required(_fishWaypoints), Required(_fish),
           _startFishSpeed, _fishSpeedStep, _bearSpeed, Required(_incorrectFishes))
};

REGISTER_TYPE(Fish);
REGISTER_TYPE(BearFishingGame);

} // namespace content::bear
