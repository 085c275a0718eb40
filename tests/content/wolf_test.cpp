/*
 * Pins what a play of the "Wolf" episode passes through and the points from which it can be
 * resumed. Both tests compare whole ordered lists of names, so a level that is added, dropped or
 * moved fails them.
 */
#include "content/episode_test.h"

namespace wolf_test {

using namespace tests;
using testing::ElementsAre;

TEST(WolfStory, ReportsItsLevelsInOrder)
{
    EXPECT_THAT(LevelsOfAPlay("Wolf"),
                ElementsAre("t2_c5_a2_p2_wolf_intro_preview", "t2_c5_a2_p2_wolf_intro (timed)",
                            "t2_c5_a2_p2_wolf_intro_epilog", "t2_c5_a2_p3_wolf_run_preview",
                            "t2_c5_a2_p3_wolf_run (timed)", "t2_c5_a2_p4_wolf_pack", "t2_c5_a2_p5_wolf_food_preview",
                            "t2_c5_a2_p5_wolf_food (timed)", "gameplay_wolf_playwithkids_preview",
                            "t2_c5_a2_p6_wolf_jump (timed)"));
    // The jump game still starts with its first line, though the food game's turns were never played.
    EXPECT_THAT(LevelsOfAPlay("Wolf", "gameplay_wolf_playwithkids"),
                ElementsAre("gameplay_wolf_playwithkids_preview", "t2_c5_a2_p6_wolf_jump (timed)"));
}

TEST(WolfStory, KeepsTheCheckpointsThatProfilesStore)
{
    // These names also serve as starting points for LevelsOfAPlay: the last one, passed above,
    // leaves just the final two levels to play.
    EXPECT_THAT(CheckpointsOfEpisode("Wolf"),
                ElementsAre("t2_c5_a2_p2_wolf_intro", "t2_c5_a2_p3_wolf_run", "t2_c5_a2_p4_wolf_pack",
                            "t2_c5_a2_p5_wolf_food", "gameplay_wolf_playwithkids"));
}

} // namespace wolf_test
