/*
 * Holds two volumes, tells listeners when they are set, and converts them to and from JSON. Values
 * are limited to 0 to 1 only when read from JSON; the setters store and announce what they are
 * given.
 */
#include "app/profile/audio_settings.h"

#include "foundation/storage/json_form.h"

#include <algorithm>

namespace app {

void AudioSettings::SetVoiceVolume(float volume)
{
    // Stored before the event, so a listener that reads VoiceVolume sees the new value.
    _voiceVolume = volume;
    OnVoiceVolumeChange.Raise(volume);
}

void AudioSettings::SetMusicVolume(float volume)
{
    _musicVolume = volume;
    OnMusicVolumeChange.Raise(volume);
}

void AudioSettings::Dispose()
{
    // Must precede the clearing, or nobody would hear it. The stored volumes stay as they are.
    OnVoiceVolumeChange.Raise(1);
    OnMusicVolumeChange.Raise(1);
    OnVoiceVolumeChange.Clear();
    OnMusicVolumeChange.Clear();
}

Json AudioSettings::ToJson() const
{
    return Json::Object({{"VoiceVolume", _voiceVolume}, {"MusicVolume", _musicVolume}});
}

AudioSettings AudioSettings::FromJson(const Json& json)
{
    AudioSettings settings;
    foundation::ReadMember(json, "VoiceVolume", settings._voiceVolume);
    foundation::ReadMember(json, "MusicVolume", settings._musicVolume);
    // A damaged file must not make the game deafening.
    for (float* volume : {&settings._voiceVolume, &settings._musicVolume})
        *volume = std::clamp(*volume, 0.0f, 1.0f);
    return settings;
}

} // namespace app
