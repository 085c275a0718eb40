#include "content/episode_test.h"
#include "content/transport/bus/bus_city_trip.h"

namespace bus_test {

using namespace tests;
using content::bus::BusCityTrip;
using content::bus::BusTripPoint;
using engine::Node;
using testing::ElementsAre;

TEST(BusStory, ReportsItsLevelsInOrder)
{
    EXPECT_THAT(LevelsOfAPlay("Bus"), ElementsAre("t6_c21_a3_p1_Bus_intro_1", "t6_c21_a3_p2_Bus_door (timed)",
                                                  "t6_c21_a3_p3_Bus_intro_2", "t6_c21_a3_p4_Bus_city (timed)",
                                                  "t6_c21_a3_p5_Bus_intro_3", "bus_repair_gameplay (timed)"));
    EXPECT_THAT(CheckpointsOfEpisode("Bus"),
                ElementsAre("t6_c21_a3_p3_Bus_intro_2", "t6_c21_a3_p5_Bus_intro_3", "bus_repair_gameplay"));
}

class BusRoads : public EngineTest {
protected:
    /// Crossings on a grid of roads, with the roads between the listed pairs of them.
    std::vector<BusTripPoint> Roads(const std::vector<engine::Vec2>& places,
                                    const std::vector<std::pair<int, int>>& roads)
    {
        std::vector<BusTripPoint> points;
        for (const engine::Vec2& place : places)
            points.push_back({Build(fmt::format("{{at: [{}, {}]}}", place.x, place.y)), {}});
        for (const auto& [from, to] : roads) {
            points[from].NeighborPoints.push_back(points[to].Transform);
            points[to].NeighborPoints.push_back(points[from].Transform);
        }
        return points;
    }

    static std::string Refusal(const std::vector<BusTripPoint>& points)
    {
        try {
            BusCityTrip::CheckRoads(points, points.front());
        } catch (const std::exception& refusal) {
            return refusal.what();
        }
        return "";
    }
};

TEST_F(BusRoads, ARoadMapWithADeadEndIsRefused)
{
    // A road that stops: the bus can get there and find no way on.
    EXPECT_THAT(Refusal(Roads({{0, 0}, {6, 0}}, {{0, 1}})), testing::HasSubstr("no way on"));
    // Two rows of three crossings: every turn comes up, and there is always a way on.
    const std::vector<engine::Vec2> grid{{0, 0}, {6, 0}, {12, 0}, {0, 6}, {6, 6}, {12, 6}};
    EXPECT_EQ(Refusal(Roads(grid, {{0, 1}, {1, 2}, {3, 4}, {4, 5}, {0, 3}, {1, 4}, {2, 5}})), "");
}

} // namespace bus_test
