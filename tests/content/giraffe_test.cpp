/*
 * Pins the order in which a play of the giraffe episode reports its levels, from the start and
 * from a resume, and the names of its checkpoints.
 */
#include "content/episode_test.h"

namespace giraffe_test {

using namespace tests;
using testing::ElementsAre;

TEST(GiraffeStory, ReportsItsLevelsInOrder)
{
    EXPECT_THAT(LevelsOfAPlay("Giraffe"),
                ElementsAre("t3_c10_a2_p1_Giraffe_intro_1", "t3_c10_a2_p2_Giraffe_catch (timed)",
                            "t3_c10_a2_p3_Giraffe_intro_2", "t3_c10_a2_p4_Giraffe_agespots (timed)",
                            "t3_c10_a2_p5_Giraffe_intro_3", "gameplay_giraffe_flowers (timed)"));
    // Resumed at the flowers, the walk to them comes again.
    EXPECT_THAT(LevelsOfAPlay("Giraffe", "gameplay_giraffe_flowers"),
                ElementsAre("t3_c10_a2_p5_Giraffe_intro_3", "gameplay_giraffe_flowers (timed)"));
}

TEST(GiraffeStory, KeepsTheCheckpointsThatProfilesStore)
{
    // The third intro is a level but no checkpoint, and a resume at the flowers begins with it.
    // Names and order must both match this list.
    EXPECT_THAT(CheckpointsOfEpisode("Giraffe"),
                ElementsAre("t3_c10_a2_p1_Giraffe_intro_1", "t3_c10_a2_p2_Giraffe_catch",
                            "t3_c10_a2_p3_Giraffe_intro_2", "t3_c10_a2_p4_Giraffe_agespots",
                            "gameplay_giraffe_flowers"));
}

} // namespace giraffe_test
