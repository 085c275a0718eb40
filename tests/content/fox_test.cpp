/*
 * Plays the Fox episode from its start and from a late checkpoint, and holds its levels and
 * checkpoints to exact names and order.
 */
#include "content/episode_test.h"

namespace fox_test {

using namespace tests;
using testing::ElementsAre;

TEST(FoxStory, ReportsItsLevelsInOrder)
{
    EXPECT_THAT(LevelsOfAPlay("Fox"),
                ElementsAre("t2_c5_a1_p2_fox_intro", "t2_c5_a1_p3_fox_find_preview", "t2_c5_a1_p3_fox_find (timed)",
                            "t2_c5_a1_p4_fox_meet_epilog", "t2_c5_a1_p5_fox_hole (timed)",
                            "t2_c5_a1_p6_fox_color (timed)", "t2_c5_a1_p7_fox_puppy (timed)"));
    // Resuming at the colours must report that level and the one after it, and none of the earlier
    // ones.
    EXPECT_THAT(LevelsOfAPlay("Fox", "t2_c5_a1_p6_fox_color"),
                ElementsAre("t2_c5_a1_p6_fox_color (timed)", "t2_c5_a1_p7_fox_puppy (timed)"));
}

TEST(FoxStory, KeepsTheCheckpointsThatProfilesStore)
{
    // The introduction and the search have no checkpoint; the first is at the meeting.
    EXPECT_THAT(CheckpointsOfEpisode("Fox"), ElementsAre("t2_c5_a1_p4_fox_meet", "t2_c5_a1_p5_fox_hole",
                                                         "t2_c5_a1_p6_fox_color", "t2_c5_a1_p7_fox_puppy"));
}

} // namespace fox_test
