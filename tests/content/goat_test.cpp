/*
 * Pins the levels that a play of the goat episode reports and the checkpoints it offers, both by
 * name and order.
 */
#include "content/episode_test.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"

namespace goat_test {

using namespace engine;
using namespace tests;
using testing::ElementsAre;

TEST(GoatStory, ReportsItsLevelsInOrder)
{
    EXPECT_THAT(LevelsOfAPlay("Goat"), ElementsAre("t1_c3_a1_p2_goat_intro", "t1_c3_a1_p3_goat_find (timed)",
                                                   "t1_c3_a1_p4_goat_family", "t1_c3_a1_p5_goat_apple (timed)",
                                                   "t1_c3_a1_p6_goat_cow_preview", "t1_c3_a1_p6_goat_cow (timed)"));
}

TEST(GoatStory, KeepsTheCheckpointsThatProfilesStore)
{
    // There are fewer names here than levels: the intro and the cow preview are reported during a
    // play but are no checkpoints.
    EXPECT_THAT(CheckpointsOfEpisode("Goat"), ElementsAre("t1_c3_a1_p3_goat_find", "t1_c3_a1_p4_goat_family",
                                                          "t1_c3_a1_p5_goat_apple", "t1_c3_a1_p6_goat_cow"));
}

} // namespace goat_test
