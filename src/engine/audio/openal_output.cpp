/*
 * Plays clips through OpenAL by streaming: each voice owns a reader, a source and a small ring of
 * buffers that are refilled as the device empties them. Start, Adjust and Stop change the voices
 * from the caller's thread, while a feeder thread tops them up and drops those that have been
 * heard to the end. One mutex guards all that the two sides share. Without a device or a context,
 * OpenSoundDevice falls back to the silent output.
 */
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_output.h"
#include "engine/audio/sample_reader.h"
#include "engine/core/log.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace engine {
namespace {

// Every clip is decoded while it plays, a quarter of a second or more ahead, so none has to be held as samples.
constexpr std::size_t ChunkFrames = 4096;
// At 48000 Hz a chunk lasts 4096 / 48000 = 85 ms, so four hold about 341 ms at pitch 1 and half of
// that at pitch 2. FeedPeriod must stay well below one chunk.
constexpr std::size_t ChunksPerVoice = 4;
constexpr std::chrono::milliseconds FeedPeriod(15);
/// The mixer's groups can amplify by 20 dB.
constexpr float MaxVoiceGain = 10;

/// One clip on its way to the device.
class StreamedVoice {
public:
    StreamedVoice(std::unique_ptr<SampleReader> reader, const VoiceSettings& settings) : _reader(std::move(reader))
    {
        alGenSources(1, &_source);
        alGenBuffers(ChunksPerVoice, _buffers.data());
        _freeBuffers.assign(_buffers.begin(), _buffers.end());
        // AL_MAX_GAIN starts at 1, which would hold a Gain of 2 down to 1.
        alSourcef(_source, AL_MAX_GAIN, MaxVoiceGain);
        // Stereo goes straight to the two speakers, without the colouring meant for sounds in space.
        alSourcei(_source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        Adjust(settings);
    }
    StreamedVoice(const StreamedVoice&) = delete;
    StreamedVoice& operator=(const StreamedVoice&) = delete;

    ~StreamedVoice()
    {
        // The source goes first: a buffer cannot be deleted while it is queued on one.
        alDeleteSources(1, &_source);
        alDeleteBuffers(ChunksPerVoice, _buffers.data());
    }

    void Adjust(const VoiceSettings& settings)
    {
        _settings = settings;
        alSourcef(_source, AL_GAIN, settings.Gain);
        alSourcef(_source, AL_PITCH, settings.Pitch);
        // Only pausing is done here. Feed starts the source again once it finds it silent and no
        // longer paused, and a paused source goes on from where it stood.
        if (settings.IsPaused)
            alSourcePause(_source);
    }

    /// Keeps the device supplied and playing. Returns false once all has been heard.
    bool Feed()
    {
        // Read first: a source that is found stopped has played every buffer, so none of them can be heard twice.
        const bool isPlaying = Query(AL_SOURCE_STATE) == AL_PLAYING;
        for (ALint played = Query(AL_BUFFERS_PROCESSED); played > 0; --played)
            alSourceUnqueueBuffers(_source, 1, &_freeBuffers.emplace_back());
        while (!_freeBuffers.empty() && QueueChunk(_freeBuffers.back()))
            _freeBuffers.pop_back();
        // The queue still counts the buffer being heard, so it is empty only when the reader has
        // run out and the last chunk has been played.
        if (Query(AL_BUFFERS_QUEUED) == 0)
            return false;
        // Covers a new voice, one that was paused, and one that ran dry because the feeder came
        // late.
        if (!isPlaying && !_settings.IsPaused)
            alSourcePlay(_source);
        return true;
    }

private:
    ALint Query(ALenum property) const
    {
        ALint value = 0;
        alGetSourcei(_source, property, &value);
        return value;
    }

    bool QueueChunk(ALuint buffer)
    {
        std::array<float, 2 * ChunkFrames> samples;
        const auto channels = static_cast<std::size_t>(_reader->Channels());
        const std::size_t frames = Decode(std::span(samples).first(ChunkFrames * channels)) / channels;
        if (frames == 0)
            return false;
        // Mono is doubled to stereo, since OpenAL would place a mono buffer in space. It runs from
        // the back because frame 0 fills places 0 and 1, and would overwrite frame 1 before it was
        // read.
        if (channels == 1) {
            for (std::size_t frame = frames; frame-- > 0;)
                samples[2 * frame] = samples[2 * frame + 1] = samples[frame];
        }
        const auto size = static_cast<ALsizei>(2 * frames * sizeof(float));
        alBufferData(buffer, AL_FORMAT_STEREO_FLOAT32, samples.data(), size, _reader->SampleRate());
        alSourceQueueBuffers(_source, 1, &buffer);
        return true;
    }

    std::size_t Decode(std::span<float> samples)
    {
        std::size_t filled = 0;
        while (filled < samples.size()) {
            std::size_t count = _reader->Read(samples.subspan(filled));
            // A loop is joined inside the chunk, so no gap is heard: a mono clip of 10000 frames
            // fills its third chunk with its last 1808 and its first 2288. If the read after the
            // seek gives nothing either, the loop ends instead of spinning on an empty clip.
            if (count == 0 && _settings.Loop) {
                _reader->Seek(0);
                count = _reader->Read(samples.subspan(filled));
            }
            if (count == 0)
                break;
            filled += count;
        }
        return filled;
    }

    std::unique_ptr<SampleReader> _reader;
    VoiceSettings _settings;
    ALuint _source = 0;
    std::array<ALuint, ChunksPerVoice> _buffers{};
    std::vector<ALuint> _freeBuffers;
};

/// Feeds its voices from a thread of its own, so that music goes on through a slow frame.
class OpenAlOutput final : public AudioOutput {
public:
    OpenAlOutput(ALCdevice* device, ALCcontext* context) : _device(device), _context(context)
    {
        // The current context holds for the whole process, so it must be set before the feeder
        // makes its first call.
        alcMakeContextCurrent(context);
        _feeder = std::jthread([this](const std::stop_token& stop) { FeedUntil(stop); });
    }

