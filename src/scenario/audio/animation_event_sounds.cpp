/*
 * Turns named animation events into clips played on the audio sources of the player's own node. A
 * registered skeleton or handler raises an event, the player looks for an idle source, the
 * settings choose a clip by event name and current environment, and the volumes are then
 * rebalanced. Groups and the entries within them are both searched from the back, so later ones
 * override earlier ones. The sources are gathered once on creation, and an event that finds none
 * idle is dropped.
 */
#include "scenario/audio/animation_event_sounds.h"

#include "foundation/feature.h"

namespace scenario {

const AnimationGroupEventSoundsSettings::AnimationEventSound*
AnimationGroupEventSoundsSettings::Find(std::string_view eventKey) const
{
    const auto last = std::ranges::find(_settings.rbegin(), _settings.rend(), eventKey, &AnimationEventSound::EventKey);
    return last != _settings.rend() ? &*last : nullptr;
}

AudioClip* AnimationEventSoundsSettings::GetSound(std::string_view eventKey,
                                                  AnimationEventEnvironmentType weather) const
{
    for (auto group = _settings.rbegin(); group != _settings.rend(); ++group) {
        const auto* sound = (*group)->Find(eventKey);
        // Only a group without the key passes the search on. The first one that has it decides the
        // result, even if an earlier group lists more clips.
        if (!sound)
            continue;
        const auto specific = sound->EnvironmentSpecificClips.find(weather);
        // Specific clips replace the general ones and are not mixed with them. Default never
        // consults the map, and Rain with only Snow listed falls back to the general clips.
        const bool isSpecific =
            weather != AnimationEventEnvironmentType::Default && specific != sound->EnvironmentSpecificClips.end();
        return foundation::Feature::Some(isSpecific ? specific->second : sound->Clips);
    }
    return nullptr;
}

void AnimationEventSoundsPlayer::OnCreate()
{
    _audioSources = GetNode()->AllAttached<AudioSource>();
    _animationEventEnvironmentType = _defaultEnvironmentType;
}

void AnimationEventSoundsPlayer::RegisterAnimation(SkeletonRenderer* animation)
{
    if (!animation)
        return;
    // Removing first keeps a single subscription, so registering twice does not play each event
    // twice.
    UnregisterAnimation(animation);
    animation->GetTracks().EventFired.Add(
        this, [this](Playback&, const AnimationEvent& event) { OnEventRecieved(event.Name); });
}

void AnimationEventSoundsPlayer::RegisterAnimation(AnimatorControllerEventHandler* handler)
{
    if (!handler)
        return;
    UnregisterAnimation(handler);
    handler->EventCatched.Add(this, &AnimationEventSoundsPlayer::OnEventRecieved);
}

void AnimationEventSoundsPlayer::UnregisterAnimation(SkeletonRenderer* animation)
{
    if (animation)
        animation->GetTracks().EventFired.RemoveAll(this);
}

void AnimationEventSoundsPlayer::UnregisterAnimation(AnimatorControllerEventHandler* handler)
{
    if (handler)
        handler->EventCatched.RemoveAll(this);
}

void AnimationEventSoundsPlayer::OnEventRecieved(const std::string& eventKey)
{
    Log::Info("Received: {}", eventKey);
    // A busy source is never cut off: with two sources, a third overlapping event stays silent.
    const auto free = std::ranges::find_if_not(_audioSources, &AudioSource::IsPlaying);
    if (free == _audioSources.end())
        return;
    if (AudioClip* clip = _settings->GetSound(eventKey, _animationEventEnvironmentType))
        PlaySound(clip, *free);
}

void AnimationEventSoundsPlayer::PlaySound(AudioClip* clip, AudioSource* source)
{
    // Copies of one clip share the level of one, so that a herd is no louder than an animal.
    source->PlayClip(clip);
    // The clip is already started here, so the new source counts among its copies. Two copies play
    // at 0.5 each, and a third brings all three down to a third. A source left at 0.5 goes back to
    // 1 when it starts a clip that no other source is playing.
    const auto isCopy = [=](const AudioSource* other) { return other->IsPlaying() && other->Clip() == clip; };
    const auto copies = static_cast<float>(std::ranges::count_if(_audioSources, isCopy));
    for (AudioSource* other : _audioSources) {
        if (isCopy(other))
            other->SetVolume(1 / copies);
    }
}

void AnimationEventSoundsPlayer::Pause()
{
    std::ranges::for_each(_audioSources, &AudioSource::Pause);
}

void AnimationEventSoundsPlayer::UnPause()
{
    std::ranges::for_each(_audioSources, &AudioSource::UnPause);
}

REGISTER_TYPE(AnimationGroupEventSoundsSettings);
REGISTER_TYPE(AnimationEventSoundsSettings);
REGISTER_TYPE(AnimatorControllerEventHandler);
REGISTER_TYPE(AnimationEventSoundsPlayer);

} // namespace scenario
