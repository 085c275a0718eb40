#pragma once

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/calls.h"

namespace engine {

/// Plays clips. Its time follows the unscaled clock, with or without a sound device.
/// It stops when it is disabled, and does not start while it is. In a scene file: `sound: sounds/splash`.
class AudioSource final : public Component {
public:
    AudioSource() { SkipFrameHooks(); }

    AudioClip* Clip() const { return _clip; }
    /// Another clip stops the one that is playing.
    void SetClip(AudioClip* clip);

    /// From 0 to 1.
    float Volume() const { return _volume; }
    void SetVolume(float volume) { _volume = std::clamp(volume, 0.0f, 1.0f); }
    /// 2 plays twice as fast and an octave higher.
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch) { _pitch = pitch; }
    bool IsLooping() const { return _loop; }
    void SetLooping(bool loop) { _loop = loop; }
    bool IsMuted() const { return _mute; }
    void SetMuted(bool mute) { _mute = mute; }
    MixerGroup Group() const { return _group; }
    void SetGroup(MixerGroup group) { _group = group; }

    /// Starts the clip afresh. Without one nothing plays.
    void Play();
    void PlayClip(AudioClip* clip);
    /// Plays a clip once, over whatever else this source plays.
    void PlayAlongside(AudioClip* clip, float volumeScale = 1);
    // These three apply to one-shots too.
    void Stop();
    void Pause() { _isPaused = !_playbacks.empty(); }
    void UnPause() { _isPaused = false; }

    /// True from the call of `Play` until the end, except while paused.
    bool IsPlaying() const { return !_playbacks.empty() && !_isPaused; }
    bool IsPaused() const { return _isPaused; }

    /// Seconds into the clip.
    float PlaybackTime() const;
    /// While nothing plays, this is where the next `Play` begins.
    void SetPlaybackTime(float seconds);

private:
    friend class SoundingSources;

    struct Playback {
        AudioClip* Clip = nullptr;
        VoiceId Voice = VoiceId::None;
        bool IsOneShot = false;
        float VolumeScale = 1;
        double Position = 0;
        double Length = 0;
        uint64_t StartFrame = 0;
        /// What the output was last told.
        VoiceSettings Settings = {};
    };

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

    void Begin(AudioClip& clip, Playback playback);
    void StopClip();
    VoiceSettings SettingsOf(const Playback& playback) const;
    /// Moves on by a frame, and tells whether anything is left to play. Adds the clips that played to their end.
    bool Advance(std::vector<std::pair<Ref<AudioSource>, AudioClip*>>& ended);
    bool Advance(Playback& playback) const;

    AudioClip* _clip = nullptr;
    float _volume = 1;
    float _pitch = 1;
    bool _loop = false;
    bool _mute = false;
    bool _playOnEnable = false;
    MixerGroup _group = MixerGroup::Sound;

    std::vector<Playback> _playbacks;
    float _startTime = 0;
    bool _isPaused = false;
    bool _isListed = false;

    FIELDS(Component, _clip, _volume, _pitch, _loop, _mute, _playOnEnable, _group)
    METHODS(Component, &AudioSource::Play, &AudioSource::Stop, &AudioSource::Pause, &AudioSource::UnPause)
};

/// Plays a clip once, to its end, whatever becomes of the caller or the scene. Null plays nothing.
void PlayDetached(AudioClip* clip);

} // namespace engine
