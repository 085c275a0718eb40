/*
 * Converts levels to decibels for the mixer: with the default bounds of -60 and 0, a level of 0.5
 * gives -30.
 */
#include "scenario/audio/sound_settings.h"

namespace scenario {

void AudioMixerModel::SetVolume(float level)
{
    StoreVolume(level);
    AudioMixer::SetParameter(_volumeKey, _volume);
}

AudioMixerModel* SoundSettingsStorage::GetAudioMixerView(AudioVolumeType type)
{
    const auto model = std::ranges::find(_audioMixerModels, type, &AudioMixerModel::VolumeType);
    // Points into the storage, so callers share one model.
    return model != _audioMixerModels.end() ? &*model : nullptr;
}

REGISTER_TYPE(SoundSettingsStorage);

} // namespace scenario
