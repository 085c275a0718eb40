/*
 * Glides a runner from lane to lane and readies obstacles for reuse by a pool. A derived obstacle
 * first takes its picture, then turns it to the chosen side, and last lets the base class stow it:
 * hidden, but with its collider on.
 */
#include "templates/running/running_objects.h"

#include "engine/tween/tweens.h"
#include "scenario/steps/skeleton_steps.h"

namespace templates {

void RunningObject::OnCreate()
{
    Rb = Attached<Body>();
    Collider = Attached<Collider2D>();
}

void RunningObject::MoveTo(float targetPosition, int targetSortingOrder, float targetScale, Action onComplete,
                           float duration)
{
    // Set before the glide, so the runner is sorted for the new lane from the first moment of the
    // move.
    SetSortingOrder(targetSortingOrder);
    // The offset shrinks with the lane: with an offset of 2, a lane at y -3 and scale 0.5 puts the
    // runner at y -2. Both tweens last equally long, and onComplete follows them.
    Sequence(this)
        .Append(TweenMoveY(this, targetPosition + _positionOffset * targetScale, duration).SetEase(Ease::OutSine))
        .Join(TweenScale(this, NormalScale * targetScale, duration).SetEase(Ease::OutSine))
        .OnComplete(std::move(onComplete));
}

void RunningGameObstacle::Stow()
{
    GetNode()->SetActive(false);
    // An obstacle whose collider was switched off in its last run must answer touches again in the
    // next.
    SetInteractive(true);
}

void RunningSpineObstacle::InitializeItem()
{
    _visual.Take(Animator, _animatorContainer);
    Animator->SetSkeletonScaleX(_isFlipped ? -1 : 1);
    RunningGameObstacle::InitializeItem();
}

void RunningSpineObstacle::Tap()
{
    // A tap during the tap animation is ignored, so quick taps do not restart it.
    if (Animator->CurrentAnimation() != TapAnimationName.Text())
        scenario::PlayAnimationOnce(Animator, TapAnimationName, IdleAnimationName);
}

void RunningSpineObstacle::PrepareObstacle()
{
    scenario::LoopAnimation(Animator, IdleAnimationName);
}

void RunningSpriteObstacle::InitializeItem()
{
    _visual.Take(_mainRenderer, _mainRendererContainer);
    for (SpriteRenderer* renderer : _renderers)
        renderer->SetFlipX(_isFlipped);
    RunningGameObstacle::InitializeItem();
}

REGISTER_TYPE(RunningObject);
REGISTER_TYPE(RunningGameObstacle);
REGISTER_TYPE(RunningSpineObstacle);
REGISTER_TYPE(RunningSpriteObstacle);

} // namespace templates
