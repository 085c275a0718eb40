#include "content/episode_test.h"

namespace night_test {

using namespace tests;
using testing::ElementsAre;

TEST(NightStory, ReportsItsLevelsInOrderAndResumesAtEach)
{
    // The first key begins with a blank that its level lacks, and there is no fifth part.
    EXPECT_THAT(CheckpointsOfEpisode("Night"),
                ElementsAre(" t2_c20_a3_p1_Night_intro_1", "t2_c20_a3_p2_Night_stars", "t2_c20_a3_p3_Night_intro_2",
                            "t2_c20_a3_p4_Night_light", "t2_c20_a3_p6_Night_sleeping",
                            "t2_c20_a3_p7_Night_guess_home_1"));
    EXPECT_THAT(LevelsOfAPlay("Night"),
                ElementsAre("t2_c20_a3_p1_Night_intro_1", "t2_c20_a3_p2_Night_stars (timed)",
                            "t2_c20_a3_p3_Night_intro_2", "t2_c20_a3_p4_Night_light (timed)",
                            "t2_c20_a3_p6_Night_sleeping (timed)", "t2_c20_a3_p7_Night_guess_home_1 (timed)"));
    EXPECT_THAT(LevelsOfAPlay("Night", "t2_c20_a3_p6_Night_sleeping"),
                ElementsAre("t2_c20_a3_p6_Night_sleeping (timed)", "t2_c20_a3_p7_Night_guess_home_1 (timed)"));
}

} // namespace night_test
