#pragma once

#include "engine/audio/audio_source.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "scenario/episode_screens.h"
#include "scenario/step.h"

namespace scenario {

ENUM(AnimationEventEnvironmentType, Default, Rain, Snow);

class AnimationGroupEventSoundsSettings : public DataAsset {
public:
    struct AnimationEventSound {
        std::string EventKey;
        std::vector<AudioClip*> Clips;
        std::map<AnimationEventEnvironmentType, std::vector<AudioClip*>> EnvironmentSpecificClips;

        RECORD_FIELDS(Required(EventKey), Clips, EnvironmentSpecificClips)
    };

    /// The last entry with this key, or null.
    const AnimationEventSound* Find(std::string_view eventKey) const;

private:
    std::vector<AnimationEventSound> _settings;

    FIELDS(DataAsset, _settings)
};

class AnimationEventSoundsSettings : public DataAsset {
public:
    /// A random clip for this weather, or else for any, from the last group that knows the key. May be null.
    AudioClip* GetSound(std::string_view eventKey, AnimationEventEnvironmentType weather) const;

private:
    std::vector<AnimationGroupEventSoundsSettings*> _settings;

    FIELDS(DataAsset, Required(_settings))
};

/// Lets the clips of an animator announce events by name.
class AnimatorControllerEventHandler : public Component {
public:
    Event<const std::string&> EventCatched;

    void CatchEvent(const std::string& eventKey) { EventCatched.Raise(eventKey); }

    METHODS(Component, &AnimatorControllerEventHandler::CatchEvent)
};

/// Gives a sound to the animation events of the characters that are registered with it, on its node's audio sources.
class AnimationEventSoundsPlayer : public Component, public IPaused {
public:
    // Null, and what is registered already, are ignored.
    void RegisterAnimation(SkeletonRenderer* animation);
    void RegisterAnimation(AnimatorControllerEventHandler* handler);
    void UnregisterAnimation(SkeletonRenderer* animation);
    void UnregisterAnimation(AnimatorControllerEventHandler* handler);

    void SetEnvironmentType(AnimationEventEnvironmentType weather) { _animationEventEnvironmentType = weather; }
    void OnEventRecieved(const std::string& eventKey);

    void Pause() override;
    void UnPause() override;

private:
    void OnCreate() override;
    void PlaySound(AudioClip* clip, AudioSource* source);

    AnimationEventEnvironmentType _defaultEnvironmentType = AnimationEventEnvironmentType::Default;
    AnimationEventSoundsSettings* _settings = nullptr;
    std::vector<AudioSource*> _audioSources;
    AnimationEventEnvironmentType _animationEventEnvironmentType = AnimationEventEnvironmentType::Default;

    FIELDS(Component, _defaultEnvironmentType, Required(_settings))
};

} // namespace scenario