    ~OpenAlOutput() override
    {
        // Assigning an empty thread asks the feeder to stop and joins it. Only then can the voices
        // go without the lock, and they must go while their context still exists.
        _feeder = {};
        _voices.clear();
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(_context);
        alcCloseDevice(_device);
    }

    VoiceId Start(AudioClip& clip, float fromSeconds, const VoiceSettings& settings) override
    {
        // A sound that cannot be read is simply not heard.
        std::unique_ptr<SampleReader> reader;
        // Opened before the lock is taken, so that a slow read does not hold up the feeder.
        Guarded("reading a sound", {}, [&] { reader = clip.OpenReader(); });
        if (!reader)
            return VoiceId::None;
        if (fromSeconds > 0)
            reader->Seek(static_cast<std::int64_t>(fromSeconds * static_cast<float>(reader->SampleRate())));
        const std::lock_guard lock(_mutex);
        // Counted up first, so the first id is 1 and 0 stays VoiceId::None.
        const auto id = static_cast<VoiceId>(++_voicesStarted);
        _voices.try_emplace(id, std::move(reader), settings);
        WakeFeeder();
        return id;
    }

    void Adjust(VoiceId id, const VoiceSettings& settings) override
    {
        const std::lock_guard lock(_mutex);
        // The feeder may already have dropped the voice, and None is never in the map.
        if (const auto voice = _voices.find(id); voice != _voices.end())
            voice->second.Adjust(settings);
    }

    void Stop(VoiceId id) override
    {
        const std::lock_guard lock(_mutex);
        _voices.erase(id);
    }

    void Suspend(bool isSuspended) override
    {
        // Pauses the mixing of the whole device and leaves the state of each source alone, so
        // voices paused by their own settings stay paused after the resume.
        if (isSuspended)
            alcDevicePauseSOFT(_device);
        else
            alcDeviceResumeSOFT(_device);
        const std::lock_guard lock(_mutex);
        _isSuspended = isSuspended;
        WakeFeeder();
    }

private:
    void WakeFeeder()
    {
        _hasNews = true;
        _wakeUp.notify_one();
    }

    void FeedUntil(const std::stop_token& stop)
    {
        std::unique_lock lock(_mutex);
        while (!stop.stop_requested()) {
            for (auto voice = _voices.begin(); voice != _voices.end();)
                voice = voice->second.Feed() ? std::next(voice) : _voices.erase(voice);
            // The lock is held from the end of one wait to the start of the next, so any news set
            // by now was seen by the pass above.
            _hasNews = false;
            const auto hasNews = [this] { return _hasNews; };
            // With nothing to feed it sleeps until there is news or a stop request; otherwise it
            // also wakes every 15 ms to refill.
            if (_isSuspended || _voices.empty())
                _wakeUp.wait(lock, stop, hasNews);
            else
                _wakeUp.wait_for(lock, stop, FeedPeriod, hasNews);
        }
    }

    ALCdevice* _device;
    ALCcontext* _context;
    std::mutex _mutex;
    std::condition_variable_any _wakeUp;
    std::map<VoiceId, StreamedVoice> _voices;
    std::uint32_t _voicesStarted = 0;
    bool _hasNews = false;
    bool _isSuspended = false;
    std::jthread _feeder;
};

} // namespace

std::unique_ptr<AudioOutput> OpenSoundDevice()
{
    if (ALCdevice* device = alcOpenDevice(nullptr)) {
        if (ALCcontext* context = alcCreateContext(device, nullptr))
            return std::make_unique<OpenAlOutput>(device, context);
        // The output closes the device only when it was made, so without a context it is closed
        // here.
        alcCloseDevice(device);
    }
    Log::Info("There is no sound device; the game plays silently");
    return std::make_unique<AudioOutput>();
}

} // namespace engine
