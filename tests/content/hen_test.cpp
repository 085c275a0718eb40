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

class HenHatching : public EpisodeTest {};

TEST_F(HenHatching, AnEggHopsEvenly)
{
    MountBundles();
    RunToGame("Hen", "t1_c4_a1_p4_hen_eggs", "Hatching");
    // The first egg opens by itself: follow it through its first hop.
    const std::string egg = "Nests/WhiteNest/Eggs/Egg1";
    float last = PlaceOf(egg).x;
    std::vector<float> moves;
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        const float x = PlaceOf(egg).x;
        if (x == last && !moves.empty())
            break;
        if (x != last)
            moves.push_back(x - last);
        last = x;
    }
    ASSERT_GE(moves.size(), 10u);
    // Each whole frame of the hop covers the same way; the last one may be cut short.
    moves.pop_back();
    for (const float move : moves)
        EXPECT_NEAR(move, moves.front(), std::abs(moves.front()) * 0.02f);
}

} // namespace hen_test
