/*
 * Checks that the raccoon's story reports no levels, yet keeps its numbered checkpoints.
 */
#include "content/episode_test.h"

namespace racoon_test {

using namespace tests;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(RacoonStory, TellsWithoutLevelsFromTheStartAndFromACheckpoint)
{
    EXPECT_THAT(LevelsOfAPlay("Raccoon"), IsEmpty());
    // "3" is one of the checkpoints listed below.
    EXPECT_THAT(LevelsOfAPlay("Raccoon", "3"), IsEmpty());
}

TEST(RacoonStory, KeepsTheCheckpointsThatProfilesStore)
{
    EXPECT_THAT(CheckpointsOfEpisode("Raccoon"), ElementsAre("2", "3", "4", "5", "6", "7"));
}

} // namespace racoon_test
