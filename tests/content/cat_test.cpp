/*
 * Compares the levels and checkpoints reported for whole episodes with fixed lists, then plays
 * single games of the Cat episode. Each game test enters through RunToGame, alternates taps with
 * stretches of running time, and judges the result by node positions or by IsGameRunning. The two
 * parameterised fixtures repeat the rain game with other random seeds or other tap timings.
 */
#include "content/episode_test.h"
#include "engine/core/random.h"

namespace cat_test {

using namespace engine;
using namespace tests;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(CatStory, ReportsItsLevelsInOrder)
{
    const std::vector<std::string> levels{
        "t1_c1_a1_p2_cat_intro_1",
        "t1_c1_a1_p3_cat_cone_toy (timed)",
        "t1_c1_a1_p4_cat_clean_room (timed)",
        "t1_c1_a1_p5_cat_find_cat_preview",
        "t1_c1_a1_p5_cat_find_cat (timed)",
        "t1_c1_a1_p6_cat_intro_2",
        "t1_c1_a1_p7_cat_rope_preview",
        "t1_c1_a1_p7_cat_rope (timed)",
        "t1_c1_a1_p8_cat_intro_3",
        "t1_c1_a1_p9_cat_puzzle (timed)",
        "t1_c1_a1_p10_cat_butterfiles (timed)",
        "t1_c1_a1_cat_cloud_preview",
        "t1_c1_a1_cat_played (timed)",
    };
    EXPECT_EQ(LevelsOfAPlay("Cat"), levels);
}

TEST(CatStory, KeepsTheCheckpointsThatProfilesStore)
{
    // ElementsAre checks order and count too, so a renamed, missing or extra checkpoint fails. The
    // first two intros have no entry here, while the third has one.
    EXPECT_THAT(CheckpointsOfEpisode("Cat"),
                ElementsAre("t1_c1_a1_p3_cat_cone_toy", "t1_c1_a1_p4_cat_clean_room", "t1_c1_a1_p5_cat_find_cat",
                            "t1_c1_a1_p7_cat_rope", "t1_c1_a1_p8_cat_intro_3", "t1_c1_a1_p9_cat_puzzle",
                            "t1_c1_a1_p10_cat_butterfiles", "cat_clouds_game"));
}

TEST(AnimalsStory, EndsWithoutALevel)
{
    EXPECT_THAT(LevelsOfAPlay("Animals"), IsEmpty());
}

using CatGames = EpisodeTest;

TEST_F(CatGames, AWrongRingIsIgnoredInTheTutorialAndLaterFliesBack)
{
    RunToGame("Cat", "t1_c1_a1_p3_cat_cone_toy", "Tower");
    // Read before any tap, since both later checks on the blue ring compare with this starting
    // place.
    const Vec2 home = PlaceOf("Tower/Blue");
    RunFor(1.5f);
    Tap("Tower/Blue");
    RunFor(1);
    EXPECT_EQ(PlaceOf("Tower/Blue"), home);

    Tap("Tower/Red");
    RunFor(2.5f);
    EXPECT_LT(glm::distance(PlaceOf("Tower/Red"), PlaceOf("Tower/Places/Place1")), 0.01f);

    Tap("Tower/Blue");
    RunFor(2.5f);
    // Half a unit is enough here, as the ring need only have come near Place2; two seconds later
    // it must be home to within 0.01.
    EXPECT_LT(glm::distance(PlaceOf("Tower/Blue"), PlaceOf("Tower/Places/Place2")), 0.5f);
    RunFor(2);
    EXPECT_LT(glm::distance(PlaceOf("Tower/Blue"), home), 0.01f);
}

TEST_F(CatGames, TheSearchEndsOnlyWhenEveryPlaceHasBeenOpenedAndHeard)
{
    RunToGame("Cat", "t1_c1_a1_p5_cat_find_cat", "LivingRoom");
    for (const char* place : {"LivingRoom/Box", "LivingRoom/Box", "LivingRoom/Basket"}) {
        Tap(place);
        RunFor(7);
    }
    Tap("LivingRoom/Blanket");
    RunFor(1);
    EXPECT_TRUE(IsGameRunning("LivingRoom"));
    RunFor(5);
    EXPECT_FALSE(IsGameRunning("LivingRoom"));
}

TEST_F(CatGames, ACaughtButterflyComesBackElsewhereAndTheThirdCatchEndsTheGame)
{
    RunToGame("Cat", "t1_c1_a1_p10_cat_butterfiles", "Garden");
    // The same node is followed through all three catches, so the distance below is how far this
    // one butterfly has moved.
    Node* butterfly = FindNode("Garden/Butterflies")->Children().front();
    for (int catches = 0; catches < 3; ++catches) {
        ASSERT_TRUE(IsGameRunning("Garden"));
        const Vec2 caughtAt = butterfly->Position();
        TapAt(caughtAt);
        RunFor(2);
        EXPECT_GT(glm::distance(Vec2(butterfly->Position()), caughtAt), 1.5f);
        EXPECT_FLOAT_EQ(butterfly->Find("Body")->LocalScale().x, 1);
    }
    EXPECT_FALSE(IsGameRunning("Garden"));
}

class FirstFingerInTheRain : public EpisodeTest, public testing::WithParamInterface<uint64_t> {};

TEST_P(FirstFingerInTheRain, PointsAwayFromTheCloud)
{
    // Seeded before the game is entered, so that what it draws on the way in already depends on
    // the parameter.
    Random::Source() = RandomSource(GetParam());
    RunToGame("Cat", "cat_clouds_game", "Rain");
    EXPECT_LT(PlaceOf("Frame/Finger").x, PlaceOf("Pet/Cat").x);
    EXPECT_GT(PlaceOf("Rain/Cloud").x, PlaceOf("Pet/Cat").x);
}

INSTANTIATE_TEST_SUITE_P(Seeds, FirstFingerInTheRain, testing::Range<uint64_t>(1, 5));

struct Soaking {
    float CloudsHeadStart;
    float SecondsUntilTheNextTap;
};

class CatInTheRain : public EpisodeTest, public testing::WithParamInterface<Soaking> {};

TEST_P(CatInTheRain, TakesNoTapUntilItHasGotOverItsLastSoaking)
{
    const Vec2 left{52.8f, -25}, middle{60, -25}, right{67.2f, -25};
    RunToGame("Cat", "cat_clouds_game", "Rain");
    TapAt(left);
    RunFor(12);
    TapAt(right);
    RunFor(6.6f + GetParam().CloudsHeadStart);
    // The timings below hold only if the cat starts from the right-hand spot.
    ASSERT_NEAR(PlaceOf("Pet/Cat").x, right.x, 0.1f);

    // Towards the far cloud: they meet in the middle, which the cat reaches in 1.8 s and the cloud in 3.6.
    TapAt(left);
    RunFor(GetParam().SecondsUntilTheNextTap);
    TapAt(left);
    RunFor(3);
    // From the middle the left spot is 7.2 units off, 1.8 s at the cat's pace, so a tap that
    // counted would have moved it within these 3 s.
    EXPECT_NEAR(PlaceOf("Pet/Cat").x, middle.x, 0.1f);
}

INSTANTIATE_TEST_SUITE_P(CloudFirstOrCatFirst, CatInTheRain, testing::Values(Soaking{3.2f, 1.5f}, Soaking{1.2f, 2.9f}));

} // namespace cat_test
