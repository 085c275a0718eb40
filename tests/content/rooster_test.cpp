/*
 * Pins the rooster episode's reported levels and its checkpoints.
 */
#include "content/episode_test.h"

namespace rooster_test {

using namespace tests;
using testing::ElementsAre;

TEST(RoosterStory, ReportsItsLevelsInOrder)
{
    EXPECT_THAT(LevelsOfAPlay("Rooster"), ElementsAre("t1_c4_a2_p2_rooster_intro_1", "t1_c4_a2_p3_rooster_intro_2",
                                                      "t1_c4_a2_p4_rooster_chickens (timed)"));
    // Of the three levels only the timed one is a checkpoint; neither intro is.
    EXPECT_THAT(CheckpointsOfEpisode("Rooster"), ElementsAre("t1_c4_a2_p4_rooster_chickens"));
}

} // namespace rooster_test
