/*
 * Pins the Bear episode's level order and checkpoint names as exact lists, then plays its Dance
 * game with the voices kept busy to see that an animal's act still starts and ends.
 */
#include "content/episode_test.h"
#include "engine/audio/audio_source.h"
#include "engine/skeleton/skeleton_renderer.h"

namespace bear_test {

using namespace tests;
using testing::ElementsAre;

TEST(BearStory, ReportsItsLevelsInOrder)
{
    EXPECT_THAT(LevelsOfAPlay("Bear"),
                ElementsAre("t2_c1_a3_p2_bear_intro_1", "t2_c1_a3_p3_bear_game (timed)", "t2_c1_a3_p4_bear_intro_2",
                            "t2_c1_a3_p5_bear_feed (timed)", "t2_c1_a3_p6_bear_intro_3", "t2_c1_a3_p7_bear_intro_4",
                            "t2_c1_a3_p8_bear_intro_5", "t2_c1_a3_p9_bear_fishing (timed)",
                            "t2_c1_a3_p10_bear_actions (timed)"));
}

TEST(BearStory, KeepsTheCheckpointsThatProfilesStore)
{
    // Five of the nine levels above, in the same order; a renamed, added or dropped checkpoint
    // fails the match.
    EXPECT_THAT(CheckpointsOfEpisode("Bear"),
                ElementsAre("t2_c1_a3_p2_bear_intro_1", "t2_c1_a3_p5_bear_feed", "t2_c1_a3_p6_bear_intro_3",
                            "t2_c1_a3_p9_bear_fishing", "t2_c1_a3_p10_bear_actions"));
}

class BearGames : public EpisodeTest {};

TEST_F(BearGames, TheWolfStillHowlsWhenEveryVoiceIsTaken)
{
    RunToGame("Bear", "t2_c1_a3_p10_bear_actions", "Dance");
    auto* call = engine::Assets::Load<engine::AudioClip>("episodes/bear/voice/BEAR_05");
    for (engine::AudioSource* voice : engine::FindNode("Dance/Voices")->AllAttached<engine::AudioSource>()) {
        // Looped, the clip never runs out, so no voice falls free before the wolf is tapped.
        voice->SetLooping(true);
        voice->PlayClip(call);
    }
    Tap("Wolf");
    RunFor(0.3f);
    EXPECT_EQ(engine::FindNode("Wolf")->Attached<engine::SkeletonRenderer>()->CurrentAnimation(), "Howl");
    // By now 4.3 seconds have passed since the tap: the howl must end although the voices still
    // loop, and the fifteen seconds of play are not yet over.
    RunFor(4);
    EXPECT_EQ(engine::FindNode("Wolf")->Attached<engine::SkeletonRenderer>()->CurrentAnimation(), "Idle");
    EXPECT_TRUE(IsGameRunning("Dance"));
}

} // namespace bear_test
