#include "content/episode_test.h"

namespace morning_test {

using namespace tests;
using testing::ElementsAre;

TEST(MorningStory, ReportsItsLevelsInOrderAndResumesAtEach)
{
    // The parts are numbered from 2: there is no first.
    EXPECT_THAT(CheckpointsOfEpisode("Morning"),
                ElementsAre("t5_c20_a1_p2_Morning_routine", "t5_c20_a1_p3_Morning_mistake",
                            "t5_c20_a1_p4_Morning_thesamecolor"));
    EXPECT_THAT(LevelsOfAPlay("Morning"),
                ElementsAre("t5_c20_a1_p2_Morning_routine (timed)", "t5_c20_a1_p3_Morning_mistake (timed)",
                            "t5_c20_a1_p4_Morning_thesamecolor (timed)"));
    // Resumed at the butterflies, the story begins there, though the hill never came.
    EXPECT_THAT(LevelsOfAPlay("Morning", "t5_c20_a1_p4_Morning_thesamecolor"),
                ElementsAre("t5_c20_a1_p4_Morning_thesamecolor (timed)"));
}

} // namespace morning_test
