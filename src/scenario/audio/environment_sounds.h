#pragma once

#include "scenario/audio/cross_fader.h"
#include "scenario/episode_screens.h"

namespace scenario {

ENUM(EnvironmentSoundType, None, Forest, Lawn, Water, Jungles, Farm, Barn, Sky, City, Night);

class EnvironmentSoundsSettings : public DataAsset {
public:
    struct SoundSetting {
        EnvironmentSoundType Type = EnvironmentSoundType::None;
        std::string ClipName;

        AudioClip* Clip() const;

        RECORD_FIELDS(Type, ClipName)
    };

    /// A type without an entry has a setting without a clip.
    SoundSetting GetSound(EnvironmentSoundType type) const;
    void CheckFields() const override;

private:
    std::vector<SoundSetting> _settings;

    FIELDS(DataAsset, _settings)
};

/// Plays the scene's ambience.
class EnvironmentSoundsPlayer : public CrossFader, public IPaused {
public:
    EnvironmentSoundsPlayer() : CrossFader(MixerGroup::Sound) {}

    void Play(EnvironmentSoundType type, float transition = 0, bool loop = true);
    /// Without a clip the ambience fades out.
    void Play(AudioClip* clip, float transition = 0, bool loop = true) { FadeTo(clip, transition, 1, loop); }

    void Pause() override;
    void UnPause() override;

private:
    EnvironmentSoundsSettings* _settings = nullptr;

    FIELDS(CrossFader, Required(_settings))
};

} // namespace scenario
