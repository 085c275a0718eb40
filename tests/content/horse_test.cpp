/*
 * Pins the Horse episode's reported levels and its checkpoints, then plays the ride under several
 * random seeds. The ride test samples the obstacles as the game runs, changes lane when they stop,
 * and checks how many went by before the game ended.
 */
#include "content/episode_test.h"
#include "engine/core/random.h"

namespace horse_test {

using namespace engine;
using namespace tests;
using testing::ElementsAre;

TEST(HorseStory, ReportsItsLevelsInOrder)
{
    const std::vector<std::string> levels{
        "t1_c2_a2_p1_horse_intro",  "t1_c2_a2_p2_horse_intro",        "t1_c2_a2_p3_horse_shoe (timed)",
        "t1_c2_a2_horse_introshoe", "t1_c2_a2_p4_horse_ride (timed)", "t1_c2_a2_horse_final_intro",
    };
    EXPECT_EQ(LevelsOfAPlay("Horse"), levels);
}

TEST(HorseStory, KeepsTheCheckpointsThatProfilesStore)
{
    // This is not the level list without its suffixes: p1 is absent, and the last entry is
    // horse_introfinish where the levels end with horse_final_intro.
    EXPECT_THAT(CheckpointsOfEpisode("Horse"),
                ElementsAre("t1_c2_a2_p2_horse_intro", "t1_c2_a2_p3_horse_shoe", "t1_c2_a2_horse_introshoe",
                            "t1_c2_a2_p4_horse_ride", "t1_c2_a2_horse_introfinish"));
}

class HorseRide : public EpisodeTest, public testing::WithParamInterface<uint64_t> {};

/// Steers round whatever is in the way, and counts what the rider has left behind.
TEST_P(HorseRide, EndsWhenTheFifthThingHasBeenPassedAfterTheFirstTurn)
{
    // The source is replaced before the game is reached, so the ride draws from this seed's
    // sequence.
    Random::Source() = RandomSource(GetParam());
    RunToGame("Horse", "t1_c2_a2_p4_horse_ride", "Ride");
    const Vec2 near = PlaceOf("Ride/Near"), far = PlaceOf("Ride/Far");
    Node* rider = FindNode("Ride/Rider");
    const Node* obstacles = FindNode("Ride/Obstacles");

    // The rider starts on the far lane, and no turn is taken while the mother explains.
    ASSERT_NEAR(rider->Position().y, far.y, 0.01f);
    RunFor(2);
    TapAt(near + Vec2(3, 0));
    RunFor(1);
    EXPECT_NEAR(rider->Position().y, far.y, 0.01f);

    // Each obstacle's x at the previous sample; one with no entry yet is only recorded, not
    // compared.
    std::map<Node*, float> lastX;
    int passed = 0;
    for (float seconds = 0; seconds < 240; seconds += 0.25f) {
        RunFor(0.25f);
        bool blocked = false, moving = false;
        for (Node* thing : obstacles->Children()) {
            const float x = thing->Position().x;
            if (thing->IsActive() && lastX.contains(thing)) {
                // Counts a crossing once: with the rider at x 0, a move from 0.1 to -0.2 adds one,
                // and the next from -0.2 to -0.5 adds none.
                passed += lastX[thing] >= rider->Position().x && x < rider->Position().x;
                (lastX[thing] != x ? moving : blocked) = true;
            }
            lastX[thing] = x;
        }
        // Leaving only after the count keeps a pass made in the same quarter second that ended the
        // game.
        if (!IsGameRunning("Ride"))
            break;
        // A tap needs an active thing that stood still and none that moved; with nothing active,
        // both flags stay false.
        if (blocked && !moving) {
            const bool onFar = std::abs(rider->Position().y - far.y) < 0.1f;
            TapAt((onFar ? near : far) + Vec2(3, 0));
        }
    }
    EXPECT_FALSE(IsGameRunning("Ride"));
    EXPECT_EQ(passed, 5);
}

// Range leaves out its end, so the seeds are 1, 2 and 3.
INSTANTIATE_TEST_SUITE_P(Seeds, HorseRide, testing::Range<uint64_t>(1, 4));

} // namespace horse_test
