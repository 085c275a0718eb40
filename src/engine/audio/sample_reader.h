#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

/// A position in a clip's sound. It shares the sound with the clip, so it may outlive the clip's data and work on
/// another thread.
class SampleReader {
public:
    virtual ~SampleReader() = default;

    virtual int Channels() const = 0;
    virtual int SampleRate() const = 0;
    virtual void Seek(std::int64_t frame) = 0;
    /// Writes interleaved samples and returns how many; 0 at the end.
    virtual std::size_t Read(std::span<float> samples) = 0;
};

/// Decodes as it is read. Throws std::runtime_error when the bytes are no Ogg Opus.
std::unique_ptr<SampleReader> ReadOpus(std::shared_ptr<const std::string> file);

std::unique_ptr<SampleReader> ReadSamples(std::shared_ptr<const std::vector<float>> samples, int channels,
                                          int sampleRate);

} // namespace engine
