#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// A sound as it lies in a bundle, under "<path>.clip". The length stands in
/// front of the compressed sound, so that a game without a sound device never
/// decodes anything.
struct BakedClip {
    static constexpr std::string_view Extension = ".clip";
    /// Opus always decodes at this rate.
    static constexpr int SampleRate = 48'000;

    /// Samples per channel at SampleRate.
    std::uint32_t Frames = 0;
    /// 1 or 2. Voices are mono.
    std::uint32_t Channels = 1;
    /// Who speaks and what they say; both empty for anything but a voice line.
    std::string Speaker;
    std::string Words;
    /// A whole Ogg Opus file.
    std::string Opus;

    /// Takes the length and the channels from the file itself. Throws
    /// std::runtime_error when it is no Ogg Opus.
    static BakedClip FromOpus(std::string opus, std::string speaker = {}, std::string words = {});

    std::string Encode() const;
    /// Throws std::runtime_error for bytes that Encode did not write.
    static BakedClip Decode(std::string_view bytes);
};

} // namespace engine
