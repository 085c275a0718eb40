#include "scenario/steps/awaited_step.h"

#include "scenario/steps/sound_steps.h"

namespace scenario {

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
