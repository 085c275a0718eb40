#include "engine/collision/collider.h"
#include "engine/core/data.h"
#include "support/engine_test.h"
#include "toolkit/slingshot/slingshot.h"

namespace tests::slingshot {

using namespace engine;
using namespace toolkit;

TEST(SlingshotFlight, MeetsTheLandingLineWhereItsArcComesDown)
{
    SlingshotFlight flight;
    // Bananas on a level line 2 below the launch, to the left.
    flight.SetZone({-2, -2}, {-9, -2}, {0, 0});
    EXPECT_FLOAT_EQ(flight.LandingLine().K, 0);
    EXPECT_FLOAT_EQ(flight.LandingLine().A, -2);

    // Pulled right and down, it flies up and to the left.
    flight.Pull({2, -1.2f}, 3, 3);
    EXPECT_NEAR(glm::degrees(flight.Angle()), 149.04f, 0.01f);
    EXPECT_NEAR(flight.Speed(), 3 * std::hypot(2.0f, 1.2f), 1e-4f);
    const std::optional<float> final = flight.FinalTime();
    ASSERT_TRUE(final.has_value());
    const Vec2 landing = flight.PositionAt(*final);
    EXPECT_NEAR(landing.y, -2, 1e-4f);
    EXPECT_LT(landing.x, 0);
    // It rose before it came down.
    EXPECT_GT(flight.PositionAt(*final / 4).y, 0);

    // A pull past the cap is no stronger.
    flight.Pull({20, -12}, 3, 3);
    EXPECT_FLOAT_EQ(flight.Speed(), 9);
    EXPECT_FLOAT_EQ(flight.Tension(), 1);
}

TEST(SlingshotFlight, AnArcThatRisesThroughALineAboveTheLaunchMeetsItTwice)
{
    SlingshotFlight flight;
    // The opening of a sock 1 above the launch, to the left.
    flight.SetZone({-3, 1}, {-5, 1}, {0, 0});
    flight.Pull({2, -2}, 3, 3);
    const std::optional<float> early = flight.EarlyTime();
    const std::optional<float> final = flight.FinalTime();
    ASSERT_TRUE(early.has_value());
    ASSERT_TRUE(final.has_value());
    EXPECT_GT(*early, 0);
    EXPECT_LT(*early, *final);
    EXPECT_NEAR(flight.PositionAt(*early).y, 1, 1e-4f);
    EXPECT_NEAR(flight.PositionAt(*final).y, 1, 1e-4f);

    // On a line below the launch the earlier crossing lies before it.
    flight.SetZone({-3, -1}, {-5, -1}, {0, 0});
    EXPECT_LT(*flight.EarlyTime(), 0);
}

TEST(SlingshotFlight, ABentLauncherHoldsBackByItsBendWithinLimits)
{
    const Vec2 perBend{3, -3}, least{0.5f, -1.6f}, most{2.5f, -1};
    EXPECT_EQ(BendOffset(0, 1.2f, perBend, least, most), Vec2(0.5f, -1));
    EXPECT_EQ(BendOffset(1, 1.2f, perBend, least, most), Vec2(2.5f, -1.6f));
    const Vec2 half = BendOffset(0.4f, 1.2f, perBend, least, most);
    EXPECT_NEAR(half.x, 1.44f, 1e-5f);
    EXPECT_NEAR(half.y, -1.44f, 1e-5f);
}

TEST(SlingshotFlight, ALineThatItNeverReachesHasNoCrossing)
{
    SlingshotFlight flight;
    flight.SetZone({-2, 30}, {-9, 30}, {0, 0});
    flight.Pull({0.5f, -1}, 3, 3);
    EXPECT_FALSE(flight.FinalTime().has_value());
    // Without a pull there is no direction to fly in, and nothing divides by zero.
    flight.Pull({0, 0}, 3, 3);
    EXPECT_FLOAT_EQ(flight.Angle(), 0);
    EXPECT_FLOAT_EQ(flight.Speed(), 0);
}

TEST(SlingshotFlight, RefusesALandingLineWithoutASlope)
{
    SlingshotFlight flight;
    EXPECT_THROW(flight.SetZone({-3, -2}, {-3, 1}, {0, 0}), ContentError);
}

class SlingshotTest : public EngineTest {
protected:
    SlingshotHolder* Holder()
    {
        Node* liana = Build(R"(
            at: [0, 5]
            toolkit::SlingshotHolder: {holdPoint: ./Hold, shotingRotation: 40, shotingSpeed: 200}
            children: {Hold: [0, -4]}
        )");
        return liana->Attached<SlingshotHolder>();
    }

