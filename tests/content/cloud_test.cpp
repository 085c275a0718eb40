/*
 * Pins the Cloud episode's four levels twice, as a play reports them and as its checkpoints, so
 * adding, renaming or reordering one fails here.
 */
#include "content/episode_test.h"

namespace cloud_test {

using namespace tests;
using testing::ElementsAre;

TEST(CloudStory, ReportsItsLevelsInOrder)
{
    // ElementsAre compares whole strings, so gaining or losing "(timed)" fails too; only the intro
    // goes without it.
    EXPECT_THAT(LevelsOfAPlay("Cloud"),
                ElementsAre("t2_c18_a2_p1_Cloud_intro_1", "t2_c18_a2_p2_Cloud_similar (timed)",
                            "t2_c18_a2_p3_Cloud_hide (timed)", "t2_c18_a2_p4_Cloud_lead (timed)"));
}

TEST(CloudStory, KeepsTheCheckpointsThatProfilesStore)
{
    EXPECT_THAT(CheckpointsOfEpisode("Cloud"), ElementsAre("t2_c18_a2_p1_Cloud_intro_1", "t2_c18_a2_p2_Cloud_similar",
                                                           "t2_c18_a2_p3_Cloud_hide", "t2_c18_a2_p4_Cloud_lead"));
}

} // namespace cloud_test
