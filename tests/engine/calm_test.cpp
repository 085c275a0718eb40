#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/platform/calm.h"
#include "support/engine_test.h"

#include <fmt/core.h>

namespace calm_tests {

using namespace engine;

/// Runs frames as the window does and tells which were shown: the gaps between pictures, in frames, as runs like
/// "1x180" (180 pictures, each a frame after the last); "f" marks a picture that showed only what moved fast.
class CalmTest : public tests::EngineTest {
protected:
    struct Frame {
        std::function<void()> Before;
        /// How far anything moved in the picture drawn after it, in pixels.
        float Moved = 0;
    };

    static AudioClip* Quiet(float seconds)
    {
        return AudioClip::FromSamples("quiet", std::vector<float>(static_cast<size_t>(seconds * 600)), 1, 600);
    }

    /// Frames are counted from the start of the runtime.
    std::string Shown(int frames, const std::map<uint64_t, Frame>& happenings = {})
    {
        std::vector<std::string> gaps;
        for (int step = 0; step < frames; ++step) {
            const uint64_t frame = Time::FrameCount() + 1;
            const auto happening = happenings.find(frame);
            if (happening != happenings.end() && happening->second.Before)
                happening->second.Before();
            Step();
            if (!Calm::TakePicture())
                continue;
            EXPECT_EQ(Calm::Pace().Frames, frame - _last) << "at frame " << frame;
            gaps.push_back(fmt::format("{}{}", frame - _last, Calm::Pace().ShowsSlow ? "" : "f"));
            _last = frame;
            Calm::Moved(happening != happenings.end() ? happening->second.Moved : 0.5f);
        }
        std::string runs;
        for (size_t at = 0; at < gaps.size();) {
            size_t end = at;
            while (end < gaps.size() && gaps[end] == gaps[at])
                ++end;
            runs += fmt::format("{}{}x{}", runs.empty() ? "" : " ", gaps[at], end - at);
            at = end;
        }
        return runs;
    }

    uint64_t _last = 0;
};

TEST_F(CalmTest, SlowMotionsOfACalmScreenAreShownEveryThirdFrameAndAnythingElseAtOnce)
{
    const auto tap = [] {
        InputFeed::Press({10, 10});
        InputFeed::Lift();
    };
    const auto holdDown = [] { InputFeed::Press({10, 10}); };
    const auto speak = [] { Node::Create("Voice")->AddComponent<AudioSource>()->PlayClip(Quiet(0.5f)); };
    const auto playMusic = [] {
        auto* music = Node::Create("Music")->AddComponent<AudioSource>();
        music->SetGroup(MixerGroup::Music);
        music->PlayClip(Quiet(5));
    };
    struct Case {
        const char* What;
        bool IsCalmScreen;
        std::map<uint64_t, Frame> Happenings;
        const char* Shown;
    };
    const Case cases[] = {
        {"a screen that may not rest", false, {}, "1x500"},
        {"quiet from the start", true, {}, "1x179 3x107"},
        // The frame of the tap is shown, and all that follow for three seconds.
        {"a tap", true, {{250, {tap}}}, "1x179 3x23 2x1 1x180 3x23"},
        {"a key or a window event", true, {{250, {[] { Calm::Stir(); }}}}, "1x179 3x23 2x1 1x178 3x24"},
        {"a finger held down", true, {{250, {holdDown}}}, "1x179 3x23 2x1 1x250"},
        // Half a second of speech, and a quarter more.
        {"speech", true, {{250, {speak}}}, "1x179 3x23 2x1 1x43 3x69"},
        {"music", true, {{250, {playMusic}}}, "1x179 3x107"},
        // Four pixels in three frames: every frame for a quarter of a second, slow motions still every third.
        {"something fast", true, {{251, {.Moved = 4}}}, "1x179 3x24 1fx2 1x1 1fx2 1x1 1fx2 1x1 1fx2 1x1 1fx2 1x1 3x78"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.What);
        Relaunch();
        _last = Time::FrameCount();
        Node* screen = Node::Create("Menu");
        if (row.IsCalmScreen)
            screen->AddComponent<CalmScreen>();
        const uint64_t start = Time::FrameCount();
        EXPECT_EQ(Shown(500, row.Happenings), row.Shown);
        // Logic ran every frame, whatever was shown.
        EXPECT_EQ(Time::FrameCount() - start, 500u);
    }
}

TEST_F(CalmTest, AScreenThatStopsLettingItRestIsShownWholeInTheNextFrame)
{
    auto* calm = Node::Create("Menu")->AddComponent<CalmScreen>();
    EXPECT_EQ(Shown(200), "1x179 3x7");
    calm->SetEnabled(false);
    EXPECT_EQ(Shown(10), "1x10");
}

TEST_F(CalmTest, APictureSaysWhetherTheScreenRests)
{
    Node::Create("Menu")->AddComponent<CalmScreen>();
    EXPECT_EQ(Shown(179), "1x179");
    EXPECT_FALSE(Calm::Pace().Rests);
    EXPECT_EQ(Shown(3), "3x1");
    EXPECT_TRUE(Calm::Pace().Rests);
    Calm::Stir();
    EXPECT_EQ(Shown(1), "1x1");
    EXPECT_FALSE(Calm::Pace().Rests);
}

} // namespace calm_tests
