#pragma once

#include "bake/framework/baker.h"
#include "bake/sounds/sound.h"

namespace bake {

struct PlayedTune {
    /// Goes on after the last bar, until the notes and their echo have died away.
    Sound Audio;
    double SecondsOfBars = 0;
};

/// Plays a tune in ABC notation on General MIDI instruments. A bar of the wrong length is an error like any other.
/// Errors are reported at their line of the file, or at `place` itself if that names a line.
PlayedTune PlayTune(const std::string& abc, int channels, const Place& place, Work& work);

} // namespace bake
