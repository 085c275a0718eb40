/*
 * Pins the level names and checkpoints of the Squirrel episode, in exact order and number, so a
 * renamed, added or missing one fails.
 */
#include "content/episode_test.h"

namespace squirrel_test {

using namespace tests;
using testing::ElementsAre;

// Also covers a play resumed halfway, which must report only the levels from its checkpoint
// onwards.
TEST(SquirrelStory, ReportsItsLevelsInOrder)
{
    EXPECT_THAT(LevelsOfAPlay("Squirrel"),
                ElementsAre("t2_c6_a3_p1_Squirrel_intro_1_preview", "t2_c6_a3_p1_Squirrel_intro_1 (timed)",
                            "t2_c6_a3_p2_Squirrel_nuts (timed)", "t2_c6_a3_p3_Squirrel_find (timed)",
                            "t2_c6_a3_p4_Squirrel_gethome (timed)", "t2_c6_a3_p5_Squirrel_intro_2",
                            "t2_c6_a3_p6_Squirrel_feed (timed)"));
    // A story part sends its events without a time, also when the story resumes there.
    EXPECT_THAT(LevelsOfAPlay("Squirrel", "t2_c6_a3_p5_Squirrel_intro_2"),
                ElementsAre("t2_c6_a3_p5_Squirrel_intro_2", "t2_c6_a3_p6_Squirrel_feed (timed)"));
}

TEST(SquirrelStory, KeepsTheCheckpointsThatProfilesStore)
{
    // Six names against the seven levels reported above: the preview is a level but no checkpoint
    // to resume from.
    EXPECT_THAT(CheckpointsOfEpisode("Squirrel"),
                ElementsAre("t2_c6_a3_p1_Squirrel_intro_1", "t2_c6_a3_p2_Squirrel_nuts", "t2_c6_a3_p3_Squirrel_find",
                            "t2_c6_a3_p4_Squirrel_gethome", "t2_c6_a3_p5_Squirrel_intro_2",
                            "t2_c6_a3_p6_Squirrel_feed"));
}

} // namespace squirrel_test
