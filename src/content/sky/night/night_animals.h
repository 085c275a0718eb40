#pragma once

#include "engine/skeleton/skeleton_renderer.h"
#include "templates/sorting/sorting_game.h"

namespace content::night {

using namespace minigame;

/// An animal that waits frozen until it is dragged to where it belongs, glides there and comes alive.
class NightSortableAnimal : public templates::SortableObject {
public:
    /// Frozen in its waiting pose.
    void Initialize() override;
    /// Frozen it only shakes; alive it plays its tap.
    void Tap() override;
    /// Comes alive in its pose of home and stays there, its objects switched.
    void OnTargetReached(const Action& onComplete) override;
    void Happy() const { PlayAnimation(_happyAnimationName, {}); }
    SkeletonRenderer* Animator() const { return _animator; }

private:
    /// Nothing when it plays that already; once and then `transition`, or looped without one.
    void PlayAnimation(const Name& animation, const Name& transition) const;

    SkeletonRenderer* _animator = nullptr;
    Name _idleAnimationName = "Idle";
    Name _sortedIdleAnimationName;
    Name _tapAnimationName;
    Name _happyAnimationName;
    std::vector<Node*> _objectsToActivate;
    std::vector<Node*> _objectsToTurnOff;

    FIELDS(SortableObject, Required(_animator), _idleAnimationName, _sortedIdleAnimationName, _tapAnimationName,
           _happyAnimationName, _objectsToActivate, _objectsToTurnOff)
};

/// An animal, where it waits, and its place where it belongs.
class NightSortingTask : public templates::SortingTask<NightSortableAnimal> {
public:
    const toolkit::RendererObjectPoint& StartPoint() const { return _startPoint; }
    const toolkit::RendererObjectPoint& TargetPoint() const { return _targetPoint; }
    /// Where the finger takes the animal.
    Vec3 GetTargetPosition() const override { return _targetPoint.Position(); }
    /// The animal waits frozen at its place, ready to be dragged.
    void Initialize() override;

private:
    toolkit::RendererObjectPoint _startPoint;
    toolkit::RendererObjectPoint _targetPoint;

    FIELDS(templates::SortingTask<NightSortableAnimal>, _startPoint, _targetPoint)
};

/// Moves, scales and turns the animal to the task's place at that speed, gives it the place's layer and order, and
/// then brings it to life; `onHome` runs then.
void GlideHome(NightSortableAnimal* animal, const NightSortingTask& task, float speed, Action onHome);

/// The waiting places of the tasks change among themselves, each keeping its height.
void ShuffleWaitingPlaces(std::vector<const toolkit::RendererObjectPoint*> points);

} // namespace content::night
