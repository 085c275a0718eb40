/*
 * Pins what the Snow episode reports, both from its start and from a checkpoint halfway, and which
 * checkpoint keys it keeps.
 */
#include "content/episode_test.h"

namespace snow_test {

using namespace tests;
using testing::ElementsAre;

TEST(SnowStory, ReportsItsLevelsInOrder)
{
    // The drive home is reported as the whole episode played.
    EXPECT_THAT(LevelsOfAPlay("Snow"), ElementsAre("t2_c17_a1_p1_Snow_intro_1", "t2_c17_a1_p2_Snow_clean (timed)",
                                                   "t2_c17_a1_p3_Snow_intro_2", "t2_c17_a1_p4_Snow_guess (timed)",
                                                   "t2_c17_a1_p5_Snow_labyrinth -> t2_c17_a1_Snow_played (timed)"));
    // Resumed at the third of five levels, the play reports that level and the two after it, and
    // neither of the first two.
    EXPECT_THAT(LevelsOfAPlay("Snow", "t2_c17_a1_p3_Snow_intro_2"),
                ElementsAre("t2_c17_a1_p3_Snow_intro_2", "t2_c17_a1_p4_Snow_guess (timed)",
                            "t2_c17_a1_p5_Snow_labyrinth -> t2_c17_a1_Snow_played (timed)"));
}

TEST(SnowStory, KeepsTheCheckpointsThatProfilesStore)
{
    // The last key is the labyrinth's own name, not the played name it is reported under.
    EXPECT_THAT(CheckpointsOfEpisode("Snow"),
                ElementsAre("t2_c17_a1_p1_Snow_intro_1", "t2_c17_a1_p2_Snow_clean", "t2_c17_a1_p3_Snow_intro_2",
                            "t2_c17_a1_p4_Snow_guess", "t2_c17_a1_p5_Snow_labyrinth"));
}

} // namespace snow_test
