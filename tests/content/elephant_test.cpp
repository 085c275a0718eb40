/*
 * Plays the Elephant episode through and lists its checkpoints, holding both to exact names in an
 * exact order.
 */
#include "content/episode_test.h"

namespace elephant_test {

using namespace tests;
using testing::ElementsAre;

TEST(ElephantStory, ReportsItsLevelsInOrder)
{
    // Levels without "(timed)" reported no time. The puzzle is the one level completed under
    // another name than it started with.
    EXPECT_THAT(LevelsOfAPlay("Elephant"),
                ElementsAre("t3_c10_a1_p1_Elephant_intro_1_preview", "t3_c10_a1_p2_Elephant_select_epilog (timed)",
                            "t3_c10_a1_p3_Elephant_intro_2", "t3_c10_a1_p4_Elephant_flowers (timed)",
                            "t3_c10_a1_p5_Elephant_intro_3", "t3_c10_a1_p6_Elephant_footprints (timed)",
                            "gameplay_pazzle_element -> t3_c10_a1_Elephant_played (timed)"));
}

TEST(ElephantStory, KeepsTheCheckpointsThatProfilesStore)
{
    // A profile saves the key itself, so a renamed one would no longer match.
    EXPECT_THAT(CheckpointsOfEpisode("Elephant"),
                ElementsAre("t3_c10_a1_p3_Elephant_intro_1", "t3_c10_a1_p3_Elephant_intro_2",
                            "t3_c10_a1_p4_Elephant_flowers", "t3_c10_a1_p5_Elephant_intro_3",
                            "t3_c10_a1_p6_Elephant_footprints", "gameplay_pazzle_element"));
}

} // namespace elephant_test
