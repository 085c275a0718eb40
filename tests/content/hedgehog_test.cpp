/*
 * Checks one story's seven levels against literal lists, once as a play reports them and once as
 * checkpoint names. ElementsAre compares order and count too, so an added, dropped or swapped
 * entry fails.
 */
#include "content/episode_test.h"

namespace hedgehog_test {

using namespace tests;
using testing::ElementsAre;

TEST(HedgehogStory, ReportsItsLevelsInOrder)
{
    EXPECT_THAT(LevelsOfAPlay("Hedgehog"),
                ElementsAre("t2_c6_a2_p1_hedgehog_intro_1", "t2_c6_a2_p2_hedgehog_apple (timed)",
                            "t2_c6_a2_p3_hedgehog_intro_2", "t2_c6_a2_p4_hedgehog_objects (timed)",
                            "t2_c6_a2_p5_hedgehog_intro_3", "t2_c6_a2_p6_hedgehog_feed (timed)",
                            "t2_c6_a2_p7_hedgehog_intro_4"));
    // Started from the fifth checkpoint, a play reports that level first, then the two after it.
    EXPECT_THAT(LevelsOfAPlay("Hedgehog", "t2_c6_a2_p5_hedgehog_intro_3"),
                ElementsAre("t2_c6_a2_p5_hedgehog_intro_3", "t2_c6_a2_p6_hedgehog_feed (timed)",
                            "t2_c6_a2_p7_hedgehog_intro_4"));
}

TEST(HedgehogStory, KeepsTheCheckpointsThatProfilesStore)
{
    // The same seven names, but without the " (timed)" that the play's report adds to p2, p4 and
    // p6.
    EXPECT_THAT(CheckpointsOfEpisode("Hedgehog"),
                ElementsAre("t2_c6_a2_p1_hedgehog_intro_1", "t2_c6_a2_p2_hedgehog_apple",
                            "t2_c6_a2_p3_hedgehog_intro_2", "t2_c6_a2_p4_hedgehog_objects",
                            "t2_c6_a2_p5_hedgehog_intro_3", "t2_c6_a2_p6_hedgehog_feed",
                            "t2_c6_a2_p7_hedgehog_intro_4"));
}

} // namespace hedgehog_test
