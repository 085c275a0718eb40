/*
 * Plays the Kiwi episode from its beginning and from its "NEXT>" checkpoint, expecting no levels
 * either time, and pins its checkpoint names.
 */
#include "content/episode_test.h"

namespace kiwi_test {

using namespace tests;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(KiwiStory, TellsWithoutLevelsFromEveryPart)
{
    EXPECT_THAT(LevelsOfAPlay("Kiwi"), IsEmpty());
    EXPECT_THAT(LevelsOfAPlay("Kiwi", "NEXT>"), IsEmpty());
}

TEST(KiwiStory, KeepsTheCheckpointsThatProfilesStore)
{
    // ElementsAre compares order and count too, so a moved checkpoint fails.
    EXPECT_THAT(CheckpointsOfEpisode("Kiwi"),
                ElementsAre("t2_c1_a3_p2_KIWI", "NEXT>", "t2_c1_a3_p5_KIWI1", "t2_c1_a3_p5_KIWI2", "t2_c1_a3_p5_KIWI3",
                            "t2_c1_a3_p5_KIWI4", "t2_c1_a3_p5_KIWI5"));
}

} // namespace kiwi_test
