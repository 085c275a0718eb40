/*
 * Animates skeleton characters, walks them and lets them talk. SkeletonAnimationScenario is the
 * base of the rest: it passes characters with a mixer to TumoAnimationScenario and plays others
 * itself on a track. LoopAnimation and PlayAnimationOnce make and start such a step; the talk step
 * puts loops around a sound, the walk step around a tween.
 */
#include "scenario/steps/skeleton_steps.h"

#include "engine/tween/tweens.h"
#include "foundation/dev_log.h"
#include "scenario/companion/skeleton_extensions.h"
#include "scenario/companion/tumo_animation_scenario.h"
#include "scenario/steps/sound_steps.h"

namespace scenario {

using foundation::DevLog;

// A map must hold the single key "tumo", whose value is looked up in AnimationTumo. Anything else
// is read as text and taken as the animation's name.
void ReadValue(const Data& data, AnimationId& animation)
{
    if (!data.IsMap())
        return void(animation = AnimationId(Name(data.AsText())));
    data.AllowOnly({"tumo"});
    animation = static_cast<AnimationTumo>(ReadEnum(data.At("tumo"), DescribeEnum(AnimationTumo{})));
}

void SkeletonAnimationScenario::OnStart()
{
    constexpr std::string_view logTag = "SkeletonAnimationScenario";
    const std::string& name = _scenarioData.Animation.Name.Text();
    Log::Warning("SkeletonAnimation scenario: {}", name);
    DevLog::Log(logTag, [&] { return "Start SkeletonAnimation scenario: [" + name + "]"; });
    // This only logs; the animation is played all the same.
    if (_scenarioData.WaitForEnd && _scenarioData.IsLoop)
        DevLog::Error(logTag, "Unable to handle SkeletonAnimationScenario with IsLoop and WaitForEnd properties");
    // A step that is started again may still listen to the playback of its previous start, whose
    // end would otherwise finish the new one.
    OnTerminate();
    if (_scenarioData.Animation.CharacterType == CharacterWithMixer::Tumo)
        PlayThroughMixer();
    else
        PlayOnTrack();
}

// Only stops listening; the animation itself plays on. The pointer is cleared as it is read, so a
// second call does nothing.
void SkeletonAnimationScenario::OnTerminate()
{
    if (Playback* awaited = std::exchange(_awaited, nullptr))
        awaited->Completed.RemoveAll(this);
}

// The mixer's step reports through DoneCallback, so termination of this step drops the report but
// does not terminate that step. Track and loop settings are not passed on.
void SkeletonAnimationScenario::PlayThroughMixer()
{
    const TumoAnimationScenarioData request{.SkeletonAnimation = _scenarioData.SkeletonAnimation,
                                            .AnimationName = _scenarioData.Animation.Name,
                                            .TransitionAnimationName = _scenarioData.TransitionAnimationName,
                                            .WaitForEnd = _scenarioData.WaitForEnd,
                                            .ImmediateTransition = _scenarioData.ImmediateTransition,
                                            .HoldPreviousAnimation = _scenarioData.HoldPreviousAnimation};
    Make<TumoAnimationScenario>(request)->StartScenario(DoneCallback());
}

void SkeletonAnimationScenario::PlayOnTrack()
{
    const SkeletonAnimationScenarioData& data = _scenarioData;
    Playback* playback = data.SkeletonAnimation->Current();
    // An animation that is already looping is kept, so a repeated request does not restart it. One
    // that is playing without a loop is started anew.
    if (!playback || !playback->Loop || playback->AnimationName() != data.Animation.Name.Text())
        playback = &data.SkeletonAnimation->Play(data.Animation.Name, {.Track = data.TrackIndex, .Loop = data.IsLoop});
    playback->HoldPrevious = data.HoldPreviousAnimation;
    if (data.ImmediateTransition)
        playback->MixDuration = 0;
    // An immediate transition is not waited for, whatever WaitForEnd says.
    if (!data.WaitForEnd || data.ImmediateTransition)
        return Finish();
    _awaited = playback;
    playback->Completed.Add(this, &SkeletonAnimationScenario::Finish);
}

void SkeletonAnimationScenario::Finish()
{
    // Unsubscribes first, so the step hears of one completion only. The report comes last, because
    // the completion action may start other animations or this step again.
    OnTerminate();
    if (!_scenarioData.TransitionAnimationName.IsEmpty())
        _scenarioData.SkeletonAnimation->PlayLooped(_scenarioData.TransitionAnimationName, _scenarioData.TrackIndex);
    ReportDone();
}

// The step completes at once and is not returned, so the loop runs until another animation takes
// its place.
void LoopAnimation(SkeletonRenderer* character, AnimationId animation, bool holdPrevious)
{
    SkeletonAnimationScenarioData data{.SkeletonAnimation = character,
                                       .Animation = std::move(animation),
                                       .IsLoop = true,
                                       .HoldPreviousAnimation = holdPrevious};
    Make<SkeletonAnimationScenario>(std::move(data))->StartScenario({});
}

// On a track, the loop of `next` has begun by the time `onComplete` runs. An empty `next` starts
// no loop.
void PlayAnimationOnce(SkeletonRenderer* character, AnimationId animation, Name next, Action onComplete)
{
    SkeletonAnimationScenarioData data{.SkeletonAnimation = character,
                                       .Animation = std::move(animation),
                                       .WaitForEnd = true,
                                       .TransitionAnimationName = std::move(next)};
    Make<SkeletonAnimationScenario>(std::move(data))->StartScenario(std::move(onComplete));
}

void SkeletonAnimationTalkScenario::OnStart()
{
    const std::string& talk = _data.TalkAnimation.Name.Text();
    const std::string& idle = _data.IdleAnimation.Text();
    Log::Warning("Talk scenario: {} {}", talk, idle);
    DevLog::Log("SkeletonAnimationTalkScenario",
                [&] { return fmt::format("Start SkeletonAnimationTalk scenario: talk-[{}] idle-[{}]", talk, idle); });

    // Must come before the sound: a step may complete inside its start, and the idle loop has to
    // be the last one started.
    LoopAnimation(_data.Character, _data.TalkAnimation, _data.HoldPreviousAnimation);
    // The sound is waited for even if this step is not, as its end is what brings the idle loop.
    _sound = Make<PlaySoundScenario>(PlaySoundScenarioData{
        .Clip = _data.Clip, .Source = _data.Source, .ParentComponent = _data.ParentComponent, .WaitForEnd = true});
    _sound->StartScenario([this, done = DoneCallback()] {
        // The idle animation takes the character type of the talk animation, so both go the same
        // way, through the mixer or on a track.
        LoopAnimation(_data.Character, {_data.IdleAnimation, _data.TalkAnimation.CharacterType},
                      _data.HoldPreviousAnimation);
        done();
    });
    if (!_data.WaitForEnd)
        ReportDone();
}

// Ending the sound early also drops its callback, so the idle loop is not started and the talk
// animation goes on.
void SkeletonAnimationTalkScenario::OnTerminate()
{
    if (_sound)
        _sound->TerminateScenario();
}

SkeletonMoveScenario::SkeletonMoveScenario(SkeletonMoveScenarioData data) : _data(std::move(data))
{
    // A duration replaces both speeds: a distance of 6 in 3 seconds gives 2 for each, so the
    // animation keeps its own pace. The distance is the one at the time the step is made. A
    // duration of 0 gives a speed of 0.
    if (_data.Duration)
        _data.Speed = _data.NormalSpeed = *_data.Duration > 0 ? DistanceLeft() / *_data.Duration : 0;
}

void SkeletonMoveScenario::OnStart()
{
    const std::string& move = _data.StartAnimation.Name.Text();
    const std::string& idle = _data.EndAnimation.Text();
    Log::Warning("Move scenario: {} {}", move, idle);
    DevLog::Log("SkeletonMoveScenario",
                [&] { return fmt::format("Start SkeletonMoveAnimation scenario: move-[{}] idle-[{}]", move, idle); });

    // Without a speed the walk arrives at once; without a normal speed its animation keeps its own pace.
    const bool moves = _data.Speed > 0;
    const bool paces = moves && _data.NormalSpeed > 0;
    Loop(_data.StartAnimation.Name);
    // Runs after the loop has started, so that its playback is paced too. A speed of 3 with a
    // normal speed of 2 plays the tracks 1.5 times as fast.
    for (int track = 0; paces && track < _data.Target->TrackCount(); ++track) {
        if (Playback* playback = _data.Target->Current(track))
            playback->TimeScale = _data.Speed / _data.NormalSpeed;
    }
    // The distance is measured again here: 6 at a speed of 2 takes 3 seconds. The tween is not
    // handed to DoneWith, so a terminated walk still arrives and loops its end animation; only the
    // report is dropped.
    TweenMove(_data.Target, _data.Point, moves ? DistanceLeft() / _data.Speed : 0)
        .SetEase(Ease::Linear)
        .OnComplete([this, done = DoneCallback()] {
            Loop(_data.EndAnimation);
            done();
        });
    if (!_data.WaitForEnd)
        ReportDone();
}

// An empty name leaves the current animation as it is.
void SkeletonMoveScenario::Loop(const Name& animation) const
{
    if (!animation.IsEmpty())
        LoopAnimation(_data.Target, {animation, _data.StartAnimation.CharacterType}, _data.HoldPreviousAnimation);
}

void SkeletonOrderInLayerScenarioData::Apply() const
{
    SkeletonAnimation->SetSortingLayer(SortingLayer);
    SkeletonAnimation->SetSortingOrder(SortingOrder);
}

void StartControlOverrideScenarioData::Apply() const
{
    SpineExtensions::GetSpineControllerOverride(Skeleton)->StartOverride(ControllerType, ControlOverrideData, true);
}

void HideControlOverrideScenarioData::Apply() const
{
    SpineExtensions::GetSpineControllerOverride(Skeleton)->StopOverride(ControllerType, true);
}

// The character's depth is read here, so `who` must not be null and the walk ends at the depth it
// had when the step was made. Without a normal speed, `speed` stands in for it, the ratio is 1 and
// the animation keeps its own pace.
IGameScenario* WalkStep(SkeletonRenderer* who, Vec2 to, AnimationId walk, Name then, float speed,
                        std::optional<float> normalSpeed)
{
    return Make<SkeletonMoveScenario>(SkeletonMoveScenarioData{.Target = who,
                                                               .Point = Vec3(to, who->GetNode()->Position().z),
                                                               .StartAnimation = std::move(walk),
                                                               .EndAnimation = std::move(then),
                                                               .Speed = speed,
                                                               .NormalSpeed = normalSpeed.value_or(speed),
                                                               .WaitForEnd = true});
}

} // namespace scenario
