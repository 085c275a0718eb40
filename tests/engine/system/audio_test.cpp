/*
 * Checks how long sources play, which clip events they raise, how the mixer scales them and how
 * baked voice clips decode. Most tests play a silent clip of known length and move time on with
 * Step and RunFor, at 60 frames to the second, so lengths can be counted in frames. Two tests
 * replace the output through Audio::SetOutput before playing: one records what the voices are
 * told, the other lets a sound device write to a file that is then measured.
 */
#include "engine/audio/audio_source.h"
#include "engine/platform/files.h"
#include "support/loopback.h"

#include <cstring>
#include <numbers>

namespace audio_test {

using namespace engine;
using testing::ElementsAre;

/// Remembers what each voice was last told; a stopped voice is gone.
struct RecordingOutput : AudioOutput {
    std::map<VoiceId, VoiceSettings> Voices;
    // Numbers count up from 1 and are not reused, so the first voice of a fresh output is
    // VoiceId{1}.
    uint32_t Started = 0;

    VoiceId Start(AudioClip&, float, const VoiceSettings& settings) override
    {
        Voices[VoiceId{++Started}] = settings;
        return VoiceId{Started};
    }
    // Adjusting a voice that was stopped or never started throws std::out_of_range from at, and so
    // fails the test.
    void Adjust(VoiceId voice, const VoiceSettings& settings) override { Voices.at(voice) = settings; }
    void Stop(VoiceId voice) override { Voices.erase(voice); }
};

class Sound : public tests::EngineTest {
protected:
    // At 600 samples a second on one channel, the argument is the length in seconds: Quiet(0.5f)
    // holds 300 zeros.
    static AudioClip* Quiet(float seconds)
    {
        return AudioClip::FromSamples("quiet", std::vector<float>(seconds * 600), 1, 600);
    }

    // Gives up after 1000 frames, more than 16 seconds, so a source that never stops yields a
    // wrong count instead of a hang.
    int FramesUntilSilent() const
    {
        int frames = 0;
        for (; Source->IsPlaying() && frames < 1000; ++frames)
            Step();
        return frames;
    }

    /// Mounts half a second of a 440 Hz tone as the voice line "lines/hello".
    void MountTone() const
    {
        std::vector<int16_t> samples(BakedClip::SampleRate / 2);
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] =
                static_cast<int16_t>(16'000 * std::sin(2 * std::numbers::pi * 440 * i / BakedClip::SampleRate));
        Files::Write(Home() + "/tone.raw", {reinterpret_cast<const char*>(samples.data()), samples.size() * 2});
        // Needs opusenc on the machine. A failed assertion leaves only this helper, so the calling
        // test carries on without the mounted clip.
        ASSERT_EQ(std::system(
                      fmt::format("opusenc --quiet --raw --raw-chan 1 '{0}/tone.raw' '{0}/tone.opus'", Home()).c_str()),
                  0);
        const BakedClip clip = BakedClip::FromOpus(Files::Read(Home() + "/tone.opus").value(), "Tumo", "Hello!");
        Bundles::MountEntries("sounds", {{"lines/hello.clip", clip.Encode()}});
    }

