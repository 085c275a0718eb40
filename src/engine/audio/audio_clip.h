#pragma once

#include "engine/assets/asset.h"
#include "engine/assets/bundles.h"
#include "engine/audio/baked_clip.h"

namespace engine {

class SampleReader;

/// A voice line, a sound or a tune. It stays compressed, and is decoded while it plays.
class AudioClip final : public Asset {
public:
    static constexpr std::string_view Extension = BakedClip::Extension;

    static std::unique_ptr<AudioClip> Load(const std::string& entry);
    /// A clip that lives until the scene unloads. The samples are interleaved, for one channel or two.
    static AudioClip* FromSamples(std::string name, std::vector<float> samples, int channels = 1,
                                  int sampleRate = BakedClip::SampleRate);

    const std::string& GetName() const { return _name; }
    /// In seconds.
    float Length() const { return static_cast<float>(_frames) / static_cast<float>(_sampleRate); }
    /// Samples per channel.
    int Frames() const { return _frames; }
    int Channels() const { return _channels; }
    int SampleRate() const { return _sampleRate; }

    /// A line of a script that is only a sound has words that describe it, but no speaker.
    bool IsVoice() const { return !_speaker.empty(); }
    const std::string& Speaker() const { return _speaker; }
    const std::string& Words() const { return _words; }
    /// For a clip made at run time of spoken lines: who says it, and what.
    void SetSpeech(std::string speaker, std::string words)
    {
        _speaker = std::move(speaker);
        _words = std::move(words);
    }

    /// Decodes the whole clip, interleaved.
    std::vector<float> Samples();
    std::unique_ptr<SampleReader> OpenReader();

    void Release() override { _opus.reset(); }

private:
    std::string _name;
    int _frames = 0;
    int _channels = 1;
    int _sampleRate = BakedClip::SampleRate;
    std::string _speaker;
    std::string _words;

    Bundles::Reader _readEntry;
    std::shared_ptr<const std::string> _opus;
    /// In place of the two above, for a clip made at run time.
    std::shared_ptr<const std::vector<float>> _samples;
};

} // namespace engine
