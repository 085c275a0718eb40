#include "engine/audio/audio_source.h"

#include "engine/scene/scene.h"

namespace engine {

REGISTER_TYPE(AudioSource);
REGISTER_SHORTHAND("sound", AudioSource, "clip");

namespace {

/// A clip that stood still would never end.
constexpr float LowestPitch = 0.05f;
/// Keeps a clip of a whole number of frames from lasting one more because of rounding.
constexpr double ClipEndSlack = 1e-5;

} // namespace

/// Only sources with something to play cost time in a frame.
class SoundingSources {
public:
    SoundingSources()
    {
        Runtime::On(Phase::Audio, [this] {
            // Told once the frame's sources have moved on, so that a handler may start or stop any of them.
            _ended.clear();
            std::erase_if(_sources,
                          [this](const Ref<AudioSource>& source) { return !source || !source->Advance(_ended); });
            for (const auto& [source, clip] : _ended) {
                if (source)
                    Audio::OnClipEnded().Raise(*clip, *source.Get(), true);
            }
        });
    }

    void Add(AudioSource* source)
    {
        if (!std::exchange(source->_isListed, true))
            _sources.emplace_back(source);
    }

private:
    std::vector<Ref<AudioSource>> _sources;
    /// The clips that played out in this frame, kept between frames for its room.
    std::vector<std::pair<Ref<AudioSource>, AudioClip*>> _ended;
};

void AudioSource::SetClip(AudioClip* clip)
{
    if (std::exchange(_clip, clip) != clip)
        StopClip();
}

void AudioSource::Play()
{
    StopClip();
    if (_clip)
        Begin(*_clip, {.Position = std::exchange(_startTime, 0)});
}

void AudioSource::PlayClip(AudioClip* clip)
{
    SetClip(clip);
    Play();
}

void AudioSource::PlayAlongside(AudioClip* clip, float volumeScale)
{
    if (clip)
        Begin(*clip, {.IsOneShot = true, .VolumeScale = volumeScale});
}

void AudioSource::Stop()
{
    _isPaused = false;
    _startTime = 0;
    if (_playbacks.empty())
        return;
    // Told once the source is quiet, so that a handler may play on it again.
    std::vector<Playback> stopped;
    stopped.swap(_playbacks);
    for (const Playback& playback : stopped) {
        Audio::Output().Stop(playback.Voice);
        Audio::OnClipEnded().Raise(*playback.Clip, *this, false);
    }
    // The room stays for the next playbacks, unless a handler has begun one.
    if (_playbacks.empty()) {
        stopped.clear();
        _playbacks.swap(stopped);
    }
}

float AudioSource::PlaybackTime() const
{
    const auto playback = std::ranges::find(_playbacks, false, &Playback::IsOneShot);
    return playback == _playbacks.end() ? _startTime : static_cast<float>(playback->Position);
}

void AudioSource::SetPlaybackTime(float seconds)
{
    seconds = std::max(seconds, 0.0f);
    const auto playback = std::ranges::find(_playbacks, false, &Playback::IsOneShot);
    if (playback == _playbacks.end()) {
        _startTime = seconds;
        return;
    }
    Audio::Output().Stop(playback->Voice);
    playback->Position = seconds;
    playback->Voice = Audio::Output().Start(*_clip, seconds, playback->Settings);
}

void AudioSource::OnEnable()
{
    if (_playOnEnable)
        Play();
}

void AudioSource::Begin(AudioClip& clip, Playback playback)
{
    // Not IsInPlay: a neighbour's creation hook may play before this source's own hooks have run.
    if (!IsAlive() || !IsEnabled() || !GetNode()->IsActive())
        return;
    _isPaused = false;
    playback.Clip = &clip;
    playback.Length = clip.Length();
    playback.StartFrame = Time::FrameCount();
    playback.Settings = SettingsOf(playback);
    playback.Voice = Audio::Output().Start(clip, static_cast<float>(playback.Position), playback.Settings);
    _playbacks.push_back(playback);
    State<SoundingSources>().Add(this);
    Audio::OnClipStarted().Raise(clip, *this);
}

void AudioSource::StopClip()
{
    const auto playback = std::ranges::find(_playbacks, false, &Playback::IsOneShot);
    if (playback == _playbacks.end())
        return;
    Audio::Output().Stop(playback->Voice);
    AudioClip& clip = *playback->Clip;
    _playbacks.erase(playback);
    _isPaused &= !_playbacks.empty();
    Audio::OnClipEnded().Raise(clip, *this, false);
}

VoiceSettings AudioSource::SettingsOf(const Playback& playback) const
{
    return {
        .Gain = _mute ? 0 : _volume * playback.VolumeScale * AudioMixer::Gain(_group),
        .Pitch = std::max(_pitch, LowestPitch),
        .Loop = _loop && !playback.IsOneShot,
        .IsPaused = _isPaused,
    };
}

bool AudioSource::Advance(std::vector<std::pair<Ref<AudioSource>, AudioClip*>>& ended)
{
    // A voice that has ended here is not stopped: the device, which runs a little behind, plays out its last moment.
    for (auto playback = _playbacks.begin(); playback != _playbacks.end();) {
        if (Advance(*playback)) {
            ++playback;
        } else {
            ended.emplace_back(this, playback->Clip);
            playback = _playbacks.erase(playback);
        }
    }
    _isListed = !_playbacks.empty();
    return _isListed;
}

bool AudioSource::Advance(Playback& playback) const
{
    const VoiceSettings settings = SettingsOf(playback);
    if (std::exchange(playback.Settings, settings) != settings)
        Audio::Output().Adjust(playback.Voice, settings);
    if (settings.IsPaused)
        return true;

    playback.Position += static_cast<double>(Time::FrameLength) * settings.Pitch;
    if (settings.Loop) {
        playback.Position = playback.Length > 0 ? std::fmod(playback.Position, playback.Length) : 0;
        return true;
    }
    return playback.Position + ClipEndSlack < playback.Length || playback.StartFrame == Time::FrameCount();
}

void PlayDetached(AudioClip* clip)
{
    struct Detached {
        Ref<AudioSource> Source;
    };

    if (!clip)
        return;
    Ref<AudioSource>& source = State<Detached>().Source;
    if (!source) {
        source = Node::Create("DetachedSounds")->AddComponent<AudioSource>();
        source->GetNode()->MakePersistent();
    }
    source->PlayAlongside(clip);
}

} // namespace engine
