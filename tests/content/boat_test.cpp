#include "content/episode_test.h"
#include "content/transport/boat/fishing_game.h"
#include "engine/collision/collider.h"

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

    /// The fishing game with one fish, counting its catches with so many clips. The fish swims in from 12 units
    /// beyond the middle to leap there, and a new turn comes every `period` seconds. There are no splashes.
    static std::string Fishing(int counts, float period = 4, float leapsAt = 4)
    {
        std::vector<std::string> clips(static_cast<size_t>(counts), "sounds/numbers/voice/ONE");
        return fmt::format(R"(
Fish: {{rig: characters/fish, HitBox2D: {{size: [2, 2]}}}}
Fishing:
  content::boat::fishing::FishingGame:
    fishSpawnPoints: [./In, ./Out]
    fishJumpZonePoints: [./From, ./To]
    fishSpawnPeriod: {}
    fishSpawnYOffset: 0
    fishes: [/Fish]
    countSounds: [{}]
  children: {{In: [-12, -3], Out: [12, -3], From: [-{}, 0], To: [{}, 0]}}
)",
                           period, fmt::join(clips, ", "), leapsAt, leapsAt);
    }

    /// Plays the game for that long, and gives how near the middle the fish came, and whether it could be caught.
    static std::pair<float, bool> Watch(float seconds)
    {
        auto* game = engine::FindComponent<FishingGame>();
        game->Initialize({}, minigame::IMiniGameData{})->StartScenario({});
        const engine::Node* fish = engine::FindNode("Fish");
        float nearest = 100;
        bool catchable = false;
        RunUntil(
            [&] {
                nearest = std::min(nearest, std::abs(fish->Position().x));
                catchable = catchable || fish->Attached<engine::Collider2D>()->IsEnabled();
                return false;
            },
            seconds);
        return {nearest, catchable};
    }
};

TEST_F(BoatContent, AFishingGameThatCannotCountToTenIsRefusedAtLoad)
{
    EXPECT_THROW(LoadScene(Fishing(9)), std::exception);
    EXPECT_NO_THROW(LoadScene(Fishing(10)));
}

TEST_F(BoatContent, AFishWhoseTurnComesAgainMidwayLeavesItsOldWay)
{
    // Every second the only fish starts again from a side, long before it could reach its leap 8 units on.
    LoadScene(Fishing(10, 1));
    const auto [nearest, catchable] = Watch(12);
    EXPECT_GT(nearest, 10);
    EXPECT_FALSE(catchable);
}

TEST_F(BoatContent, AFishLeapsAndLandsWithNoSplashFree)
{
    LoadScene(Fishing(10, 4, 10.5f));
    const auto [nearest, catchable] = Watch(8);
    EXPECT_LT(nearest, 9);
    EXPECT_TRUE(catchable);
}

} // namespace boat_test