    AudioSource* Source = Node::Create("Speaker")->AddComponent<AudioSource>();
};

TEST_F(Sound, PlaysForItsLengthOnTheUnscaledClock)
{
    // With the scale at 0 scaled time stands still, yet half a second must still end after 30
    // frames.
    Time::SetScale(0);
    Source->PlayClip(Quiet(0.5f));
    EXPECT_EQ(FramesUntilSilent(), 30);

    // From 0.1 s there are 0.4 s of clip left, which at double pitch take 0.2 s, or 12 frames.
    Source->SetPitch(2);
    Source->SetPlaybackTime(0.1f);
    Source->Play();
    EXPECT_EQ(FramesUntilSilent(), 12);
}

TEST_F(Sound, PausesAndLoops)
{
    Source->SetLooping(true);
    Source->PlayClip(Quiet(1));
    // Two full rounds and a quarter of a one-second loop leave the position at 0.25. The pause
    // must hold it there, so 0.75 s, or 45 frames, remain once looping is off.
    RunFor(2.25f);
    Source->Pause();
    RunFor(5);
    EXPECT_FALSE(Source->IsPlaying());
    EXPECT_NEAR(Source->PlaybackTime(), 0.25f, 1e-3f);

    Source->UnPause();
    Source->SetLooping(false);
    EXPECT_EQ(FramesUntilSilent(), 45);
}

TEST_F(Sound, AOneShotOutlastsTheClipButNotItsNode)
{
    std::vector<float> started;
    std::vector<std::pair<float, bool>> ended;
    Audio::OnClipStarted().Add(Source,
                               [&](const AudioClip& clip, const AudioSource&) { started.push_back(clip.Length()); });
    Audio::OnClipEnded().Add(Source, [&](const AudioClip& clip, const AudioSource&, bool playedOut) {
        ended.emplace_back(clip.Length(), playedOut);
    });
    Source->PlayAlongside(Quiet(2));
    Source->PlayClip(Quiet(5));
    // Taking the clip away ends the five-second one early, but the source goes on playing until
    // the two-second one-shot is over, 120 frames later.
    Source->SetClip(nullptr);
    EXPECT_EQ(FramesUntilSilent(), 120);

    Source->PlayAlongside(Quiet(1));
    // Deactivating the node cuts its one-shot short. PlayClip on the inactive node starts nothing,
    // so 3 is missing from the started lengths.
    Source->GetNode()->SetActive(false);
    Source->PlayClip(Quiet(3));
    EXPECT_FALSE(Source->IsPlaying());
    EXPECT_THAT(started, ElementsAre(2, 5, 1));
    // Another clip cuts one short, and so does the node going away; the one-shot played to its end.
    EXPECT_THAT(ended, ElementsAre(std::pair(5.0f, false), std::pair(2.0f, true), std::pair(1.0f, false)));
}

TEST_F(Sound, TheMixerScalesItsGroupsAndOutlivesTheScene)
{
    Audio::SetOutput(std::make_unique<RecordingOutput>());
    // The reference points into the output just installed and is good only while that output stays
    // in place.
    auto& voices = dynamic_cast<RecordingOutput&>(Audio::Output()).Voices;
    Source->SetVolume(0.5f);
    Source->PlayClip(Quiet(5));
    // The levels are decibels and add up: -20 and -20 make -40, a factor of 0.01, which times the
    // source volume of 0.5 gives 0.005. The music level must not touch this voice.
    AudioMixer::SetParameter("MainVolume", -20);
    AudioMixer::SetParameter("SoundVolume", -20);
    AudioMixer::SetParameter("MusicVolume", 10);
    Step();
    EXPECT_NEAR(voices.at(VoiceId{1}).Gain, 0.005f, 1e-6f);

    LoadScene("Empty: {}");
    EXPECT_TRUE(voices.empty());
    EXPECT_EQ(AudioMixer::Parameter("MainVolume"), -20);
    EXPECT_THROW(AudioMixer::SetParameter("Volume", 0), std::invalid_argument);
}

TEST_F(Sound, ABakedClipKnowsItsLengthAndWordsAndDecodesAfterRelease)
{
    MountTone();
    AudioClip* clip = Build("sound: lines/hello")->Attached<AudioSource>()->Clip();
    EXPECT_EQ(clip->Length(), 0.5f);
    EXPECT_EQ(clip->GetName() + clip->Speaker() + clip->Words(), "helloTumoHello!");
    // Asking for samples after Release must decode them again. Opus is lossy, so the peak of 16000
    // / 32768, about 0.49, is only met within a tolerance.
    clip->Release();
    const std::vector<float> samples = clip->Samples();
    EXPECT_NEAR(*std::max_element(samples.end() - 2000, samples.end() - 1000), 0.49f, 0.05f);
    EXPECT_THROW(BakedClip::Decode(Bundles::Read("lines/hello.clip").substr(0, 22)), std::runtime_error);
}

TEST_F(Sound, TheDeviceReceivesTheWholeClipOnce)
{
    // The library's own file writer stands in for a sound card.
    const std::string recording = Home() + "/heard.wav";
    Files::Write(Home() + "/device.conf",
                 "drivers=wave\nfrequency=48000\nchannels=stereo\nsample-type=float32\n[wave]\nfile=" + recording +
                     "\n");
    // OpenAL Soft takes its settings from the file this variable names, so it must be set before
    // the device is opened.
    setenv("ALSOFT_CONF", (Home() + "/device.conf").c_str(), 1);
    MountTone();
    Audio::SetOutput(OpenSoundDevice());
    Source->SetVolume(0.5f);
    Source->PlayClip(Assets::Load<AudioClip>("lines/hello"));
    constexpr size_t BytesPerSecond = BakedClip::SampleRate * 2 * sizeof(float);
    // Waits for a second and a half of recording, three times the clip, so that a clip played
    // twice would show up as extra energy.
    ASSERT_TRUE(tests::WaitFor([&] { return Files::Read(recording).value_or("").size() > BytesPerSecond * 3 / 2; }));
    Relaunch();

    const std::string wave = Files::Read(recording).value();
    // In a WAV file the four letters are followed by a four-byte size, and the samples come after
    // both.
    const size_t start = wave.find("data") + 8;
    std::vector<float> samples((wave.size() - start) / sizeof(float));
    std::memcpy(samples.data(), wave.data() + start, samples.size() * sizeof(float));
    // The mean square of a sine is half its squared peak. Two channels of half a second add up to
    // one second of samples, so the sum over the rate should be about 0.0298; a second playing
    // would double it.
    double energy = 0;
    for (const float sample : samples)
        energy += sample * sample;
    // Half a second on each of two channels, of a sine whose peak is half of 16000 / 32768.
    EXPECT_NEAR(energy / BakedClip::SampleRate, 0.244 * 0.244 / 2, 0.002);
}

} // namespace audio_test
