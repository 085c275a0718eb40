/*
 * Plays the Sheep episode through and pins, in order, the levels it reports and the checkpoints it
 * keeps.
 */
#include "content/episode_test.h"

namespace sheep_test {

using namespace tests;
using testing::ElementsAre;

TEST(SheepStory, ReportsItsLevelsInOrder)
{
    const std::vector<std::string> levels{
        "t1_c3_a2_p2_sheep_intro",  "t1_c3_a2_p3_sheep_cloud (timed)",   "t1_c3_a2_p4_sheep_wool_1",
        "t1_c3_a2_p4_sheep_wool_2", "t1_c3_a2_p5_sheep_sweater (timed)", "sheep_final_intro",
    };
    EXPECT_EQ(LevelsOfAPlay("Sheep"), levels);
}

TEST(SheepStory, KeepsTheCheckpointsThatProfilesStore)
{
    // The match is exact in order and number: five keys for six levels, as the opening intro has
    // none.
    EXPECT_THAT(CheckpointsOfEpisode("Sheep"),
                ElementsAre("t1_c3_a2_p3_sheep_cloud", "t1_c3_a2_p4_sheep_wool_1", "t1_c3_a2_p4_sheep_wool_2",
                            "t1_c3_a2_p5_sheep_sweater", "sheep_final_intro"));
}

} // namespace sheep_test
