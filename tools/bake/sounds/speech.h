#pragma once

#include "bake/sounds/sound.h"

#include <string>

namespace bake {

struct Speaker {
    /// Semitones above the synthesiser's own voice, a woman's. The speaker sounds smaller as it rises.
    double Pitch = 0;
    /// 1 is the synthesiser's own, which is too quick for a small child.
    double Pace = 1;
};

/// Speaks plain English, with a pause after each sentence. A thread keeps its synthesiser running between calls.
Sound Speak(const std::string& words, const Speaker& speaker);

} // namespace bake
