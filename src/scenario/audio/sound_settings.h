#pragma once

#include "engine/audio/audio_source.h"
#include "scenario/step.h"

namespace scenario {

ENUM(AudioVolumeType, Sound, Music);

/// Maps a setting from 0 to 1 onto the decibels of one mixer group.
class AudioMixerModel {
public:
    void SetVolume(float level);
    /// The decibels last mapped.
    float Volume() const { return _volume; }
    /// Maps the level without touching the mixer.
    void StoreVolume(float level) { _volume = Lerp(_minVolume, _maxVolume, level); }

    float MinVolume() const { return _minVolume; }
    float MaxVolume() const { return _maxVolume; }
    MixerGroup AudioMixerGroup() const { return _audioMixerGroup; }
    AudioVolumeType VolumeType() const { return _volumeType; }

private:
    AudioVolumeType _volumeType = AudioVolumeType::Sound;
    std::string _volumeKey;
    float _maxVolume = 0;
    float _minVolume = -60;
    MixerGroup _audioMixerGroup = MixerGroup::Sound;
    float _volume = 0;

    RECORD_FIELDS(_volumeType, Required(_volumeKey), _maxVolume, _minVolume, _audioMixerGroup)
};

class AudioMixerController {
public:
    explicit AudioMixerController(AudioMixerModel& model) : _audioMixerModel(&model) {}

    void SetVolume(float level) const { _audioMixerModel->SetVolume(level); }
    void SetVolume(bool on) const { SetVolume(on ? 1.0f : 0.0f); }
    void SetUpAudioSource(AudioSource* source) const { source->SetGroup(_audioMixerModel->AudioMixerGroup()); }

private:
    AudioMixerModel* _audioMixerModel;
};

class SoundSettingsStorage : public DataAsset {
public:
    /// Null for a type that is not listed.
    AudioMixerModel* GetAudioMixerView(AudioVolumeType type);

private:
    std::vector<AudioMixerModel> _audioMixerModels;

    FIELDS(DataAsset, _audioMixerModels)
};

} // namespace scenario
