/*
 * Bridges callbacks and routines: a completion is a shared flag that its callback sets and its
 * wait checks, and the routines here pass that callback to a step or an animation, then wait.
 */
#include "scenario/steps/awaited_step.h"

#include "scenario/steps/sound_steps.h"

namespace scenario {

namespace {

/// What is left of a count of things that run together.
struct Countdown final : Entity {
    Countdown(size_t left, Action done) : Left(left), Done(std::move(done)) {}
    size_t Left;
    Action Done;
};

} // namespace

Action AfterAll(size_t count, Action done)
{
    auto* countdown = Make<Countdown>(count, std::move(done));
    return [countdown] {
        // With a count of 3 the third call runs the action and later calls do nothing. With 0 it
        // never runs.
        if (countdown->Left > 0 && --countdown->Left == 0 && countdown->Done)
            countdown->Done();
    };
}

Action Completion::Callback() const
{
    return [isDone = _isDone] { *isDone = true; };
}

RoutineWait Completion::Wait() const
{
    return Until([isDone = _isDone] { return *isDone; });
}

Routine Perform(IGameScenario* step)
{
    const Completion done;
    // The step may complete inside this call; the flag is then set before the wait begins.
    step->StartScenario(done.Callback());
    co_await done.Wait();
}

Routine PerformSound(AudioClip* clip, AudioSource* source, Component* host)
{
    auto* step = Make<PlaySoundScenario>(
        PlaySoundScenarioData{.Clip = clip, .Source = source, .ParentComponent = host, .WaitForEnd = true});
    co_await Perform(step);
}

Routine PerformAnimation(SkeletonRenderer* character, AnimationId animation)
{
    const Completion played;
    PlayAnimationOnce(character, std::move(animation), {}, played.Callback());
    co_await played.Wait();
}

} // namespace scenario
