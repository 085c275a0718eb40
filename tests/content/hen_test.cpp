#include "content/episode_test.h"

namespace hen_test {

using namespace tests;
using testing::ElementsAre;

TEST(HenStory, ReportsItsLevelsInOrder)
{
    EXPECT_THAT(LevelsOfAPlay("Hen"),
                ElementsAre("t1_c4_a1_p2_hen_intro", "t1_c4_a1_p3_hen_nest (timed)", "t1_c4_a1_p4_hen_eggs (timed)"));
    EXPECT_THAT(CheckpointsOfEpisode("Hen"), ElementsAre("t1_c4_a1_p3_hen_nest", "t1_c4_a1_p4_hen_eggs"));
}

} // namespace hen_test
