#pragma once

#include "scenario/audio/action_sounds.h"
#include "scenario/audio/animation_event_sounds.h"
#include "scenario/audio/background_music.h"
#include "scenario/audio/environment_sounds.h"

namespace scenario {

/// The audio hub of a story scene: the voice, spare sources, and the players of music, actions, ambience and footsteps.
class CartoonAudioController : public Component {
public:
    AudioSource* VoicesSource() const { return _voicesSource; }
    scenario::BackgroundMusic* BackgroundMusic() const { return _backgroundMusic; }
    scenario::ActionSoundsPlayer* ActionSoundsPlayer() const { return _actionSoundsPlayer; }
    scenario::EnvironmentSoundsPlayer* EnvironmentSoundsPlayer() const { return _environmentSoundsPlayer; }
    scenario::AnimationEventSoundsPlayer* AnimationEventSoundsPlayer() const { return _animationEventSoundsPlayer; }

    /// The first spare source that is silent; when none is, the first of all.
    AudioSource* GetFreeCustomSource() const;

    /// The music plays on.
    void Pause();
    void UnPause();

    /// Makes every audio source outside the hub pause with it and follow the voice volume. Runs before the first frame
    /// unless the scene lists them itself.
    void ValidateAudioSources();

private:
    void OnFirstFrame() override;
    AudioMixerController SoundMixer() const;

    EnvironmentSoundType _startEnvironmentSound = EnvironmentSoundType::None;
    std::vector<AudioSource*> _pausableSounds;
    std::vector<SkeletonRenderer*> _animations;
    std::vector<AnimatorControllerEventHandler*> _animatorControllerEvents;
    AudioSource* _voicesSource = nullptr;
    std::vector<AudioSource*> _customSoundsSources;
    scenario::BackgroundMusic* _backgroundMusic = nullptr;
    scenario::ActionSoundsPlayer* _actionSoundsPlayer = nullptr;
    scenario::AnimationEventSoundsPlayer* _animationEventSoundsPlayer = nullptr;
    scenario::EnvironmentSoundsPlayer* _environmentSoundsPlayer = nullptr;
    SoundSettingsStorage* _soundSettingsStorage = nullptr;
    std::optional<ProfileVolume> _profileVolume;

    FIELDS(Component, _startEnvironmentSound, _pausableSounds, _animations, _animatorControllerEvents,
           Required(_voicesSource), Required(_customSoundsSources), Required(_backgroundMusic),
           Required(_actionSoundsPlayer), Required(_animationEventSoundsPlayer), Required(_environmentSoundsPlayer),
           Required(_soundSettingsStorage))
};

} // namespace scenario
