/*
 * Checks the names that the crocodile episode reports as levels and offers as checkpoints, without
 * playing its games by hand.
 */
#include "content/episode_test.h"

namespace crocodile_test {

using namespace tests;
using testing::ElementsAre;

TEST(CrocodileStory, ReportsItsLevelsInOrder)
{
    // The order counts, and so does the "(timed)" mark: the three games carry it and the two
    // intros do not.
    const std::vector<std::string> levels{
        "t3_c12_a1_p1_crocodile_intro_1",       "t3_c12_a1_p2_crocodile_find (timed)", "t3_c12_a1_p3_crocodile_intro_2",
        "t3_c12_a1_p4_crocodile_teeth (timed)", "t3_c12_a1_p5_crocodile_lead (timed)",
    };
    EXPECT_EQ(LevelsOfAPlay("Crocodile"), levels);
    // Resumed at the brushing, the story reports the teeth and the walk to the water alone.
    EXPECT_THAT(LevelsOfAPlay("Crocodile", "t3_c12_a1_p4_crocodile_teeth"),
                ElementsAre("t3_c12_a1_p4_crocodile_teeth (timed)", "t3_c12_a1_p5_crocodile_lead (timed)"));
}

// The same five names as the levels, without the mark. Here the intros are checkpoints too.
TEST(CrocodileStory, KeepsTheCheckpointsThatProfilesStore)
{
    EXPECT_THAT(CheckpointsOfEpisode("Crocodile"),
                ElementsAre("t3_c12_a1_p1_crocodile_intro_1", "t3_c12_a1_p2_crocodile_find",
                            "t3_c12_a1_p3_crocodile_intro_2", "t3_c12_a1_p4_crocodile_teeth",
                            "t3_c12_a1_p5_crocodile_lead"));
}

} // namespace crocodile_test
