#pragma once

#include "bake/sounds/sound.h"

namespace bake {

/// A sung cry for the animals that we have no gentle recording of. Pitches and vowels are passed through evenly.
struct Call {
    double Seconds = 0;
    std::vector<double> Hertz;
    /// Of "aeiou", and "m" for a closed mouth.
    std::string Vowels;
    /// Of the throat: 1 is a grown person's, a cat's is about 0.55.
    double Size = 1;
};

inline constexpr std::string_view CallVowels = "aeioum";

Sound Sing(const Call& call);

} // namespace bake
