/*
 * Sound works on interleaved float samples held in memory, and hands to outside programs what it
 * does not compute itself. Decode, Apply and Encode pass through Sox, which gathers one command
 * line, exchanges raw samples with the program through files in a scratch folder, and reads the
 * result back. The other methods work on the samples directly and count in whole frames, one
 * sample for each channel, so that channels never change places. Level relies on Loudness and
 * Peak, and Trim measures silence against Peak.
 */
#include "bake/sounds/sound.h"

#include "bake/framework/files.h"
#include "bake/framework/program.h"
#include "engine/audio/baked_clip.h"
#include "engine/platform/temporary_folder.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numeric>
#include <span>
#include <sstream>

namespace bake {
namespace {

constexpr int SoundRate = engine::BakedClip::SampleRate;

// Twenty decibels are a factor of ten in amplitude, so -6 gives about 0.5. Loudness works with
// power, the square of amplitude, and so multiplies its logarithm by 10 instead.
double AmplitudeOf(double decibels)
{
    return std::pow(10, decibels / 20);
}

/// sox, told to make the same noise on every run.
class Sox {
public:
    Sox& Input(const std::string& path) { return Add({path}); }
    Sox& NoInput() { return Add({"-r", std::to_string(SoundRate), "-n"}); }

    Sox& Input(const Sound& sound)
    {
        // Raw samples have no header, so RawFile has to state their format, rate and channels
        // ahead of the path.
        const std::string path = _scratch / "in.raw";
        WriteFile(path, {reinterpret_cast<const char*>(sound.Samples.data()), sound.Samples.size() * sizeof(float)});
        return RawFile(path, sound.Channels);
    }

    Sound ToSound(int channels, const std::string& effects)
    {
        // The order matters to sox: the output file follows the inputs, and effects come last.
        // They are split at white space alone, so an effect's argument cannot contain a space,
        // even in quotes.
        RawFile(_scratch / "out.raw", channels);
        std::istringstream words(effects);
        _command.insert(_command.end(), std::istream_iterator<std::string>(words), {});
        Program::Run(_command);

        const std::string bytes = ReadFile(_scratch / "out.raw");
        Sound sound{channels, std::vector<float>(bytes.size() / sizeof(float))};
        std::ranges::copy(bytes, reinterpret_cast<char*>(sound.Samples.data()));
        return sound;
    }

    void ToFile(const std::string& path) { Program::Run(Add({path})._command); }

private:
    Sox& RawFile(const std::string& path, int channels)
    {
        return Add({"-t", "f32", "-r", std::to_string(SoundRate), "-c", std::to_string(channels), path});
    }

    Sox& Add(std::initializer_list<std::string> arguments)
    {
        _command.insert(_command.end(), arguments);
        return *this;
    }

    // Holds in.raw and out.raw, and lives as long as this object, so results must be read before
    // it goes. The command only ever grows, which makes one object good for one run.
    engine::TemporaryFolder _scratch;
    std::vector<std::string> _command{"sox", "-R", "-V1"};
};

} // namespace

// The type ends the scratch file's name because sox tells the format by the extension.
Sound Sound::Decode(std::string_view file, std::string_view type, int channels)
{
    const engine::TemporaryFolder scratch;
    const std::string path = scratch / ("sound" + std::string(type));
    WriteFile(path, file);
    // Resampling a loud recording overshoots, so it gets some room first.
    return Sox().Input(path).ToSound(channels, "gain -6");
}

double Sound::Seconds() const
{
    return static_cast<double>(Samples.size()) / Channels / SoundRate;
}

size_t Sound::SamplesIn(double seconds) const
{
    // Rounds to whole frames before multiplying by the channels. At 48000 frames a second, 0.1
    // seconds of stereo is 4800 frames, or 9600 samples.
    return static_cast<size_t>(std::llround(seconds * SoundRate) * Channels);
}

double Sound::Loudness() const
{
    constexpr double StretchSeconds = 0.1;
    constexpr double PauseBelowLoudest = 0.01;

    const size_t stretch = SamplesIn(StretchSeconds);
    std::vector<double> powers;
    for (size_t start = 0; start < Samples.size(); start += stretch) {
        const auto samples = std::span(Samples).subspan(start, std::min(stretch, Samples.size() - start));
        // The last stretch may be short but is still divided by the full length, so a brief tail
        // counts as quieter than it is.
        powers.push_back(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0) / stretch);
    }
    if (powers.empty())
        return -HUGE_VAL;
    // A hundredth of the power is 20 decibels below the loudest stretch. That stretch itself
    // always stays, so the mean below never divides by zero.
    const double pause = std::ranges::max(powers) * PauseBelowLoudest;
    std::erase_if(powers, [pause](double power) { return power < pause; });
    return 10 * std::log10(std::reduce(powers.begin(), powers.end()) / powers.size());
}

