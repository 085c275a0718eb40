/*
 * Lets a duck and a fish patrol between two ends each until the child taps the fish. OnFrame moves
 * both, and flags hand either one over to a tween or a reaction for a while. A catch sends the
 * duck to the fish, and her eating animation leads to InitializeNextFish or, after the last one,
 * to GameOver. Input is closed from the catch until the next fish has come in.
 */
#include "content/farm/duck/fishing_game.h"

namespace content::duck {

REGISTER_TYPE(FishingGame);

using enum AnimationDuck;

void FishingGame::CheckFields() const
{
    if (_duckWaypoints.size() != 2 || _fishWaypoints.size() != 2)
        throw std::invalid_argument("the duck and the fish each swim between two ends");
}

void FishingGame::OnStartScenario()
{
    TapGame::OnStartScenario();
    AllowInput(false);
    _fish->GetNode()->SetLocalScale(Vec3(0));
    SwimOn();
    PlayTaskSound(true, [this] { InitializeNextFish(); });
}

void FishingGame::OnFrame()
{
    if (!IsOver()) {
        if (_duckMoving)
            MoveDuck();
        // While the fish is coming in, a tween sets its position, and patrolling too would fight
        // with it.
        if (!_fishComingIn)
            MoveFish();
        if (_fingerFollows && CommonData->Finger)
            CommonData->Finger->GetNode()->SetPosition(_fish->GetNode()->Position());
    }
    TapGame::OnFrame();
}

void FishingGame::SwimOn()
{
    _duckMoving = true;
    LoopAnimation(Data.Duck, Swim);
}

void FishingGame::FaceDuck(float targetX) const
{
    // A positive scale looks left, hence the minus: with the duck at x 2 and a target at x 5 the
    // result is -1, to the right.
    Data.Duck->SetSkeletonScaleX(-Sign(targetX - Data.Duck->GetNode()->Position().x));
}

void FishingGame::MoveDuck()
{
    _duckPatrol.Step(Data.Duck->GetNode(), _duckWaypoints, _duckSpeed, TurnDistance);
    // Asked for after the step, which may have switched the target at an end.
    FaceDuck(_duckPatrol.Target(_duckWaypoints).x);
}

void FishingGame::MoveFish()
{
    // The rest runs when the fish turns at an end.
    if (!_fishPatrol.Step(_fish->GetNode(), _fishWaypoints, _currentFishSpeed, TurnDistance))
        return;
    _fish->SetSkeletonScaleX(-_fish->SkeletonScale().x);
    Node* bubbles = _fishBubbles->GetNode();
    // The bubbles' offset is mirrored by hand to change sides with the fish: 0.6 becomes -0.6.
    bubbles->SetLocalPosition(Vec2(-bubbles->LocalPosition().x, bubbles->LocalPosition().y));
}

void FishingGame::InitializeNextFish()
{
    _fishBubbles->Stop();
    Node* fish = _fish->GetNode();
    fish->SetPosition(_startFishPoint->Position());
    fish->SetLocalScale(Vec3(0));
    _fish->SetSkeletonScaleX(-1);
    AllowInput(false);
    SwimOn();
    // Undoes the slowing from the catch and from taps on the water object.
    _currentFishSpeed = _startFishSpeed;
    // The fish arrives at waypoint 0, so it has to head for waypoint 1.
    _fishPatrol.End = 1;
    _fishComingIn = true;
    Node* first = _fishWaypoints[0];
    _fishTween =
        Sequence(this)
            .Append(TweenScale(fish, first->LocalScale(), 1))
            .Join(TweenMove(fish, Vec2(first->Position()), 1))
            .OnComplete([this] {
                _fishComingIn = false;
                Node* bubbles = _fishBubbles->GetNode();
                // The last fish may have been caught facing either way, so the absolute value puts
                // the bubbles back on the starting side.
                bubbles->SetLocalPosition(Vec2(std::abs(bubbles->LocalPosition().x), bubbles->LocalPosition().y));
                _fishBubbles->Clear();
                _fishBubbles->Play();
                TimeHelpInvoker.Reset();
                AllowInput(true);
            });
}

void FishingGame::OnTap(const FingerHit& hit)
{
    const Node* tapped = hit.Hit2D.GetNode();
    if (tapped == Data.Duck->GetNode()) {
        CountWrongTap();
        return TapOnDuck();
    }
    if (tapped == _fish->GetNode()) {
        RewardTap(hit, RightSound::PlayOn);
        return CatchFish();
    }
    if (!tapped)
        return TapOnNothing();
    CountWrongTap();
    // Each such tap divides the speed again, and this lasts until the next fish.
    if (tapped == _underwaterObject)
        _currentFishSpeed /= WaterSlowing;
    PlayIncorrectSound();
}

void FishingGame::TapOnNothing()
{
    // Counted until a catch: the first miss makes the duck sad, and each multiple of the limit
    // repeats the request and shows the finger.
    ++_mistapsOnAir;
    if (_mistapsOnAir == 1)
        LoopAnimation(Data.Duck, SwimSad);
    if (_mistapsOnAir % TapsOnNothingForHelp == 0) {
        PlayTaskSound();
        FingerHelp();
    }
    CountWrongTap();
}

void FishingGame::TapOnDuck()
{
    AllowInput(false);
    _duckMoving = false;
    PlayAnimationOnce(Data.Duck, Tap, NameOf(Swim), [this] {
        AllowInput(true);
        SwimOn();
    });
}

void FishingGame::CatchFish()
{
    const bool last = Moves.Count();
    TerminateTaskSound();
    ResetHelpers();
    RightAnswer();
    _mistapsOnAir = 0;
    _fishBubbles->Stop();
    // The last fish's praise is the game's end, and the fish swims on, slowed, until the duck eats it.
    PraiseOrEnd(last, {.Confetti = false});
    AllowInput(false);
    _duckMoving = false;
    _currentFishSpeed *= CaughtSlowing;

    Node* duck = Data.Duck->GetNode();
    Node* fish = _fish->GetNode();
    const Vec2 from = duck->Position();
    const float fishX = fish->Position().x;
    // Stops short of the fish on the duck's side: from x 0 to a fish at x 10 with a reach of 2,
    // she goes to x 8. If she is already nearer than that, she backs away, which is why she is
    // turned to the fish again on arrival.
    const Vec2 target{fishX - ReachDistance * Sign(fishX - from.x), from.y};
    FaceDuck(target.x);
    LoopAnimation(Data.Duck, Swim);
    _fishTween = TweenMove(duck, target, glm::distance(from, target) * 0.1f).OnComplete([this, fish, fishX, last] {
        FaceDuck(fishX);
        _fishTween = TweenScale(fish, 0.0f, 0.4f).SetDelay(0.3f);
        PlayAnimationOnce(Data.Duck, SwimEatFish, {}, [this, last] {
            const Action next = [this, last] {
                // She patrols on the way she is looking: a positive scale, to the left, picks end
                // 0.
                _duckPatrol.End = Data.Duck->SkeletonScale().x > 0 ? 0 : 1;
                last ? GameOver() : InitializeNextFish();
            };
            // After the first and the third fish she says how good it was.
            if (Moves.Done % 2 == 1)
                return void(Say(Data.Duck, AudioNames::DUCK_10, SwimTalk, NameOf(Swim), next));
            LoopAnimation(Data.Duck, Swim);
            next();
        });
    });
}

void FishingGame::ResetHelpers()
{
    TapGame::ResetHelpers();
    _fingerFollows = false;
}

void FishingGame::FingerHelp()
{
    ShowFingerAtPoint(_fish->GetNode()->Position(), true);
    _fingerFollows = true;
}

void FishingGame::GameOver()
{
    _duckMoving = false;
    _fingerFollows = false;
    _fishBubbles->Stop();
    Moves.Hide();
    TapGame::GameOver();
}

} // namespace content::duck
