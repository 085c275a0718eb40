#include "content/episode_test.h"
#include "content/transport_2/boat/fishing_game.h"

#include <fmt/ranges.h>

namespace boat_test {

using namespace tests;
using content::boat::fishing::FishingGame;
using engine::Vec2;

using testing::ElementsAre;

TEST(BoatStory, ReportsItsLevelsInOrder)
{
    EXPECT_THAT(LevelsOfAPlay("Boat"), ElementsAre("t6_c10_a2_p1_Boat_intro_1", "t6_c10_a2_p2_Boat_buoy (timed)",
                                                   "t6_c10_a2_p3_Boat_fishing (timed)", "t6_c10_a2_p4_Boat_intro_2",
                                                   "t6_c10_a2_p5_Boat_sails (timed)"));
    EXPECT_THAT(CheckpointsOfEpisode("Boat"), ElementsAre("t6_c10_a2_p2_Boat_buoy", "t6_c10_a2_p3_Boat_fishing",
                                                          "t6_c10_a2_p4_Boat_intro_2", "t6_c10_a2_p5_Boat_sails"));
}

TEST(BoatFishing, AFishPointsItsNoseAlongItsWay)
{
    struct Case {
        Vec2 Path;
        float Facing;
        float Degrees;
    };
    // A fish that faces right (skeleton scale -1) turns anticlockwise to rise; one that faces left, clockwise.
    for (const Case& c : {Case{{3, 3}, -1, 45}, Case{{-3, 3}, 1, -45}, Case{{3, -3}, -1, -45}, Case{{-3, -3}, 1, 45},
                          Case{{4, 0}, -1, 0}})
        EXPECT_NEAR(FishingGame::HeadingOf(c.Path, c.Facing), c.Degrees, 1e-3f)
            << c.Path.x << ", " << c.Path.y << " facing " << c.Facing;
}

class BoatContent : public EngineTest {
protected:
    BoatContent() { MountBundles(); }

    /// The fishing game, counting its catches with so many clips.
    static std::string Fishing(int counts)
    {
        std::vector<std::string> clips(static_cast<size_t>(counts), "sounds/numbers/voice/ONE");
        return fmt::format(R"(
Fish: {{rig: characters/fish, HitBox2D: {{size: [2, 2]}}}}
Fishing:
  content::boat::fishing::FishingGame:
    fishSpawnPoints: [./A, ./B]
    fishJumpZonePoints: [./A, ./B]
    fishes: [/Fish]
    countSounds: [{}]
  children: {{A: [-8, 0], B: [8, 0]}}
)",
                           fmt::join(clips, ", "));
    }
};

TEST_F(BoatContent, AFishingGameThatCannotCountToTenIsRefusedAtLoad)
{
    EXPECT_THROW(LoadScene(Fishing(9)), std::exception);
    EXPECT_NO_THROW(LoadScene(Fishing(10)));
}

} // namespace boat_test
