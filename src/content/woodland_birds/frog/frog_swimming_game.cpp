/*
 * Adds the frog's looks and the end of the game to a running game whose moves come from its base.
 * The base's hooks switch the swimming animation, seat the waiting frogs on obstacles, keep the
 * mask under the runner and glide both to a new lane. Passed obstacles are counted through a
 * subscription that lasts from OnInitialize to GameOver.
 */
#include "content/woodland_birds/frog/frog_swimming_game.h"

namespace content::frog {

REGISTER_TYPE(FrogSwimmingGame);

void FrogSwimmingGame::OnInitialize()
{
    // A copy to use up, as GameOver still needs the full list; filled before the base starts, so
    // that InitializeObstacle finds it ready.
    _freeFrogObstacles = Data.FrogsObstacles;
    _passed = ObstaclePassed.Add(this, &FrogSwimmingGame::OnObstaclePassed);
    RunningRules::OnInitialize();
}

void FrogSwimmingGame::InitializeObstacle(Node* obstacle)
{
    // With two frogs, the third obstacle and those after it stay empty.
    if (_freeFrogObstacles.empty())
        return;
    Node* frog = _freeFrogObstacles.front()->GetNode();
    frog->SetParent(obstacle);
    // Set after the parent, so zero means the obstacle's own origin.
    frog->SetLocalPosition(Vec3(0));
    _freeFrogObstacles.erase(_freeFrogObstacles.begin());
}

void FrogSwimmingGame::OnRunnerMoving()
{
    LoopAnimation(Data.Frog, AnimationFrog::Swim);
}

void FrogSwimmingGame::OnRunnerStopped()
{
    RunningRules::OnRunnerStopped();
    LoopAnimation(Data.Frog, AnimationFrog::Idle_Swim);
}

void FrogSwimmingGame::OnRunnerMoved(Node* runner)
{
    _frogMask->SetPosition(Vec2(runner->Position()));
}

void FrogSwimmingGame::ChangeRunnerTrack(float targetPosition, Action onComplete, float)
{
    Node* frog = Data.Runner;
    const float toward = targetPosition >= frog->Position().y ? 1.f : -1.f;
    const float y = targetPosition + _frogVerticalOffset;
    // The tilt goes out and back in 0.6 seconds, while the frog glides from 0.2 to 0.7; the mask
    // sets off at once and arrives at 0.5. The callback comes after the longest of them and may be
    // empty.
    Sequence(this)
        .Append(
            TweenLocalRotate(frog, TiltDegrees * toward, TiltSeconds).SetEase(Ease::InOutSine).SetLoops(2, Loop::Yoyo))
        .Join(TweenMoveY(frog, y, GlideSeconds).SetEase(Ease::OutSine).SetDelay(GlideDelay))
        .Join(TweenMoveY(_frogMask, y, GlideSeconds).SetEase(Ease::OutSine))
        .OnComplete([onComplete = std::move(onComplete)] {
            if (onComplete)
                onComplete();
        });
}

void FrogSwimmingGame::OnObstaclePassed()
{
    // Tests for equality, so a count that went past eight would not end the game again.
    if (++_obstaclesPassed == ObstaclesToPass)
        GameOver();
}

void FrogSwimmingGame::GameOver()
{
    // The frogs on the obstacles stay where they sit, and no longer go with them.
    for (SkeletonRenderer* frog : Data.FrogsObstacles)
        frog->GetNode()->SetParent(nullptr);
    ObstaclePassed.Remove(std::exchange(_passed, Subscription::None));
    RunningGame::GameOver();
}

} // namespace content::frog