    static SlingshotPull::Settings Settings() { return {.MinValidRotation = 15, .MaxValidRotation = 50}; }
};

TEST_F(SlingshotTest, TheHolderTurnsWithinItsLimitsAndItsSwingTakesAsLongForAnyPull)
{
    SlingshotHolder* liana = Holder();
    for (const auto& [turn, expected] :
         std::vector<std::pair<float, float>>{{250, -70}, {45, 45}, {-100, -70}, {80, 70}}) {
        liana->SetRotation(turn);
        EXPECT_NEAR(liana->Rotation(), expected, 1e-3f) << turn;
    }

    const float seconds = liana->ShotSeconds();
    EXPECT_FLOAT_EQ(seconds, (40 + 70) / 200.0f);
    for (const float pull : {0.0f, 20.0f, 70.0f}) {
        liana->SetRotation(pull);
        bool isOver = false;
        liana->Shot([&] { isOver = true; });
        RunFor(seconds - 0.1f);
        EXPECT_FALSE(isOver) << pull;
        RunFor(0.2f);
        EXPECT_TRUE(isOver) << pull;
        EXPECT_NEAR(liana->Rotation(), -40 * pull / 70, 1e-2f) << pull;
    }
}

TEST_F(SlingshotTest, OnlyAThingThatHangsReadyCanBePulledAndOnlyAPullIsJudged)
{
    SlingshotHolder* liana = Holder();
    SlingshotPull pull(liana, Settings());
    const Vec2 hold = liana->HoldPoint()->Position();

    // Before anything hangs on it, or after it has been thrown, a press near it takes no hold.
    EXPECT_FALSE(pull.Press(hold));
    EXPECT_EQ(pull.Lift(), SlingshotPull::Release::Ignored);

    pull.Load(hold, {-8, 1}, {-4, 1});
    EXPECT_FALSE(pull.Press(hold + Vec2(1.5f, 0)));
    EXPECT_EQ(pull.Lift(), SlingshotPull::Release::Ignored);

    // A pull to the right turns the holder after the finger, and a good one reaches the line.
    ASSERT_TRUE(pull.Press(hold));
    EXPECT_FALSE(pull.Press(hold)) << "a second finger takes no hold";
    ASSERT_TRUE(pull.Drag({2.5f, 1.5f}));
    EXPECT_NEAR(liana->Rotation(), 35.54f, 0.01f);
    EXPECT_TRUE(pull.IsValid());
    EXPECT_FALSE(pull.Preview(0.1f, 2).empty());
    EXPECT_EQ(pull.Lift(), SlingshotPull::Release::Good);
    const Vec2 landing = pull.LandingPoint(1, -10, -1);
    EXPECT_FLOAT_EQ(landing.y, 1);
    EXPECT_LT(landing.x, -1);

    // Thrown: a late press or release does nothing more.
    EXPECT_FALSE(pull.Press(hold));
    EXPECT_EQ(pull.Lift(), SlingshotPull::Release::Ignored);
}

TEST_F(SlingshotTest, APullTheWrongWayIsCalledOffAndAWeakOneIsBad)
{
    SlingshotHolder* liana = Holder();
    SlingshotPull pull(liana, Settings());
    const Vec2 hold = liana->HoldPoint()->Position();
    pull.Load(hold, {-8, 1}, {-4, 1});

    ASSERT_TRUE(pull.Press(hold));
    EXPECT_FALSE(pull.Drag({-2, 1}));
    EXPECT_FALSE(pull.IsPulling());
    EXPECT_EQ(pull.Lift(), SlingshotPull::Release::Ignored);
    EXPECT_TRUE(pull.IsLoaded()) << "it stays to be thrown again";

    // A pull outside the good window still throws, and counts as bad.
    RunFor(20);
    ASSERT_TRUE(pull.Press(hold));
    ASSERT_TRUE(pull.Drag({0.4f, 1}));
    EXPECT_FALSE(pull.IsValid());
    EXPECT_EQ(pull.Preview(0.5f, 2).size(), 4u);
    EXPECT_EQ(pull.Lift(), SlingshotPull::Release::Bad);
    EXPECT_FALSE(pull.IsLoaded());
}

// Wherever the child takes hold of the thing, the hold point goes where the finger goes: a hold on a foot left of the
// holder's line turns it right as the finger moves right, while the finger is still left of that line.
TEST_F(SlingshotTest, AThingTakenHoldOfAwayFromWhereItHangsMovesAsTheFingerMoves)
{
    MountBundles();
    SlingshotHolder* liana = Holder();
    SlingshotPull pull(liana, Settings());
    const Vec2 hold = liana->HoldPoint()->Position();
    Node* thing = Build("{sprite: prefabs/art/grid/cell, scale: 3}");
    thing->SetPosition(Vec3(hold, 0));
    pull.Load(hold, {-8, 1}, {-4, 1}, thing);
    const Vec2 foot = hold + Vec2(-1.2f, -0.8f);
    ASSERT_TRUE(IsOnPicture(*thing, foot));

    ASSERT_TRUE(pull.Press(foot));
    EXPECT_FALSE(pull.Drag(foot - Vec2(0.3f, 0))) << "to the wrong side";

    RunFor(20);
    ASSERT_TRUE(pull.Press(foot));
    ASSERT_TRUE(pull.Drag(foot + Vec2(0.1f, 0)));
    EXPECT_GT(liana->Rotation(), 0);
    // As far as a pull from where it hangs to (2.5, 1.5).
    ASSERT_TRUE(pull.Drag(foot + Vec2(2.5f, 1.5f) - hold));
    EXPECT_NEAR(liana->Rotation(), 35.54f, 0.01f);
    EXPECT_EQ(pull.Lift(), SlingshotPull::Release::Good);
}

/// A game's fields with a pull among them, as a game with a bending launcher has them.
struct BentGame : Component {
    BendPull Pull;

