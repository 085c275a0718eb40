/*
 * Builds clips from a baked entry or from samples in memory, and opens readers over either.
 * Loading an entry takes only its description and a way to read it again; the first reader fetches
 * the sound, and later ones share it through `_opus`.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/sample_reader.h"
#include "engine/scene/scene.h"

namespace engine {

std::unique_ptr<AudioClip> AudioClip::Load(const std::string& entry)
{
    // A scene names far more sound than it plays, every tune of the game among it. So the sound is read when it is
    // played; a short line, whose length paces a story, is still checked whole.
    constexpr size_t LongestCheckedClip = 32 << 10;

    auto clip = std::make_unique<AudioClip>();
    clip->_readEntry = Bundles::Open(entry);
    // The bytes may be cut off after 32 KiB, so the sound decoded here is not kept.
    BakedClip baked = BakedClip::Decode(Bundles::ReadStart(entry, LongestCheckedClip));
    clip->_name = entry.substr(entry.rfind('/') + 1);
    // Cuts by length without looking, so the entry must end with `Extension`.
    clip->_name.resize(clip->_name.size() - Extension.size());
    clip->_frames = static_cast<int>(baked.Frames);
    clip->_channels = static_cast<int>(baked.Channels);
    clip->_speaker = std::move(baked.Speaker);
    clip->_words = std::move(baked.Words);
    return clip;
}

AudioClip* AudioClip::FromSamples(std::string name, std::vector<float> samples, int channels, int sampleRate)
{
    if (channels < 1 || channels > 2 || sampleRate <= 0)
        throw std::invalid_argument("A clip has one channel or two, and a positive sample rate");
    AudioClip* clip = Make<AudioClip>();
    clip->_name = std::move(name);
    // Rounds down to whole frames: five stereo samples make two frames, and the resize below drops
    // the fifth.
    clip->_frames = static_cast<int>(samples.size()) / channels;
    clip->_channels = channels;
    clip->_sampleRate = sampleRate;
    samples.resize(static_cast<size_t>(clip->_frames) * channels);
    clip->_samples = std::make_shared<const std::vector<float>>(std::move(samples));
    return clip;
}

std::vector<float> AudioClip::Samples()
{
    const std::unique_ptr<SampleReader> reader = OpenReader();
    std::vector<float> samples(static_cast<size_t>(_frames) * static_cast<size_t>(_channels));
    for (std::span<float> rest = samples; !rest.empty();) {
        const size_t count = reader->Read(rest);
        // Counts single floats, not frames. If the reader ends early, the remainder stays zero and
        // the length still matches `_frames`.
        if (count == 0)
            break;
        rest = rest.subspan(count);
    }
    return samples;
}

std::unique_ptr<SampleReader> AudioClip::OpenReader()
{
    if (_samples)
        return ReadSamples(_samples, _channels, _sampleRate);
    // When reading or decoding throws, `_opus` stays null and the next call tries again.
    if (!_opus)
        _opus = std::make_shared<const std::string>(BakedClip::Decode(_readEntry()).Opus);
    return ReadOpus(_opus);
}

} // namespace engine
