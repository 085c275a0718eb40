/*
 * Expects a play of the Mango episode to report no levels, though the episode does have
 * checkpoints.
 */
#include "content/episode_test.h"

namespace mango_test {

using namespace tests;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(MangoStory, TellsWithoutLevels)
{
    EXPECT_THAT(LevelsOfAPlay("Mango"), IsEmpty());
}

TEST(MangoStory, KeepsTheCheckpointsThatProfilesStore)
{
    // An added checkpoint fails here as well as a renamed one.
    EXPECT_THAT(CheckpointsOfEpisode("Mango"),
                ElementsAre("t2_c1_a3_p2_Mango", "t2_c1_a3_p2_Mango1", "t2_c1_a3_p2_Mango2", "t2_c1_a3_p2_Mango3",
                            "t2_c1_a3_p2_Mango4"));
}

} // namespace mango_test