float Sound::Peak() const
{
    float peak = 0;
    for (const float sample : Samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

void Sound::Apply(const std::string& effects)
{
    Sox sox;
    *this = (Samples.empty() ? sox.NoInput() : sox.Input(*this)).ToSound(Channels, effects);
}

void Sound::Amplify(double decibels)
{
    const auto factor = static_cast<float>(AmplitudeOf(decibels));
    for (float& sample : Samples)
        sample *= factor;
}

void Sound::Level(double loudness)
{
    // Leaves room for the codec's overshoot and for the music underneath.
    constexpr double HighestPeak = -3;
    // An empty sound has a peak of 0 too. Without this check the logarithm below would be
    // infinite.
    if (Peak() == 0)
        throw std::runtime_error("this makes no sound");
    // The smaller gain wins. A sound at -30 with a peak of 0.5 needs 11 decibels to reach -19, but
    // its peak allows only about 3, so it gets 3.
    Amplify(std::min(loudness - Loudness(), HighestPeak - 20 * std::log10(Peak())));
}

void Sound::Trim()
{
    constexpr double SilenceBelowPeak = -46;
    constexpr double FadeSeconds = 0.002;

    // Relative to the peak, so quiet recordings are trimmed like loud ones. In complete silence
    // the threshold is 0 and nothing exceeds it, so the sound ends up empty.
    const double silence = Peak() * AmplitudeOf(SilenceBelowPeak);
    const auto isHeard = [silence](float sample) { return std::abs(sample) > silence; };
    while (!Samples.empty() && std::none_of(Samples.end() - Channels, Samples.end(), isHeard))
        Samples.resize(Samples.size() - Channels);
    const ptrdiff_t silentStart = std::ranges::find_if(Samples, isHeard) - Samples.begin();
    // Dividing and multiplying rounds down to a whole frame: if the first heard sample of a stereo
    // sound is number 7, 6 samples go.
    Samples.erase(Samples.begin(), Samples.begin() + silentStart / Channels * Channels);

    // A recording that begins or ends in mid-wave would click.
    const size_t fade = std::min(SamplesIn(FadeSeconds), Samples.size());
    for (size_t index = 0; index < fade; ++index) {
        const float share = static_cast<float>(index) / fade;
        Samples[index] *= share;
        Samples[Samples.size() - 1 - index] *= share;
    }
}

void Sound::Mix(const Sound& other, double atSeconds)
{
    // Both sounds need the same number of channels, as samples are added by position. Any gap
    // before the start is filled with zeros, and sums may pass full scale until something levels
    // them.
    const size_t start = SamplesIn(atSeconds);
    Samples.resize(std::max(Samples.size(), start + other.Samples.size()));
    for (size_t index = 0; index < other.Samples.size(); ++index)
        Samples[start + index] += other.Samples[index];
}

void Sound::PadTo(double seconds)
{
    Samples.resize(std::max(Samples.size(), SamplesIn(seconds)));
}

void Sound::Wrap(double seconds)
{
    const size_t length = SamplesIn(seconds);
    // A long tail folds over more than once: with a length of 4, samples 4 to 7 land on 0 to 3,
    // and 8 and 9 on 0 and 1. The length must not be zero. A sound shorter than the loop is filled
    // up with silence.
    for (size_t index = length; index < Samples.size(); ++index)
        Samples[index % length] += Samples[index];
    Samples.resize(length);
}

std::string Sound::Encode(int kilobitsPerSecond) const
{
    const engine::TemporaryFolder scratch;
    Sox().Input(*this).ToFile(scratch / "sound.wav");
    // The stream's serial number is random unless it is given.
    Program::Run({"opusenc", "--quiet", "--serial", "1", "--padding", "0", "--bitrate",
                  std::to_string(kilobitsPerSecond), scratch / "sound.wav", scratch / "sound.opus"});
    return ReadFile(scratch / "sound.opus");
}

} // namespace bake
