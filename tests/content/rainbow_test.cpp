/*
 * Pins the rainbow episode's level names, in the order a play reports them, and its checkpoint
 * names.
 */
#include "content/episode_test.h"

namespace rainbow_test {

using namespace tests;
using testing::ElementsAre;

TEST(RainbowStory, ReportsItsLevelsInOrder)
{
    EXPECT_THAT(LevelsOfAPlay("Rainbow"),
                ElementsAre("t2_c18_a1_p1_Rainbow_intro_1", "t2_c18_a1_p2_Rainbow_paint (timed)",
                            "t2_c18_a1_p3_Rainbow_vegetable_painting (timed)", "t2_c18_a1_p4_Rainbow_pencils (timed)"));
}

TEST(RainbowStory, KeepsTheCheckpointsThatProfilesStore)
{
    // Here the intro is a checkpoint too, so all four levels can be found in this list.
    EXPECT_THAT(CheckpointsOfEpisode("Rainbow"),
                ElementsAre("t2_c18_a1_p1_Rainbow_intro_1", "t2_c18_a1_p2_Rainbow_paint",
                            "t2_c18_a1_p3_Rainbow_vegetable_painting", "t2_c18_a1_p4_Rainbow_pencils"));
}

} // namespace rainbow_test
