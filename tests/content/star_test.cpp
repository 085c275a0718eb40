/*
 * Pins the same two lists for the Star episode: the levels a full play reports and the checkpoints
 * it offers.
 */
#include "content/episode_test.h"

namespace star_test {

using namespace tests;
using testing::ElementsAre;

TEST(StarStory, ReportsItsLevelsInOrder)
{
    // Only the opening story part goes without a time; the three games after it are timed.
    EXPECT_THAT(LevelsOfAPlay("Star"),
                ElementsAre("t5_c18_a3_p1_Star_intro_1", "t5_c18_a3_p2_Star_fall (timed)",
                            "t5_c18_a3_p3_Star_picture (timed)", "t5_c18_a3_p4_Star_guess (timed)"));
}

TEST(StarStory, KeepsTheCheckpointsThatProfilesStore)
{
    EXPECT_THAT(CheckpointsOfEpisode("Star"), ElementsAre("t5_c18_a3_p1_Star_intro_1", "t5_c18_a3_p2_Star_fall",
                                                          "t5_c18_a3_p3_Star_picture", "t5_c18_a3_p4_Star_guess"));
}

} // namespace star_test
