/*
 * Plays the Lion episode whole and from a later checkpoint, comparing the levels reported, and
 * pins its checkpoint names in order.
 */
#include "content/episode_test.h"

namespace lion_test {

using namespace tests;
using testing::ElementsAre;

TEST(LionStory, ReportsItsLevelsInOrder)
{
    // The intro is expected without the "(timed)" mark that the other three carry.
    EXPECT_THAT(LevelsOfAPlay("Lion"),
                ElementsAre("t3_c13_a1_p1_lion_intro_1", "t3_c13_a1_p2_lion_different (timed)",
                            "t3_c13_a1_p3_lion_size (timed)", "t3_c13_a1_p4_lion_learnjump (timed)"));
    // Starting at the third checkpoint reports that level itself, but not the two before it.
    EXPECT_THAT(LevelsOfAPlay("Lion", "t3_c13_a1_p3_lion_size"),
                ElementsAre("t3_c13_a1_p3_lion_size (timed)", "t3_c13_a1_p4_lion_learnjump (timed)"));
}

TEST(LionStory, KeepsTheCheckpointsThatProfilesStore)
{
    EXPECT_THAT(CheckpointsOfEpisode("Lion"), ElementsAre("t3_c13_a1_p1_lion_intro_1", "t3_c13_a1_p2_lion_different",
                                                          "t3_c13_a1_p3_lion_size", "t3_c13_a1_p4_lion_learnjump"));
}

} // namespace lion_test
