/*
 * Speak splits the words into sentences, has a running festival process say each into a wave file,
 * and lays them one after another with pauses. It asks for a changed pace and then alters the
 * playing speed of the whole, which shifts the pitch but leaves the pace as the speaker's. Each
 * thread has a process of its own, so commands and answers of different threads never mix.
 */
#include "bake/sounds/speech.h"

#include "bake/framework/files.h"
#include "bake/framework/program.h"
#include "engine/platform/temporary_folder.h"

#include <fmt/core.h>

#include <cmath>
#include <iomanip>
#include <sstream>

namespace bake {
namespace {

constexpr double PauseBetweenSentences = 0.35;

std::string SchemeString(const std::string& text)
{
    // Puts a backslash before quotes and backslashes, which would otherwise end or alter the
    // Scheme string.
    std::ostringstream quoted;
    quoted << std::quoted(text);
    return quoted.str();
}

std::vector<std::string> SentencesOf(const std::string& text)
{
    std::vector<std::string> sentences;
    bool isOpen = false;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        // Also opens the first sentence, so back() is never called on an empty list. Words without
        // a final mark still form a sentence, and "Mr." ends one.
        if (!isOpen)
            sentences.emplace_back();
        sentences.back() += word + ' ';
        isOpen = !word.ends_with('.') && !word.ends_with('!') && !word.ends_with('?');
    }
    return sentences;
}

/// Starting it takes longer than speaking a line.
class Festival {
public:
    Festival() { _program.Write("(voice_cmu_us_slt_arctic_hts) (set! voice_params hts_engine_params)\n"); }

    Sound Say(const std::string& sentence, double pace)
    {
        const engine::TemporaryFolder scratch;
        const std::string path = scratch / "sentence.wav";
        // Each call puts its rate in front of the saved voice_params, so rates do not pile up. The
        // marker begins with a newline to get a line to itself, and the flush keeps it from
        // waiting in a buffer.
        _program.Write(fmt::format("(set! hts_engine_params (cons '(\"-r\" {:.4f}) voice_params))\n"
                                   "(utt.save.wave (utt.synth (Utterance Text {})) {} 'riff)\n"
                                   "(format t \"\\nspoken\\n\") (fflush nil)\n",
                                   pace, SchemeString(sentence), SchemeString(path)));
        std::string complaints;
        // Whatever comes before the marker is a complaint. Reading up to it even then leaves
        // nothing behind for the next sentence.
        for (auto line = _program.ReadLine(); line && *line != "spoken\n"; line = _program.ReadLine())
            complaints += line->substr(0, line->find('\n'));

        const std::optional<std::string> wave = engine::Files::Read(path);
        if (!wave || !complaints.empty())
            throw std::runtime_error(fmt::format("festival cannot say \"{}\": {}", sentence, complaints));
        return Sound::Decode(*wave, ".wav");
    }

private:
    Program _program{{"festival", "--pipe"}};
};

} // namespace

Sound Speak(const std::string& words, const Speaker& speaker)
{
    thread_local Festival festival;

    // Speaking slowly and playing it fast raises the voice without the warble of a pitch shifter.
    const double speed = std::exp2(speaker.Pitch / 12);
    Sound speech;
    double start = 0;
    for (const std::string& sentence : SentencesOf(words)) {
        // With a pitch of 12 the speed is 2: the sentence is spoken at half pace, then played
        // twice as fast, an octave higher.
        Sound said = festival.Say(sentence, speaker.Pace / speed);
        said.Trim();
        speech.Mix(said, start);
        // The pause is stretched in advance because the speed effect shortens it too: at speed 2,
        // 0.7 seconds become 0.35.
        start = speech.Seconds() + PauseBetweenSentences * speed;
    }

    // The synthesiser is dull and boomy; more treble makes its consonants clear on a small loudspeaker.
    speech.Apply(fmt::format("highpass 90 treble 4 3000 speed {}", speed));
    return speech;
}

} // namespace bake
