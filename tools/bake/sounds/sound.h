#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// Samples at the rate of the game's clips, channels interleaved.
struct Sound {
    int Channels = 1;
    std::vector<float> Samples{};

    /// Reads any file that sox can. `type` is its extension, with the dot.
    static Sound Decode(std::string_view file, std::string_view type, int channels = 1);

    double Seconds() const;
    size_t SamplesIn(double seconds) const;

    /// The mean power, in decibels below full scale, of the stretches that are not pauses.
    double Loudness() const;
    float Peak() const;

    /// Runs the sound through sox's effects, written as on its command line. `synth` makes a sound from none.
    void Apply(const std::string& effects);

    void Amplify(double decibels);

    /// Brings it to a loudness, or as near as it gets with its peaks safely below full scale. Throws on silence.
    void Level(double loudness);

    /// Cuts off the silence at both ends.
    void Trim();

    /// Adds another sound from a time on, growing as needed.
    void Mix(const Sound& other, double atSeconds);
    void PadTo(double seconds);

    /// Makes a loop of this length by laying whatever sounds after its end over its beginning.
    void Wrap(double seconds);

    /// An Ogg Opus file.
    std::string Encode(int kilobitsPerSecond) const;
};

} // namespace bake
