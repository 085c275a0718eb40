/*
 * Adds a buoy count, Tumo's animations and the spoken directions to the running template, through
 * the hooks overridden here. Each ObstaclePassed event raises the count until Win ends the race;
 * the subscription is held from OnInitialize to GameOver.
 */
#include "content/transport/boat/buoy_game.h"

#include "scenario/companion/animation_tumo.h"

namespace content::boat {

REGISTER_TYPE(BuoyGame);

void BuoyGame::OnInitialize()
{
    _passed = ObstaclePassed.Add(this, &BuoyGame::OnObstaclePassed);
    RunningRules::OnInitialize();
    _tumoReaction = scenario::FindReaction(Data.Tumo->GetNode(), "Tap");
}

void BuoyGame::OnInitializeHelpers()
{
    NameHint("TumoReaction", [this] { PlayTumoReaction(); });
}

void BuoyGame::OnStartScenario()
{
    _obstaclesPassed = 0;
    RunningRules::OnStartScenario();
    // ChangeRunnerTrack multiplies this by the lane's scale, so lane scales do not build up from
    // one change to the next.
    _startScale = Data.Runner->LocalScale();
}

void BuoyGame::PlayTumoReaction() const
{
    if (_tumoReaction)
        _tumoReaction->PlayReaction();
}

void BuoyGame::OnRunnerMoving()
{
    LoopAnimation(Data.Tumo, scenario::AnimationTumo::Idle_Pandle_Swim);
}

void BuoyGame::OnRunnerStopped()
{
    LoopAnimation(Data.Tumo, scenario::AnimationTumo::Idle_Pandle);
    // At the last stop, as the race ends, the mother says nothing more.
    if (BaseInput.IsLock)
        return;
    Say(CurrentTrackOrigin == 0 ? AudioNames::BOAT_MOM_7 : AudioNames::BOAT_MOM_8);
}

void BuoyGame::ChangeRunnerTrack(float targetPosition, Action onComplete, float targetScale)
{
    // The offset shrinks with the lane's scale: with the default of -1, a lane at 2 and a scale of
    // 0.8 put the boat at 2 - 0.8 = 1.2.
    Node* boat = Data.Runner;
    Sequence(this)
        .Append(TweenMoveY(boat, targetPosition + _boatVerticalOffset * targetScale, LaneChangeSeconds)
                    .SetEase(Ease::OutSine))
        .Join(TweenScale(boat, _startScale * targetScale, LaneChangeSeconds).SetEase(Ease::OutSine))
        .OnComplete([onComplete = std::move(onComplete)] {
            if (onComplete)
                onComplete();
        });
}

void BuoyGame::OnObstaclePassed()
{
    // Buoys can still be passed while the boat runs on after the win; the test for equality lets
    // only the tenth one call Win.
    if (++_obstaclesPassed == BuoysToPass)
        Win();
}

void BuoyGame::GameOver()
{
    ObstaclePassed.Remove(std::exchange(_passed, Subscription::None));
    RunningGame::GameOver();
}

void BuoyGame::Win()
{
    // The boat sails on past the last buoy while the mother praises, and the child may still steer.
    End({.Seconds = CheerSeconds, .RunsOn = true});
}

} // namespace content::boat