    void VisitFields(FieldVisitor& visitor)
    {
        Component::VisitFields(visitor);
        Pull.VisitFields(visitor);
    }
};
REGISTER_TYPE(BentGame);

TEST_F(SlingshotTest, ABentLauncherIsPulledByHowFarTheFingerGoesToItsSideAndDrawsOnlyWhenBentEnough)
{
    Node* node = Build(R"(
        LineRenderer: {}
        tests::slingshot::BentGame: {trajectoryRenderer: ., maxTensionDistance: 2, touchThreshold: 2}
    )");
    BendPull& pull = node->Attached<BentGame>()->Pull;
    EXPECT_FALSE(pull.Press({3, 0}, {0, 0}, nullptr));
    EXPECT_FALSE(pull.IsPulling());
    ASSERT_TRUE(pull.Press({1, 0}, {0, 0}, nullptr));
    const struct {
        float fingerX, side, bend;
    } bends[] = {{-1, -1, 0.5f}, {-5, -1, 1}, {1, -1, 0}, {1, 1, 0.5f}, {-1, 1, 0}};
    for (const auto& [fingerX, side, bend] : bends) {
        pull.Drag({fingerX, 0});
        EXPECT_FLOAT_EQ(pull.BendFor(0, side), bend) << fingerX << " to " << side;
    }

    // The landing line lies to the right, so the launcher is pulled to the left.
    pull.SetZone({4, -1}, {8, -1}, {0, 0});
    EXPECT_EQ(pull.Aim(0.1f, -1, {0, 0}), BendPull::Aiming::Slack);
    EXPECT_FALSE(pull.CanThrow(0.1f));
    EXPECT_EQ(pull.Aim(0.1f, -1, {3, 0}), BendPull::Aiming::CalledOff);
    ASSERT_EQ(pull.Aim(0.8f, -1, {0, 0}), BendPull::Aiming::Bent);
    EXPECT_FALSE(pull.CanThrow(0.8f)) << "nothing is drawn yet";
    pull.Draw(1, true);
    EXPECT_TRUE(pull.CanThrow(0.8f));
    EXPECT_TRUE(pull.IsGood());
    EXPECT_FALSE(pull.Arc().empty());
    EXPECT_GT(pull.Flight().PositionAt(0.5f).x, 0) << "it flies against the pull";

    pull.Stop();
    EXPECT_FALSE(pull.IsPulling());
    EXPECT_FALSE(pull.IsGood());
    EXPECT_TRUE(pull.Arc().empty());
}

TEST_F(SlingshotTest, ABentLauncherIsTakenHoldOfWhereverItIsDrawn)
{
    MountBundles();
    Node* node = Build(R"(
        LineRenderer: {}
        tests::slingshot::BentGame: {trajectoryRenderer: ., touchThreshold: 1}
    )");
    // A hand whose sleeve reaches far from the coin in its mitten.
    const Node* hand = Build("{children: {Sleeve: {sprite: prefabs/art/grid/cell, at: [4, 0], scale: 2}}}");
    BendPull& pull = node->Attached<BentGame>()->Pull;
    EXPECT_FALSE(pull.TakesHoldAt({4, 2.5f}, {0, 0}, hand)) << "beside the sleeve";
    EXPECT_FALSE(pull.Press({4, 0}, {0, 0}, nullptr));
    ASSERT_TRUE(pull.Press({4, 0}, {0, 0}, hand));
    EXPECT_TRUE(pull.IsPulling());
}

} // namespace tests::slingshot
