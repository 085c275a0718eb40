/*
 * Gives the two kinds of clip sound, an Ogg Opus file and plain samples, one way to be read. Both
 * readers keep a shared hold on their data and a position of their own, so several can read one
 * clip at once. Seek counts in frames, while Read counts single samples over all channels.
 */
#include "engine/audio/sample_reader.h"

#include "engine/audio/baked_clip.h"

#include <opusfile.h>

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

class OpusSampleReader final : public SampleReader {
public:
    explicit OpusSampleReader(std::shared_ptr<const std::string> file)
        : _file(std::move(file)),
          _decoder(op_open_memory(reinterpret_cast<const unsigned char*>(_file->data()), _file->size(), nullptr),
                   op_free)
    {
        // `_file` is declared before `_decoder`, so the bytes exist when the decoder opens them
        // and outlive it when both are destroyed.
        if (!_decoder)
            throw std::runtime_error("The sound is no Ogg Opus file");
    }

    int Channels() const override { return op_channel_count(_decoder.get(), 0); }
    int SampleRate() const override { return BakedClip::SampleRate; }

    // A seek that fails, as one past the end does, makes Read return 0 until a later seek
    // succeeds; a looping voice gets there with Seek(0).
    void Seek(std::int64_t frame) override { _isPastEnd = op_pcm_seek(_decoder.get(), frame) != 0; }

    std::size_t Read(std::span<float> samples) override
    {
        if (_isPastEnd)
            return 0;
        // Opus takes the room in single samples but returns frames, so 960 stereo frames are
        // reported as 1920. An error is negative and reads as the end.
        const int frames = op_read_float(_decoder.get(), samples.data(), static_cast<int>(samples.size()), nullptr);
        return static_cast<std::size_t>(std::max(frames, 0) * Channels());
    }

private:
    std::shared_ptr<const std::string> _file;
    std::unique_ptr<OggOpusFile, decltype(&op_free)> _decoder;
    bool _isPastEnd = false;
};

class PlainSampleReader final : public SampleReader {
public:
    PlainSampleReader(std::shared_ptr<const std::vector<float>> samples, int channels, int sampleRate)
        : _samples(std::move(samples)), _channels(channels), _sampleRate(sampleRate)
    {
    }

    int Channels() const override { return _channels; }
    int SampleRate() const override { return _sampleRate; }

    void Seek(std::int64_t frame) override
    {
        // Frame 100 of a stereo clip is sample 200. Holding `_next` to the size keeps the
        // subtraction in Read from wrapping.
        _next = std::min(static_cast<std::size_t>(frame * _channels), _samples->size());
    }

    std::size_t Read(std::span<float> samples) override
    {
        const std::size_t count = std::min(samples.size(), _samples->size() - _next);
        std::copy_n(_samples->data() + _next, count, samples.begin());
        _next += count;
        return count;
    }

private:
    std::shared_ptr<const std::vector<float>> _samples;
    int _channels;
    int _sampleRate;
    std::size_t _next = 0;
};

} // namespace

std::unique_ptr<SampleReader> ReadOpus(std::shared_ptr<const std::string> file)
{
    return std::make_unique<OpusSampleReader>(std::move(file));
}

// `channels` must be the count the samples are interleaved by, as Seek finds its place with it.
std::unique_ptr<SampleReader> ReadSamples(std::shared_ptr<const std::vector<float>> samples, int channels,
                                          int sampleRate)
{
    return std::make_unique<PlainSampleReader>(std::move(samples), channels, sampleRate);
}

} // namespace engine
