/*
 * Compares the levels that a play of the Monkey episode reports, from the beginning and from a
 * later checkpoint, with fixed lists, and pins the checkpoint names in a list of their own, since
 * the two sets differ.
 */
#include "content/episode_test.h"

namespace monkey_test {

using namespace tests;
using testing::ElementsAre;

TEST(MonkeyStory, ReportsItsLevelsInOrder)
{
    EXPECT_THAT(LevelsOfAPlay("Monkey"),
                ElementsAre("t3_c10_a3_p1_Monkey_intro_1_preview", "t3_c10_a3_p2_Monkey_find (timed)",
                            "t3_c10_a3_p3_Monkey_couple (timed)", "t3_c10_a3_p4_Monkey_bananas (timed)",
                            "t3_c10_a3_p5_Monkey_jump (timed)", "gameplay_Monkey_dancing (timed)"));
    // Resumed at the palms, the story reports the palms and the party.
    EXPECT_THAT(LevelsOfAPlay("Monkey", "t3_c10_a3_p5_Monkey_jump"),
                ElementsAre("t3_c10_a3_p5_Monkey_jump (timed)", "gameplay_Monkey_dancing (timed)"));
}

TEST(MonkeyStory, KeepsTheCheckpointsThatProfilesStore)
{
    // Five checkpoints stand against six levels: t3_c10_a3_p2_Monkey_find is reported but is no
    // checkpoint, and the intro has no "_preview" here.
    EXPECT_THAT(CheckpointsOfEpisode("Monkey"),
                ElementsAre("t3_c10_a3_p1_Monkey_intro_1", "t3_c10_a3_p3_Monkey_couple", "t3_c10_a3_p4_Monkey_bananas",
                            "t3_c10_a3_p5_Monkey_jump", "gameplay_Monkey_dancing"));
}

} // namespace monkey_test
