#include "app/profile/audio_settings.h"

#include "foundation/storage/json_form.h"

namespace app {

void AudioSettings::SetVoiceVolume(float volume)
{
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
    return settings;
}

} // namespace app
