#pragma once

#include "scenario/steps/skeleton_steps.h"

namespace scenario {

/// Lets a routine wait for something that reports its end through a callback. The callback may outlive the routine.
class Completion {
public:
    Action Callback() const;
    RoutineWait Wait() const;

private:
    std::shared_ptr<bool> _isDone = std::make_shared<bool>(false);
};

/// A callback for each of `count` things that run together, which may be called from any of them: `done` runs once,
/// when the last of them has called it. The count lives with the scene.
///
///     const Action arrived = AfterAll(parts.size(), next);
///     for (Part* part : parts) part->MoveHome(arrived);
Action AfterAll(size_t count, Action done);

/// Plays a step to its end: `co_await Perform(walk);`
Routine Perform(IGameScenario* step);
/// Plays a clip on a source to its end, hosted by `host` (see `PlaySoundScenarioData`).
Routine PerformSound(AudioClip* clip, AudioSource* source, Component* host);
/// Plays an animation once. It never ends if the animation is replaced.
Routine PerformAnimation(SkeletonRenderer* character, AnimationId animation);

} // namespace scenario
