/*
 * Checks that the tutorial reports no levels or checkpoints, and how a thrown ball flies, lands,
 * turns and stops. The fixture builds the throw, and the test starts it with a callback that sets
 * a local flag. It then runs the engine for set times and reads the ball's node between them.
 */
#include "content/episode_test.h"
#include "content/minigames/tutorial/tutorial_steps.h"
#include "support/engine_test.h"

namespace tutorial_test {

using namespace engine;
using tests::EngineTest;
using namespace content::tutorial;

TEST(TutorialStory, HasNoLevelsAndNoCheckpoints)
{
    EXPECT_THAT(tests::LevelsOfAPlay("Tutorial", ""), testing::IsEmpty());
    EXPECT_THAT(tests::CheckpointsOfEpisode("Tutorial"), testing::IsEmpty());
}

class BallMove : public EngineTest {
protected:
    /// A ball at the origin thrown to (6, 2) at 3 units a second: a flight of 2.1 s, arcing 3 units above the line
    /// halfway.
    BallMoveScenario* Throw(Node* ball, bool hideOnComplete)
    {
        return Make<BallMoveScenario>(BallMoveScenarioData{.Ball = ball,
                                                           .AxisX = Curve::Through({{0, 0}, {1, 1}}),
                                                           .AxisY = Curve::Through({{0, 0}, {0.5f, 1.5f}, {1, 1}}),
                                                           .TargetPoint = {6, 2},
                                                           .Speed = 3,
                                                           .HideOnComplete = hideOnComplete});
    }
};

TEST_F(BallMove, FliesAnArcToThePointSpinningAndIsPutAwayIfAsked)
{
    for (const bool hide : {false, true}) {
        SCOPED_TRACE(hide ? "put away" : "left there");
        Node* ball = Node::Create("Ball");
        ball->SetActive(false);
        bool done = false;
        Throw(ball, hide)->StartScenario([&] { done = true; });
        EXPECT_TRUE(ball->IsActive()) << "the ball comes out to fly";

        // The length of (6, 2) is about 6.32, so the flight takes about 2.11 s. Halfway the Y
        // curve gives 1.5, and 1.5 times 2 is the height of 3 expected below, where a straight
        // line would be at 1.
        const float flight = glm::length(Vec2(6, 2)) / 3;
        RunFor(flight / 2);
        EXPECT_FALSE(done);
        EXPECT_NEAR(ball->LocalPosition().x, 3, 0.2f);
        EXPECT_NEAR(ball->LocalPosition().y, 3, 0.2f) << "above the straight line, on the arc";

        RunFor(flight / 2 + 0.1f);
        EXPECT_TRUE(done);
        EXPECT_NEAR(ball->LocalPosition().x, 6, 1e-3f);
        EXPECT_NEAR(ball->LocalPosition().y, 2, 1e-3f);
        // std::fmod keeps the sign of its first argument, so 720 is added to bring a backward
        // angle above zero: -400 becomes 320.
        EXPECT_NEAR(std::fmod(ball->LocalAngle() + 720, 360.0f), 320, 0.5f) << "more than a whole turn backwards";
        EXPECT_EQ(ball->IsActive(), !hide);
    }
}

TEST_F(BallMove, StoppedInFlightStaysWhereItIsAndNeverCompletes)
{
    Node* ball = Node::Create("Ball");
    bool done = false;
    BallMoveScenario* toss = Throw(ball, true);
    toss->StartScenario([&] { done = true; });
    RunFor(0.5f);
    toss->TerminateScenario();
    const Vec3 stoppedAt = ball->LocalPosition();
    // Longer than the whole flight, so a throw that was still running would land, set the flag and
    // hide the ball.
    RunFor(3);
    EXPECT_FALSE(done);
    EXPECT_EQ(ball->LocalPosition(), stoppedAt);
    EXPECT_TRUE(ball->IsActive());
}

} // namespace tutorial_test
