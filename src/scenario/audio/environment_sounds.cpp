/*
 * Looks up the ambience clip for a type and hands it to the crossfader, which treats a missing
 * clip as silence. The settings check their entries for duplicates and missing clips.
 */
#include "scenario/audio/environment_sounds.h"

namespace scenario {

AudioClip* EnvironmentSoundsSettings::SoundSetting::Clip() const
{
    return Assets::Find<AudioClip>("EnvironmentSounds/" + ClipName);
}

EnvironmentSoundsSettings::SoundSetting EnvironmentSoundsSettings::GetSound(EnvironmentSoundType type) const
{
    const auto setting = std::ranges::find(_settings, type, &SoundSetting::Type);
    return setting != _settings.end() ? *setting : SoundSetting{};
}

void EnvironmentSoundsSettings::CheckFields() const
{
    for (const SoundSetting& setting : _settings) {
        // The lookup takes the first match, so a second entry of the same type would never be
        // heard.
        if (std::ranges::count(_settings, setting.Type, &SoundSetting::Type) > 1)
            throw ContentError(fmt::format("{} is listed twice", NameOf(setting.Type)));
        // Every listed type needs a clip; silence is had by leaving the type out.
        if (!setting.Clip())
            throw ContentError(fmt::format("there is no ambience '{}'", setting.ClipName));
    }
}

void EnvironmentSoundsPlayer::Play(EnvironmentSoundType type, float transition, bool loop)
{
    Play(_settings->GetSound(type).Clip(), transition, loop);
}

void EnvironmentSoundsPlayer::Pause()
{
    // Both sources are paused, because during a fade both can be sounding.
    std::ranges::for_each(Sources(), &AudioSource::Pause);
}

void EnvironmentSoundsPlayer::UnPause()
{
    std::ranges::for_each(Sources(), &AudioSource::UnPause);
}

REGISTER_TYPE(EnvironmentSoundsSettings);
REGISTER_TYPE(EnvironmentSoundsPlayer);

} // namespace scenario
