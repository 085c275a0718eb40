/*
 * Builds a cry by adding up sine overtones of a gliding pitch, each weighted by how near it lies
 * to two resonances of the mouth. Pitches and vowels glide separately over the whole length, so
 * rows of different lengths still end together. Sing expects at least one pitch, and one or more
 * vowels, all from CallVowels.
 */
#include "bake/sounds/call.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace bake {
namespace {

/// The two resonances that tell one vowel from another, and how far the mouth is open.
struct Mouth {
    double Low;
    double High;
    double Opening;
};

/// In the order of CallVowels.
constexpr std::array<Mouth, CallVowels.size()> Mouths = {
    {{800, 1300, 1}, {550, 1900, 0.9}, {330, 2300, 0.6}, {520, 900, 0.8}, {340, 750, 0.5}, {250, 900, 0.2}}};

constexpr double HighestOvertone = 8000;
constexpr double ResonanceWidth = 130;
constexpr double QuaverHertz = 7;
constexpr double QuaverDepth = 0.008;
constexpr double FullTurn = 2 * std::numbers::pi;

double SmoothStep(double share)
{
    share = std::clamp(share, 0.0, 1.0);
    return share * share * (3 - 2 * share);
}

/// Glides through `count` values as `progress` goes from 0 to 1.
double Glide(size_t count, double progress, auto valueAt)
{
    // With three values, progress 0.75 gives position 1.5, halfway from the second to the third.
    // At progress 1 there is no next value, hence the limit on the index.
    const double position = progress * static_cast<double>(count - 1);
    const auto index = static_cast<size_t>(position);
    return std::lerp(valueAt(index), valueAt(std::min(index + 1, count - 1)), SmoothStep(position - index));
}

Mouth MouthAt(const std::string& vowels, double progress)
{
    const auto glide = [&](double Mouth::*measure) {
        return Glide(vowels.size(), progress, [&](size_t at) { return Mouths[CallVowels.find(vowels[at])].*measure; });
    };
    return {glide(&Mouth::Low), glide(&Mouth::High), glide(&Mouth::Opening)};
}

double Resonance(double hertz, double centre)
{
    // Full strength at the centre, and half of it ResonanceWidth away on either side.
    return 1 / (1 + std::pow((hertz - centre) / ResonanceWidth, 2));
}

} // namespace

Sound Sing(const Call& call)
{
    constexpr double Headroom = 0.2;
    constexpr double Attack = 0.12;
    constexpr double Release = 0.3;

    Sound sound;
    sound.PadTo(call.Seconds);
    const auto count = static_cast<double>(sound.Samples.size());
    double phase = 0;
    for (size_t index = 0; index < sound.Samples.size(); ++index) {
        const double progress = index / count;
        const double quaver = 1 + QuaverDepth * std::sin(FullTurn * QuaverHertz * progress * call.Seconds);
        const double pitch = quaver * Glide(call.Hertz.size(), progress, [&](size_t at) { return call.Hertz[at]; });
        // Summed up step by step, because pitch times elapsed time would make the wave jump
        // whenever the pitch changes.
        phase += FullTurn * pitch * call.Seconds / count;

        const Mouth mouth = MouthAt(call.Vowels, progress);
        double sample = 0;
        for (int overtone = 1; overtone * pitch < HighestOvertone; ++overtone) {
            // Size shifts the resonances and leaves the pitch alone: at 0.55 an overtone of 2000
            // Hz is weighed as 1100 Hz, so the mouth sounds smaller.
            const double hertz = overtone * pitch * call.Size;
            const double strength = Resonance(hertz, mouth.Low) + Resonance(hertz, mouth.High);
            sample += strength * std::sin(overtone * phase) / std::sqrt(overtone);
        }
        // Swells over the first 12% of the call and fades over the last 30%, starting from silence
        // to avoid a click.
        const double swell = SmoothStep(progress / Attack) * SmoothStep((1 - progress) / Release);
        sound.Samples[index] = static_cast<float>(sample * mouth.Opening * swell * Headroom);
    }
    return sound;
}

} // namespace bake
