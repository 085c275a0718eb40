#include "content/episode_test.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"

namespace donkey_test {

using namespace engine;
using namespace tests;
using testing::ElementsAre;

TEST(DonkeyStory, ReportsItsLevelsInOrder)
{
    EXPECT_THAT(LevelsOfAPlay("Donkey"),
                ElementsAre("t1_c3_a3_p2_donkey_intro", "t1_c3_a3_p3_donkey_watering (timed)",
                            "t1_c3_a3_p4_donkey_guesssound (timed)", "t1_c3_a3_p4_donkey_concert (timed)"));
}

TEST(DonkeyStory, KeepsTheCheckpointsThatProfilesStore)
{
    EXPECT_THAT(CheckpointsOfEpisode("Donkey"),
                ElementsAre("t1_c3_a3_p2_donkey_intro", "t1_c3_a3_p3_donkey_watering", "t1_c3_a3_p4_donkey_guesssound",
                            "t1_c3_a3_p4_donkey_concert"));
}

class DonkeyGames : public EpisodeTest {
protected:
    static bool IsSaying(const std::string& line)
    {
        const auto* voice = FindNode("Frame/Audio/Voices")->Attached<AudioSource>();
        return voice->IsPlaying() && voice->Clip() == Assets::Load<AudioClip>("episodes/donkey/voice/" + line);
    }

    static bool Sings(const std::string& animal) { return FindNode(animal)->Attached<AudioSource>()->IsPlaying(); }

    void TapTheSky() { TapAt(Vec2(Camera::Main()->GetNode()->Position()) + Vec2(0, 4.4f)); }
};

TEST_F(DonkeyGames, TheAnimalCallsAgainAfterAHintWhoseTaskLineWasKeptFromBeingHeard)
{
    RunToGame("Donkey", "t1_c3_a3_p4_donkey_guesssound", "WhoSaysThat");
    ASSERT_TRUE(RunUntil([] { return IsSaying("MOM_13"); }));
    ASSERT_TRUE(RunUntil([] { return !IsSaying("MOM_13"); }));
    RunFor(0.5f);

    // Six taps beside the animals, one try-again phrase among them; the seventh calls the horse; the eighth comes
    // when the mother may comment again, so that she still speaks when the horse is done.
    for (int taps = 0; taps < 6; ++taps) {
        TapTheSky();
        RunFor(0.2f);
    }
    RunFor(2.8f);
    TapTheSky();
    ASSERT_TRUE(RunUntil([this] { return Sings("Horse"); }, 1));
    RunFor(1.2f);
    TapTheSky();
    ASSERT_TRUE(RunUntil([this] { return !Sings("Horse"); }));
    RunFor(3);

    // Left alone, the child hears the horse again.
    EXPECT_TRUE(RunUntil([this] { return Sings("Horse"); }, 16));
}

} // namespace donkey_test
