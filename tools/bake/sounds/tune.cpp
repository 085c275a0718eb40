/*
 * PlayTune takes a tune in ABC notation through abc2midi to MIDI and through fluidsynth to a wave
 * file, which it decodes. The length of the bars is worked out from the MIDI events, because the
 * audio also holds the ringing of the last notes. Messages and missing output become errors at the
 * caller's place.
 */
#include "bake/sounds/tune.h"

#include "bake/framework/files.h"
#include "bake/framework/program.h"
#include "engine/platform/temporary_folder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace bake {
namespace {

constexpr const char* SoundFont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";

/// abc2midi carries on and reports success whatever it finds, so its messages decide.
void ConvertToMidi(const std::string& abcPath, const std::string& midiPath, const Place& place)
{
    std::istringstream messages(Program::Run({"abc2midi", abcPath, "-o", midiPath}));
    for (std::string message; std::getline(messages, message);) {
        int line = 0;
        int reasonStart = 0;
        if (std::sscanf(message.c_str(), "%*s in line-char %d-%*d : %n", &line, &reasonStart) == 1)
            throw BakeError({place.File, place.Line > 0 ? place.Line : line}, message.substr(reasonStart));
    }
    if (!engine::Files::Exists(midiPath))
        throw BakeError(place, "there is no tune here; one begins with X:1");
}

double SecondsOfBarsIn(const std::string& midiPath, const Place& place)
{
    int ticksPerQuarter = 1;
    int lastTick = 0;
    std::set<int> microsecondsPerQuarter;
    std::istringstream events(Program::Run({"mftext", midiPath}));
    for (std::string event; std::getline(events, event);) {
        int number = 0;
        // Tempo events begin with "Time=" too, so their pattern must be tried before the plain
        // one.
        if (std::sscanf(event.c_str(), "Header format=%*d ntrks=%*d division=%d", &number) == 1)
            ticksPerQuarter = number;
        else if (std::sscanf(event.c_str(), "Time=%*d Tempo, microseconds-per-MIDI-quarter-note=%d", &number) == 1)
            microsecondsPerQuarter.insert(number);
        else if (std::sscanf(event.c_str(), "Time=%d", &number) == 1)
            lastTick = std::max(lastTick, number);
    }
    // The set holds distinct values, so repeating the same tempo is fine, while a second tempo or
    // none at all is refused.
    if (microsecondsPerQuarter.size() != 1)
        throw BakeError(place, "a tune keeps one tempo throughout");

    // abc2midi lets a track run on for a few ticks, well under a sixteenth note.
    const double quarters = std::round(4.0 * lastTick / ticksPerQuarter) / 4;
    if (quarters == 0)
        throw BakeError(place, "this tune has no notes");
    // With 480 ticks to a quarter and a last tick of 15365, rounding to sixteenths gives 32
    // quarters. At 500000 microseconds each, that is 16 seconds.
    return quarters * *microsecondsPerQuarter.begin() / 1e6;
}

} // namespace

PlayedTune PlayTune(const std::string& abc, int channels, const Place& place, Work& work)
{
    const engine::TemporaryFolder scratch;
    const std::string midi = scratch / "tune.mid";
    const std::string wave = scratch / "tune.wav";
    WriteFile(scratch / "tune.abc", abc);
    ConvertToMidi(scratch / "tune.abc", midi, place);
    // Comes before the synthesiser, so a tune with no notes or a changing tempo fails without
    // being rendered.
    const double seconds = SecondsOfBarsIn(midi, place);

    Program::Run({"fluidsynth", "--no-midi-in", "--no-shell", "--quiet", "--chorus=0", "--sample-rate=48000",
                  "--audio-file-format=float", "-o", "synth.dynamic-sample-loading=1", "-o", "synth.lock-memory=0",
                  "--fast-render=" + wave, work.UseInstalled(SoundFont), midi});
    return {Sound::Decode(ReadFile(wave), ".wav", channels), seconds};
}

} // namespace bake
