/*
 * Bakes small recipes for speech, music and ambience and checks the clips, or the errors, that
 * come out. The fixture writes the speakers and one beep that recipes share; a test adds its own
 * files, bakes, and looks clips up by name. Length, speaker and words are read from the clip
 * itself, while loudness and seams are measured on its Opus data turned back into samples.
 */
#include "bake/bake_test.h"

#include "bake/framework/files.h"
#include "bake/framework/program.h"
#include "bake/sounds/sound.h"
#include "engine/audio/baked_clip.h"

namespace tests {
namespace {

using bake::Sound;
using engine::BakedClip;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class BakeSounds : public BakeTest {
protected:
    BakeSounds()
    {
        Write("assets/sounds/speakers.yaml", "mother: {pace: 0.9}\ntumo: {pitch: 5, pace: 0.9}");
        Write("assets/sounds/kit.yaml", "beep: {synth: 0.5 sine 440}");
    }

    bake::Bakers MakeBakers() const override { return OnlyBaker("SoundBaker"); }

    BakedClip Clip(const std::string& name) const { return BakedClip::Decode(Entries().at(name + ".clip")); }
    double SecondsOf(const std::string& name) const { return Clip(name).Frames / double{BakedClip::SampleRate}; }

    // Goes through the real decoder, so that what is measured includes any loss in encoding. Each
    // call overwrites the same two files.
    Sound Heard(const std::string& name) const
    {
        Write("heard.opus", Clip(name).Opus);
        bake::Program::Run({"opusdec", "--float", PathOf("heard.opus"), PathOf("heard.wav")});
        Sound sound = Sound::Decode(bake::ReadFile(PathOf("heard.wav")), ".wav");
        sound.Amplify(6); // What Decode took off.
        return sound;
    }
};

TEST_F(BakeSounds, LinesAreSpokenLevelledAndBakedOneByOne)
{
    const std::string script = R"(
A: {mother: 'Say "hello" to the cat! Hello, cat.'}
B: {tumo: 'Say "hello" to the cat! Hello, cat.'}
C: [kit/beep, 1, {tumo: "Oh!"}]
D: {sound: kit/beep, at_least: 3}
)";
    Write("assets/voice.yaml", script);
    BakeCleanly();
    EXPECT_NEAR(SecondsOf("voice/A"), 3, 0.7);
    EXPECT_NEAR(SecondsOf("voice/B"), SecondsOf("voice/A"), 0.2) << "pitch must not change the pace";
    // Half a second of beep, one second of pause and about 0.4 seconds for the word.
    EXPECT_NEAR(SecondsOf("voice/C"), 1.9, 0.25);
    // The beep lasts half a second; at_least fills it up to exactly 3.
    EXPECT_EQ(SecondsOf("voice/D"), 3);
    EXPECT_EQ(Clip("voice/C").Speaker, "tumo");
    EXPECT_EQ(Clip("voice/C").Words, "[kit/beep] Oh!");
    for (const char* line : {"voice/A", "voice/B", "voice/D"})
        EXPECT_NEAR(Heard(line).Loudness(), -19, 2) << line;

    // The script begins with a line break, so NEW gets a line of its own before A.
    Write("assets/voice.yaml", "NEW: {mother: Hello}" + script);
    // Mother stays as she was and no line uses the cow, so A and D need no new baking. Tumo's
    // change touches B and C, which with NEW makes three.
    Write("assets/sounds/speakers.yaml", "cow: {}\nmother: {pace: 0.9}\ntumo: {pitch: 6}");
    EXPECT_EQ(BakeCleanly(), 3) << "the new line and Tumo's two";
}

TEST_F(BakeSounds, ARecordingReplacesItsLine)
{
    Write("assets/voice.yaml", "A: {mother: Hello}");
    BakeCleanly();
    // Four seconds of a plain tone: a length that the spoken "Hello" would not reach, so the clip
    // must come from the recording.
    bake::Program::Run({"sox", "-n", "-r", "22050", "-c", "2", PathOf("assets/A.wav"), "synth", "4", "sine", "300"});
    BakeCleanly();
    EXPECT_NEAR(SecondsOf("voice/A"), 4, 0.01);
    EXPECT_EQ(Clip("voice/A").Words, "Hello");

    // The recording A.wav is still in the folder, but its line is gone.
    Write("assets/voice.yaml", "B: {mother: Hello}");
    EXPECT_THAT(Bake().Errors, ElementsAre(StartsWith("assets/A.wav: there is no line A")));
}

TEST_F(BakeSounds, LoopsKeepTimeAndHaveNoSeam)
{
    // Two bars of three beats, played twice for the repeat, are 12 beats; at 90 a minute they take
    // 8 seconds.
    Write("assets/music/drone.abc", "X:1\nM:3/4\nL:1/4\nQ:1/4=90\nK:C\n%%MIDI program 19\n|: C3- | C3 :|\n");
    // The tone starts at 1.5 and lasts 1 second, so its last half second runs past the loop's end
    // at 2 and has to sound at the beginning.
    Write("assets/sounds/ambience.yaml", "Hum: {loop: 2, mix: [{synth: 1 sine 220 fade q 0.1 1 0.1, at: 1.5}]}");
    BakeCleanly();
    EXPECT_NEAR(SecondsOf("BACKGROUND MUSIC/drone"), 8, 0.001);
    EXPECT_EQ(SecondsOf("EnvironmentSounds/Hum"), 2);
    for (const char* name : {"BACKGROUND MUSIC/drone", "EnvironmentSounds/Hum"}) {
        const Sound loop = Heard(name);
        const Sound beginning{.Samples = {loop.Samples.begin(), loop.Samples.begin() + 200}};
        EXPECT_GT(beginning.Peak(), loop.Peak() / 10) << name << " has lost what rings over";
        // The last sample is followed by the first when the loop comes round; a large step between
        // them would be heard as a click.
        EXPECT_NEAR(loop.Samples.back(), loop.Samples.front(), loop.Peak() / 6) << name;
    }
}

TEST_F(BakeSounds, MistakesNameTheirLine)
{
    const std::pair<std::string, std::string> cases[] = {
        {"{mother: ''}", "no words"},
        {"{at_least: 2}", "neither words nor a sound"},
        {"{mother: Hello, cat}", "need quotes"},
        {"{mother: It’s me}", "plain letters"},
        {"{uncle: Hello}", "'uncle' is neither"},
        {"kit/boop", "no sound 'kit/boop'"},
        {"[kit/beep, A]", "made of itself"},
        {"{sound: kit/beep, at: 1}", "sounds of a mix"},
        {"{stamp: animals/unicorn}", "no recording"},
        {"{synth: 0 sine 440}", "not between"},
        {"{sound: kit/beep, effects: sparkle}", "sox failed"},
        {"{sound: kit/beep, effects: vol 0}", "no sound"},
    };
    for (const auto& [recipe, reason] : cases) {
        Write("assets/voice.yaml", "\nA: " + recipe);
        EXPECT_THAT(Bake().Errors, ElementsAre(AllOf(StartsWith("assets/voice.yaml:2: "), HasSubstr(reason))));
    }

    // Clears the last mistake, which would otherwise be reported beside the one in the music.
    Write("assets/voice.yaml", "");
    // The sixth line opens with a bar of three beats where the metre asks for four.
    Write("assets/music/limp.abc", "X:1\nM:4/4\nL:1/4\nK:C\nCDEF|\nCDE|CDEF|\n");
    EXPECT_THAT(Bake().Errors, ElementsAre(StartsWith("assets/music/limp.abc:6: ")));
}

} // namespace
} // namespace tests
