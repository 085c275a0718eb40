/*
 * Checks that a play of the Pear episode reports no level at all, while its five checkpoint keys
 * keep their names and order.
 */
#include "content/episode_test.h"

namespace pear_test {

using namespace tests;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(PearStory, TellsWithoutLevels)
{
    EXPECT_THAT(LevelsOfAPlay("Pear"), IsEmpty());
}

TEST(PearStory, KeepsTheCheckpointsThatProfilesStore)
{
    EXPECT_THAT(CheckpointsOfEpisode("Pear"), ElementsAre("t2_c1_a3_p2_KIWI", "t2_c1_a3_p2_KIWI2", "t2_c1_a3_p2_KIWI3",
                                                          "t2_c1_a3_p2_KIWI4", "t2_c1_a3_p2_KIWI5"));
}

} // namespace pear_test
