#include "content/episode_test.h"

namespace savanna_cartoons_test {

using namespace tests;
using testing::IsEmpty;

// The kangaroos', the zebra's and the tiger's stories are told without levels or checkpoints: a play sends no level
// events, and a profile keeps nothing to resume them by.
TEST(SavannaCartoons, TellWithoutLevelsOrCheckpoints)
{
    for (const char* scene : {"Kangaroos", "Zebra", "Tiger"}) {
        EXPECT_THAT(LevelsOfAPlay(scene), IsEmpty()) << scene;
        EXPECT_THAT(CheckpointsOfEpisode(scene), IsEmpty()) << scene;
    }
}

} // namespace savanna_cartoons_test
