#include "content/episode_test.h"
#include "content/transport/bicycle/route_search.h"

namespace bicycle_test {

using namespace tests;
using content::bicycle::FindWallingPath;
using content::bicycle::RouteEnds;
using engine::Int2;
using testing::ElementsAre;

TEST(BicycleStory, ReportsItsLevelsInOrder)
{
    EXPECT_THAT(LevelsOfAPlay("Bicycle"),
                ElementsAre("t6_c21_a2_p1_Bicycle_intro", "t6_c21_a2_p2_Bicycle_join (timed)",
                            "t6_c21_a2_p3_Bicycle_road (timed)", "Bicycle_find_detail_gameplay (timed)"));
    EXPECT_THAT(CheckpointsOfEpisode("Bicycle"),
                ElementsAre("t6_c21_a2_p2_Bicycle_join", "t6_c21_a2_p3_Bicycle_road", "Bicycle_find_detail_gameplay"));
}

TEST(BicycleHelmets, ALayoutIsRefusedWhereAJoiningPathCanWallAnotherPairIn)
{
    // Three rows, each pair along its own: every path of its length is the straight one.
    const std::vector<RouteEnds> rows{{{0, 0}, {5, 0}, 6}, {{0, 1}, {5, 1}, 6}, {{0, 2}, {5, 2}, 6}};
    EXPECT_FALSE(FindWallingPath({6, 3}, {}, rows));

    // A path of the top pair's length may dip into the middle row, and cut the middle pair off.
    const std::vector<RouteEnds> longer{{{0, 0}, {5, 0}, 8}, {{0, 1}, {5, 1}, 6}};
    const auto walling = FindWallingPath({6, 2}, {}, longer);
    ASSERT_TRUE(walling);
    EXPECT_EQ(walling->Pair, 0);
    EXPECT_EQ(walling->WalledIn, 1);
    EXPECT_EQ(walling->Path.size(), 8u);

    // A rock that closes the middle row leaves its pair no way at all, whatever the others do.
    EXPECT_TRUE(FindWallingPath({6, 3}, {{3, 1}}, rows));
    // Diagonal corners of a square, each pair going round its own side, never cross.
    EXPECT_FALSE(FindWallingPath({3, 3}, {{1, 1}}, {{{0, 0}, {2, 0}, 3}, {{0, 2}, {2, 2}, 3}}));
}

} // namespace bicycle_test
