/*
 * A tapping game in which a bear patrols the surface and catches one fish that swims among decoys.
 * OnFrame moves the swimmers and then passes a press to TapAt, which decides by the node that was
 * hit. A tap on the right fish runs CatchFish and the Catch routine, and TryFinishGame then brings
 * in the next fish or ends the game. _isInputLock holds back taps and timed hints during the
 * opening line, entrances, catches and the bear's own reaction. _bearMoving pauses the patrol
 * while a reaction or the routine has hold of the bear.
 */
#include "content/forest/bear/bear_fishing_game.h"

#include "engine/core/random.h"

namespace content::bear {
namespace {

/// Closer than this, a swimmer has reached its turning point.
constexpr float TurnDistance = 0.5f;
/// The bear stops this far short of the fish, on its own side, and dives.
constexpr float ReachDistance = 2;
/// A new fish comes in from this much farther out than its turning point.
constexpr float EntranceDistance = 4;
constexpr float EntranceSeconds = 1;
constexpr float WaterSlowing = 1.5f;
constexpr float CaughtSlowing = 0.1f;
/// Seconds that the bear takes for each unit of its way to the fish.
constexpr float ApproachSecondsPerUnit = 0.1f;
constexpr float SwallowDelay = 0.3f;
constexpr float SwallowSeconds = 0.4f;
constexpr int TapsOnNothingForFinger = 9;
constexpr int PraisedEvery = 3;

using enum AnimationBearWhite;

} // namespace

REGISTER_TYPE(Fish);
REGISTER_TYPE(BearFishingGame);

void Fish::OnFirstFrame()
{
    _horizontalWaypoints.clear();
    // Just the x of each point is kept; depth comes from the first point. With y0 at -2 and an
    // amplitude of 1 the fish swims between -3 and -1. At least one point is needed.
    for (const Node* point : _waypointTransforms)
        _horizontalWaypoints.push_back(point->Position().x);
    const float y0 = _waypointTransforms.front()->Position().y;
    _verticalBounds = {y0 - _verticalMoveAmplitude, y0 + _verticalMoveAmplitude};
    _currentSpeed = _speed;
    SetNewWaypoint();
}

void Fish::SetNewWaypoint()
{
    // The index moves on before it is used, so with two points the first target is the second
    // point. The modulo brings it back to the start of the list.
    _currentWaypointId = (_currentWaypointId + 1) % _horizontalWaypoints.size();
    const float x = _horizontalWaypoints[_currentWaypointId];
    _targetWaypoint = {x, Random::Range(_verticalBounds[0], _verticalBounds[1])};
    // The scale is positive when the target lies to the left and negative when it lies to the
    // right.
    _skeleton->SetSkeletonScaleX(Sign(GetNode()->Position().x - x));
}

void Fish::OnFrame()
{
    // A wriggling fish stays where it is; its target is kept, so it swims on to the same point
    // afterwards.
    if (_tapAnimation)
        return;
    if (toolkit::StepTowards(GetNode(), _targetWaypoint, _currentSpeed, TurnDistance))
        SetNewWaypoint();
}

void Fish::Tap()
{
    if (std::exchange(_tapAnimation, true))
        return;
    PlayAnimationOnce(_skeleton, AnimationFish::Tap, {}, [this] {
        _tapAnimation = false;
        LoopAnimation(_skeleton, AnimationFish::Swin);
    });
}

void BearFishingGame::CheckFields() const
{
    // Two points are assumed wherever an end is chosen: the entrance uses (from + 1) % 2, and the
    // bear's next end is 0 or 1.
    if (_bearWaypoints.size() != 2 || _fishWaypoints.size() != 2)
        throw std::invalid_argument("the bear and its fish each swim between two turning points");
}

void BearFishingGame::OnInitialize()
{
    if (!Data.Bear)
        throw std::invalid_argument("a bear fishes");
    Moves.Done = 0;
    _bearAnimationDescriptor = Data.Bear->Attached<AnimationDescriptor>();
    for (Fish* decoy : _incorrectFishes)
        decoy->SetEnabled(false);
}

void BearFishingGame::OnInitializeHelpers()
{
    TimeHelpInvoker.ActionRegistration(4, [this] { PlaySadAnimation(); });
    TimeHelpInvoker.ActionRegistration(5, [this] { PlayParticleOnFish(); });
    TimeHelpInvoker.ActionRegistration(7, [this] { PlayTaskSound(); });
    TimeHelpInvoker.ActionRegistration(9, [this] { ShowFinger(); });
    MisTapHelpInvoker.ActionRegistration(8, [this] { ShowFinger(); });
}

void BearFishingGame::OnStartScenario()
{
    for (Fish* decoy : _incorrectFishes)
        decoy->SetEnabled(true);
    // Hidden by a zero scale until its entrance tween makes it grow.
    _fish->GetNode()->SetLocalScale(Vec3(0));
    _isInputLock = true;
    _bearMoving = true;
    PlayCustomSound(ClipOf(AudioNames::MOM_28), true, [this] {
        // InitializeNextFish locks input again at once, so the first tap counts when the fish has
        // come in.
        _isInputLock = false;
        InitializeNextFish();
    });
}

void BearFishingGame::OnFrame()
{
    if (_bearMoving)
        MoveBear();
    MoveFish();
    // Placed after MoveFish, so the finger gets the position the fish has in this frame.
    if (_fingerFollows)
        CommonData->Finger->GetNode()->SetPosition(_fish->GetNode()->Position());
    if (!ReadTouches() || _isInputLock)
        return;
    if (BaseInput.WasPressed())
        TapAt(BaseInput.LastHit());
    else
        TimeHelpInvoker.Update();
}

void BearFishingGame::TapAt(const FingerHit& hit)
{
    PlayIdleAnimation();
    TimeHelpInvoker.Reset();
    const Node* tapped = hit.Hit3D.GetNode();
    if (!tapped) {
        PlayIncorrectSound();
        // Taps on nothing show the finger at the 9th, the 18th and so on; a catch sets the count
        // back to zero.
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
    // Carrying a Fish component is not enough: the fish must also be in this game's own list.
    if (auto* decoy = tapped->Attached<Fish>(); decoy && std::ranges::count(_incorrectFishes, decoy) > 0) {
        decoy->Tap();
        MisTapHelpInvoker.MisTap();
        return PlayIncorrectSound();
    }
    if (tapped == _underwaterObject) {
        // Water taps add up: a speed of 3 falls to 2, then to about 1.33, until the next fish
        // resets it. The tap then goes on to the incorrect sound.
        _currentFishSpeed /= WaterSlowing;
        for (Fish* other : _incorrectFishes)
            other->ReduceSpeed(WaterSlowing);
    }
    PlayIncorrectSound();
}

void BearFishingGame::MoveBear()
{
    _bearPatrol.Step(Data.Bear->GetNode(), _bearWaypoints, _bearSpeed, TurnDistance);
    UpdateBearScale(_bearPatrol.Target(_bearWaypoints));
}

void BearFishingGame::UpdateBearScale(Vec2 targetPosition) const
{
    Data.Bear->SetSkeletonScaleX(-Sign(targetPosition.x - Data.Bear->GetNode()->Position().x));
}

void BearFishingGame::MoveFish()
{
    if (_fishPatrol.Step(_fish->GetNode(), _fishWaypoints, _currentFishSpeed, TurnDistance))
        _fish->SetSkeletonScaleX(-_fish->SkeletonScale().x);
}

void BearFishingGame::InitializeNextFish()
{
    const auto from = static_cast<size_t>(Random::Range(0, 2));
    const Node* entrance = _fishWaypoints[from];
    // The side of the camera on which the entrance lies. With the camera at 0 and the entrance at
    // 6, side is 1: the fish starts at 10 and swims to 6.
    const float side = Sign(entrance->Position().x - CommonData->Camera->GetNode()->Position().x);
    Node* fish = _fish->GetNode();
    fish->SetPosition(Vec2(entrance->Position()) + Vec2(side * EntranceDistance, 0));
    fish->SetLocalScale(Vec3(0));
    _fish->SetSkeletonScaleX(side);

    _currentFishSpeed = _startFishSpeed;
    for (Fish* decoy : _incorrectFishes)
        decoy->ResetSpeed();
    _isInputLock = true;
    _bearMoving = true;
    _fishPatrol.End = (from + 1) % 2;
    _fishTween = Sequence(this)
                     .Append(TweenScale(fish, entrance->LocalScale(), EntranceSeconds))
                     .Join(TweenMove(fish, Vec2(entrance->Position()), EntranceSeconds))
                     .OnComplete([this] { _isInputLock = false; });
}

void BearFishingGame::CatchFish()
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
    _bearMoving = false;
    // The fish drifts on at a tenth of its speed, 0.3 instead of 3, while the bear comes.
    _currentFishSpeed *= CaughtSlowing;
    StartRoutine(Catch());
}

Routine BearFishingGame::Catch()
{
    SkeletonRenderer* bear = Data.Bear;
    Node* fish = _fish->GetNode();
    const Vec2 from = bear->GetNode()->Position();
    // A bear at 0 and a fish at 10 give a target of 8 and 0.8 s of swimming. The y stays the
    // bear's own, so it keeps to the surface.
    const Vec2 target{fish->Position().x - ReachDistance * Sign(fish->Position().x - from.x), from.y};
    UpdateBearScale(target);
    LoopAnimation(bear, Swim);
    co_await TweenMove(bear->GetNode(), target, glm::distance(target, from) * ApproachSecondsPerUnit);
    // Faced anew, because the fish has drifted since and a bear that was too close had to back
    // away.
    UpdateBearScale(fish->Position());
    _fishTween = TweenScale(fish, 0.0f, SwallowSeconds).SetDelay(SwallowDelay);
    co_await PerformAnimation(bear, Swim_Dives);
    co_await PerformAnimation(bear, Swim_Eat);
    LoopAnimation(bear, Swim);

    _bearPatrol.End = bear->SkeletonScale().x > 0 ? 0 : 1;
    _startFishSpeed += _fishSpeedStep;
    TryFinishGame();
}

void BearFishingGame::TryFinishGame()
{
    if (Moves.IsReached())
        GameOver();
    else
        InitializeNextFish();
}

void BearFishingGame::TapOnBear()
{
    _isInputLock = true;
    _bearMoving = false;
    PlayAnimationOnce(Data.Bear, Swim_Tap, NameOf(Swim), [this] {
        _isInputLock = false;
        _bearMoving = true;
    });
}

void BearFishingGame::ShowFinger()
{
    // This clears _fingerFollows, so the flag must be set after it.
    StopFingerFollower();
    Finger* finger = CommonData->Finger;
    finger->InitInPoint(_fish->GetNode()->Position()).OnComplete([finger] { finger->LoopTapAnimation(); });
    _fingerFollows = true;
}

void BearFishingGame::StopFingerFollower()
{
    _fingerFollows = false;
    HideFinger();
}

void BearFishingGame::PlayIdleAnimation() const
{
    if (_bearAnimationDescriptor)
        _bearAnimationDescriptor->PlayReaction(AnimationDescriptor::DefaultAnimationType::Idle);
}

void BearFishingGame::PlaySadAnimation() const
{
    if (_bearAnimationDescriptor)
        _bearAnimationDescriptor->PlayReaction(AnimationDescriptor::DefaultAnimationType::Sad);
}

void BearFishingGame::GameOver()
{
    _bearMoving = false;
    _fingerFollows = false;
    // Stops an entrance or a swallow still running, so its tween does not go on once the game is
    // over.
    _fishTween.Kill();
    Moves.Hide();
    MiniGame::GameOver();
}

} // namespace content::bear
