/*
 * Pins the names that the rain episode reports as levels in a play, and those it offers as
 * checkpoints.
 */
#include "content/episode_test.h"

namespace rain_test {

using namespace tests;
using testing::ElementsAre;

TEST(RainStory, ReportsItsLevelsInOrder)
{
    EXPECT_THAT(LevelsOfAPlay("Rain"), ElementsAre("t2_c17_a2_p2_Rain_resque (timed)", "t2_c17_a2_p3_Rain_intro_2",
                                                   "t2_c17_a2_p4_Rain_clouds (timed)", "t2_c17_a2_p5_Rain_intro_3",
                                                   "t2_c17_a2_p6_Rain_jump (timed)"));
}

TEST(RainStory, KeepsTheCheckpointsThatProfilesStore)
{
    // The same five names in the same order, but without the "(timed)" that marks three of them in
    // the report.
    EXPECT_THAT(CheckpointsOfEpisode("Rain"),
                ElementsAre("t2_c17_a2_p2_Rain_resque", "t2_c17_a2_p3_Rain_intro_2", "t2_c17_a2_p4_Rain_clouds",
                            "t2_c17_a2_p5_Rain_intro_3", "t2_c17_a2_p6_Rain_jump"));
}

} // namespace rain_test
