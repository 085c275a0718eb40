#pragma once

#include "engine/core/event.h"
#include "engine/formats/json.h"

namespace app {

using namespace engine;

/// The two volumes that a parent sets, each from 0 to 1. Every set is announced, changed or not.
class AudioSettings {
public:
    Event<float> OnVoiceVolumeChange;
    Event<float> OnMusicVolumeChange;

    float VoiceVolume() const { return _voiceVolume; }
    float MusicVolume() const { return _musicVolume; }
    void SetVoiceVolume(float volume);
    void SetMusicVolume(float volume);

    /// Sends the listeners back to full volume and lets them go.
    void Dispose();

    Json ToJson() const;
    static AudioSettings FromJson(const Json& json);

private:
    float _voiceVolume = 1;
    float _musicVolume = 1;
};

} // namespace app
