/*
 * Pins the exact names and order of the Hail episode's levels, as a play reports them and as its
 * checkpoints list them.
 */
#include "content/episode_test.h"

namespace hail_test {

using namespace tests;
using testing::ElementsAre;

TEST(HailStory, ReportsItsLevelsInOrder)
{
    // The intro alone is expected without the " (timed)" suffix.
    EXPECT_THAT(LevelsOfAPlay("Hail"),
                ElementsAre("t2_c17_a3_p1_Hail_intro_1", "t2_c17_a3_p2_Hail_melting (timed)",
                            "t2_c17_a3_p3_Hail_sizes (timed)", "t2_c17_a3_p4_Hail_guess (timed)"));
}

TEST(HailStory, KeepsTheCheckpointsThatProfilesStore)
{
    // ElementsAre also fails on an added, missing or reordered checkpoint.
    EXPECT_THAT(CheckpointsOfEpisode("Hail"), ElementsAre("t2_c17_a3_p1_Hail_intro_1", "t2_c17_a3_p2_Hail_melting",
                                                          "t2_c17_a3_p3_Hail_sizes", "t2_c17_a3_p4_Hail_guess"));
}

} // namespace hail_test
