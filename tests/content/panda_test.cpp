/*
 * Plays the Panda episode through the shared helpers and compares the levels it reports, and the
 * checkpoint keys it offers, with fixed lists. Both comparisons are ordered, so an entry that is
 * renamed, added, dropped or moved fails them.
 */
#include "content/episode_test.h"

namespace panda_test {

using namespace tests;
using testing::ElementsAre;

TEST(PandaStory, ReportsItsLevelsInOrder)
{
    const std::vector<std::string> levels{
        "t3_c12_a3_p1_panda_intro_1",      "t3_c12_a3_p2_panda_count (timed)", "t3_c12_a3_p3_panda_sleep (timed)",
        "t3_c12_a3_p4_panda_feed (timed)", "t3_c12_a3_p5_panda_intro_2",       "t3_c12_a3_p6_panda_countfinger (timed)",
        "t3_c12_a3_p8_panda_intro_3",
    };
    EXPECT_EQ(LevelsOfAPlay("Panda"), levels);
    // Resumed at the paw, the story reports the claws and the goodbye alone.
    EXPECT_THAT(LevelsOfAPlay("Panda", "t3_c12_a3_p6_panda_countfinger"),
                ElementsAre("t3_c12_a3_p6_panda_countfinger (timed)", "t3_c12_a3_p8_panda_intro_3"));
}

TEST(PandaStory, KeepsTheCheckpointsThatProfilesStore)
{
    // Keys are plain level names: the level reported as "t3_c12_a3_p2_panda_count (timed)" is kept
    // here without its mark.
    EXPECT_THAT(CheckpointsOfEpisode("Panda"),
                ElementsAre("t3_c12_a3_p1_panda_intro_1", "t3_c12_a3_p2_panda_count", "t3_c12_a3_p3_panda_sleep",
                            "t3_c12_a3_p4_panda_feed", "t3_c12_a3_p5_panda_intro_2", "t3_c12_a3_p6_panda_countfinger",
                            "t3_c12_a3_p8_panda_intro_3"));
}

} // namespace panda_test
