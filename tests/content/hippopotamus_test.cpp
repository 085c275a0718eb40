/*
 * Plays the Hippopotamus episode and pins the level names it reports, then pins its checkpoint
 * names. A reported level can carry a " (timed)" suffix, while the checkpoint names and the name
 * passed in to resume go without it.
 */
#include "content/episode_test.h"

namespace hippopotamus_test {

using namespace tests;
using testing::ElementsAre;

TEST(HippopotamusStory, ReportsItsLevelsInOrder)
{
    // The numbering goes from p4 straight to p6, here and in the checkpoint list. Whole vectors
    // are compared, so a missing, extra or swapped level fails.
    const std::vector<std::string> levels{
        "t3_c11_a1_p1_Hippopotamus_intro_1",          "t3_c11_a1_p2_Hippopotamus_find (timed)",
        "t3_c11_a1_p3_Hippopotamus_intro_2",          "t3_c11_a1_p4_Hippopotamus_differences (timed)",
        "t3_c11_a1_p6_Hippopotamus_watering (timed)", "t3_c11_a1_p7_Hippopotamus_barriers (timed)",
    };
    EXPECT_EQ(LevelsOfAPlay("Hippopotamus"), levels);
    // Resumed at the boat, the story reports the ride alone.
    EXPECT_THAT(LevelsOfAPlay("Hippopotamus", "t3_c11_a1_p7_Hippopotamus_barriers"),
                ElementsAre("t3_c11_a1_p7_Hippopotamus_barriers (timed)"));
}

TEST(HippopotamusStory, KeepsTheCheckpointsThatProfilesStore)
{
    EXPECT_THAT(CheckpointsOfEpisode("Hippopotamus"),
                ElementsAre("t3_c11_a1_p1_Hippopotamus_intro_1", "t3_c11_a1_p2_Hippopotamus_find",
                            "t3_c11_a1_p3_Hippopotamus_intro_2", "t3_c11_a1_p4_Hippopotamus_differences",
                            "t3_c11_a1_p6_Hippopotamus_watering", "t3_c11_a1_p7_Hippopotamus_barriers"));
}

} // namespace hippopotamus_test
