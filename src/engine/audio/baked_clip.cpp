/*
 * Packs an Ogg Opus sound with its length, channel count, speaker and words into one run of bytes,
 * and takes such bytes apart again. FromOpus reads the length and the channels from the sound,
 * Encode writes them ahead of the rest, and Decode cuts the parts off in the same order. The
 * header is copied as it lies in memory, so its fields are the format.
 */
#include "engine/audio/baked_clip.h"

#include <opusfile.h>

#include <cstring>
#include <stdexcept>

namespace engine {
namespace {

/// The speaker, the words and the Opus file follow in this order.
struct ClipHeader {
    static constexpr std::uint32_t Signature = 0x31504c43; // "CLP1"

    std::uint32_t Magic = Signature;
    std::uint32_t Frames = 0;
    std::uint32_t Channels = 0;
    std::uint32_t SpeakerSize = 0;
    std::uint32_t WordsSize = 0;
};

} // namespace

BakedClip BakedClip::FromOpus(std::string opus, std::string speaker, std::string words)
{
    OggOpusFile* file = op_open_memory(reinterpret_cast<const unsigned char*>(opus.data()), opus.size(), nullptr);
    if (!file)
        throw std::runtime_error("The sound is no Ogg Opus file");
    const auto frames = static_cast<std::uint32_t>(op_pcm_total(file, -1));
    const auto channels = static_cast<std::uint32_t>(op_channel_count(file, -1));
    // Freed before the check, so that the throw leaks nothing, and before `opus` is moved, as the
    // decoder reads those bytes in place.
    op_free(file);
    if (channels > 2)
        throw std::runtime_error("A sound must be mono or stereo");
    return {frames, channels, std::move(speaker), std::move(words), std::move(opus)};
}

std::string BakedClip::Encode() const
{
    const ClipHeader header{
        .Frames = Frames,
        .Channels = Channels,
        .SpeakerSize = static_cast<std::uint32_t>(Speaker.size()),
        .WordsSize = static_cast<std::uint32_t>(Words.size()),
    };
    return std::string(reinterpret_cast<const char*>(&header), sizeof header) + Speaker + Words + Opus;
}

BakedClip BakedClip::Decode(std::string_view bytes)
{
    const auto take = [&bytes](std::size_t size) {
        if (size > bytes.size())
            throw std::runtime_error("The clip is cut off");
        const std::string_view taken = bytes.substr(0, size);
        bytes.remove_prefix(size);
        return std::string(taken);
    };
    ClipHeader header;
    std::memcpy(&header, take(sizeof header).data(), sizeof header);
    if (header.Magic != ClipHeader::Signature || header.Channels < 1 || header.Channels > 2)
        throw std::runtime_error("The file is no baked clip");
    // Braces evaluate from left to right, so each part is cut where the last one ended, and
    // `bytes.size()` is by then the size of the Opus file alone. With 3 bytes of speaker and 12 of
    // words, that file begins at 20 + 3 + 12 = 35.
    return {header.Frames, header.Channels, take(header.SpeakerSize), take(header.WordsSize), take(bytes.size())};
}

} // namespace engine
