/*
 * Tests two running games on the same scene: which lanes and gaps loading refuses, where obstacles
 * may stand when the runner stops, when the idle hints come, and how lane changes, drags and taps
 * end. Run and Ride open up inherited members under the same names, and CurrentLane hides that
 * each keeps its lane in a different field, so the helper templates can drive either game. A test
 * first loads a scene with LoadRun or LoadRide and then calls Start, which needs the game to be in
 * it.
 */
#include "templates/example_test.h"
#include "templates/running/running_game.h"
#include "templates/running/running_game_with_parallax.h"

namespace running_test {

using namespace templates;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Run : public RunningGame<> {
public:
    using RunningGame::BaseInput;
    using RunningGame::IsMoving;
    using RunningGame::SetIsMoving;
    int CurrentLane() const { return CurrentTrackOrigin; }

private:
    void OnRunnerMoving() override {}
    // The runner is not moved here; the change just takes half a second before it reports its end.
    // The waits of 0.6 s and 1 s in the tests are long enough for that.
    void ChangeRunnerTrack(float, Action onComplete, float) override { Delay(this, 0.5f, std::move(onComplete)); }
};
REGISTER_TYPE(Run);

class Ride : public RunningGameWithParallax<> {
public:
    using MiniGame::BaseInput;
    using MiniGame::EndPlayRunningOn;
    using MiniGame::ForceSpawnObstacle;
    using MiniGame::IsDragging;
    using MiniGame::IsMoving;
    using MiniGame::SetIsMoving;
    using MiniGame::ShuffleObstacle;
    int CurrentLane() const { return CurrentTrackIndex; }
};
REGISTER_TYPE(Ride);

class RunningTest : public tests::ExampleTest {
protected:
    RunningTest() { MountBundles(); }

    static constexpr const char* TwoRocks = "each: [[15, 0], [15, 0]]";

    /// `rocks` may also give them a picture.
    static void Load(const std::string& game, const std::string& rocks = TwoRocks)
    {
        // Both strings are joined into the scene text as they are, so rocks must be fields of
        // Rock, and game a component with its fields.
        LoadScene(R"({
            Stage: {prefab: prefabs/stage}, Scenery: {toolkit::Parallax: },
            Low: [0, -3], Middle: [0, 0], High: [0, 3],
            Arrow: {SpriteRenderer: , HitBox2D: {enabled: false}, templates::ArrowHelper: {spriteRenderer: .}},
            Runner: {at: [-6, -3], HitBox2D: {size: 1}, templates::RunningObject: },
            Rock: {HitBox2D: {size: 1}, templates::RunningGameObstacle: {collider: .}, )" +
                  rocks + R"(},
            Game: {)" +
                  game + "}}");
    }

    static void LoadRun(const std::string& fields, const std::string& rocks = TwoRocks)
    {
        Load("running_test::Run: {obstacles: /Rock*, arrow: Arrow, " + fields + "}", rocks);
    }

    static void LoadRide(const std::string& fields, const std::string& rocks = TwoRocks)
    {
        Load(R"(running_test::Ride: {
            runner: Runner, parallax: Scenery, obstacles: /Rock*, arrow: Arrow, arrowAnchor: Runner,
            trackOrigins: [[3, 0, 1, 0, Low], [3, 0, 1, 0, Middle], [3, 0, 1, 0, High]], )" +
                 fields + "}",
             rocks);
    }

    /// Each time the runner stops, no rock may lie wholly beside the fixed screen where a 21:9 window shows it; then
    /// the runner is taken to the other of the two lanes below.
    template <class TGame>
    static void ExpectNothingWaitsBesideTheView(TGame* game, int stops)
    {
        const Node* runner = FindNode("Runner");
        for (int stop = 0; stop < stops; ++stop) {
            ASSERT_TRUE(RunUntil([&] { return !game->IsMoving(); }, 30)) << "stop " << stop;
            const Rect view = Camera::Main()->ViewBounds();
            const float margin = lanes::WidestMargin(*Camera::Main());
            for (const auto* rock : FindComponents<RunningGameObstacle>()) {
                if (!rock->GetNode()->IsActive())
                    continue;
                const Rect drawn = rock->GetNode()->Attached<Renderer>()->Bounds();
                // A rock that shows partly in the view passes, and so does one that lies wholly
                // past the margin. Only one outside the view whose near edge is within the margin
                // fails.
                const bool isAhead = drawn.Min.x > view.Max.x && drawn.Min.x < view.Max.x + margin;
                const bool isBehind = drawn.Max.x < view.Min.x && drawn.Max.x > view.Min.x - margin;
                EXPECT_FALSE(isAhead || isBehind) << "stop " << stop << ": a rock at " << drawn.Center().x
                                                  << " beside the view from " << view.Min.x << " to " << view.Max.x;
            }
            // The tap goes two units ahead of the runner, at the height of the other lane: from
            // lane 0 up to 0, otherwise down to -3.
            Tap({runner->Position().x + 2, game->CurrentLane() == 0 ? 0.0f : -3.0f});
            RunFor(0.6f);
        }
    }

    template <class TGame>
    static TGame* Start(typename TGame::GameData data = {})
    {
        // Run is handed its runner as data, while Ride has it from the scene, so for Ride the data
        // stays empty.
        auto* game = StartGame<TGame>(std::move(data));
        Step();
        return game;
    }

    template <class TGame>
    static void ExpectLateLaneChangeIsIgnored(TGame* game)
    {
        Tap({0, 0});
        // The lock shows that the lane change is under way. The game ends before the change does,
        // and the completion, due within the second below, must neither open the taps nor set the
        // runner moving.
        ASSERT_TRUE(game->BaseInput.IsLock);
        game->TerminateScenario();
        RunFor(1);
        EXPECT_TRUE(game->BaseInput.IsLock);
        EXPECT_FALSE(game->IsMoving());
    }

    /// The arrow is the first idle hint; it starts where the scene puts it.
    static bool ArrowShows() { return FindNode("Arrow")->Position().x != 0; }

    /// The idle seconds count only while the runner stands and the taps are open.
    template <class TGame>
    static void ExpectIdleSecondsFromTheStop(TGame* game)
    {
        ASSERT_TRUE(RunUntil([&] { return !game->IsMoving(); }, 60));
        game->BaseInput.IsLock = true;
        // Six seconds would be enough for the arrow if they counted, as it shows within 5.5 s
        // below.
        RunFor(6);
        EXPECT_FALSE(ArrowShows()) << "seconds of locked taps counted";
        game->BaseInput.IsLock = false;
        RunFor(3);
        // Set off again, it stops at once before the same obstacle.
        game->SetIsMoving(true);
        // The 3 s from before and these 4 s make 7 s, enough for the arrow had the first not been
        // dropped. Counted from the new stop, it comes between 4 s and 5.5 s.
        RunFor(4);
        EXPECT_FALSE(ArrowShows()) << "seconds from before it set off counted";
        RunFor(1.5f);
        EXPECT_TRUE(ArrowShows());
    }
};

TEST_F(RunningTest, LoadingRefusesLanesThatCanTrapTheRunner)
{
    const auto trapped = ThrowsMessage<std::exception>(HasSubstr("no free lane"));
    // 3.9 is refused and 4.1 below is taken, so the limit for these two lanes lies between them.
    EXPECT_THAT([] { LoadRun("trackOrigins: [Low, Middle], distanceBetweenObstacles: 3.9"); }, trapped);
    EXPECT_THAT([] { LoadRun("trackOrigins: [Low, Middle], minDistanceToObstacle: 28"); }, trapped);
    EXPECT_THAT([] { LoadRide("spawnDelta: 1.3, maxObstaclesCount: 2"); }, trapped);
    EXPECT_THAT([] { LoadRun("trackOrigins: Low"); }, ThrowsMessage<std::exception>(HasSubstr("two lanes")));

    LoadRun("trackOrigins: [Low, Middle], distanceBetweenObstacles: 4.1");
    LoadRide("spawnDelta: 1.4, maxObstaclesCount: 2");
    // One obstacle at a time cannot close every lane, so even no delay at all is accepted. These
    // loads have no check of their own: a throw fails the test.
    LoadRide("spawnDelta: 0, maxObstaclesCount: 1");
}

TEST_F(RunningTest, NoObstacleWaitsInAWideWindowsMarginWhileTheRunnerStands)
{
    const std::string rocks = "sprite: scenery/farm/hay_bale, each: [[15, 0], [15, 0], [15, 0], [15, 0]]";
    // Rocks 17 apart would leave the next one wholly beside the fixed screen at a stop, and those 10 apart the one
    // behind.
    for (const char* apart : {"17", "10"}) {
        LoadRun(fmt::format("trackOrigins: [Low, Middle], distanceBetweenObstacles: {}", apart), rocks);
        ExpectNothingWaitsBesideTheView(Start<running_test::Run>({FindNode("Runner")}), 6);
    }
    // Coming and going a little outside the view, 9 apart, one passed would stand beside it behind.
    LoadRide("startTrack: 0, spawnDelta: 3, maxObstaclesCount: 3, destroyObstaclesOffset: 3", rocks);
    ExpectNothingWaitsBesideTheView(Start<Ride>(), 6);
}

TEST_F(RunningTest, ALaneChangeThatEndsAfterTheGameDoesNotRunOn)
{
    LoadRun("trackOrigins: [Low, Middle]");
    ExpectLateLaneChangeIsIgnored(Start<running_test::Run>({FindNode("Runner")}));
    LoadRide("spawnDelta: 9");
    ExpectLateLaneChangeIsIgnored(Start<Ride>());
}

TEST_F(RunningTest, TheIdleHintsCountFromTheStopWithTheTapsOpen)
{
    // Both lanes are one, and blocked.
    LoadRun("trackOrigins: [Low, Low]");
    ExpectIdleSecondsFromTheStop(Start<running_test::Run>({FindNode("Runner")}));
    LoadRide("startTrack: 0, spawnDelta: 9");
    auto* ride = Start<Ride>();
    ride->ForceSpawnObstacle(0);
    ExpectIdleSecondsFromTheStop(ride);
}

TEST_F(RunningTest, ALaneChangeThatEndsWhileTheGameFinishesLeavesTheRunnerStopped)
{
    LoadRide("spawnDelta: 9");
    auto* ride = Start<Ride>();
    Tap({0, 0});
    ASSERT_TRUE(ride->BaseInput.IsLock);
    // The game's closing line has begun, with the runner stopped for it.
    ride->EndPlayRunningOn();
    // The lane change is still running; its end must not undo this stop or open the taps.
    ride->SetIsMoving(false);
    RunFor(1);
    EXPECT_TRUE(ride->BaseInput.IsLock);
    EXPECT_FALSE(ride->IsMoving());
}

TEST_F(RunningTest, TheFirstHintPointsAwayFromTheRunnersOwnLane)
{
    LoadRide("startTrack: 0");
    auto* ride = Start<Ride>();
    ride->ForceSpawnObstacle(0);
    ASSERT_TRUE(RunUntil([&] { return !ride->IsMoving(); }));
    RunFor(9.5f);

    // The finger shows the arrow, which answers a tap, and the arrow points up, to the free lane.
    const SpriteRenderer* arrow = FindNode("Arrow")->Attached<SpriteRenderer>();
    const Vec2 shown(FindComponent<Finger>()->GetNode()->Position());
    EXPECT_TRUE(arrow->Bounds().Contains(shown));
    EXPECT_FALSE(arrow->FlipY());

    // The arrow lies over the runner, and takes the tap before the runner does.
    ASSERT_TRUE(FindNode("Runner")->Attached<Collider>()->Contains(shown));
    Tap(shown);
    RunFor(0.6f);
    EXPECT_EQ(FindNode("Runner")->Position().y, 0);
    EXPECT_FALSE(ride->IsDragging);
}

TEST_F(RunningTest, ADragStepsThroughTheLanesAndEndsWhenLiftedDuringAChange)
{
    LoadRide("startTrack: 0");
    auto* ride = Start<Ride>();
    Press({-6, -3});
    // The finger goes 5 up at once, close to the top lane, yet the runner takes one lane at a time
    // and stands in the middle one after 0.6 s.
    MoveTo({-6, 2});
    RunFor(0.6f);
    EXPECT_EQ(FindNode("Runner")->Position().y, 0);

    MoveTo({-6, 3});
    // The lift comes before this change is over; the runner still arrives at 3, and the drag must
    // not outlast the touch.
    InputFeed::Lift();
    RunFor(0.6f);
    EXPECT_EQ(FindNode("Runner")->Position().y, 3);
    EXPECT_FALSE(ride->IsDragging);
}

TEST_F(RunningTest, AShuffledObstacleComesOneLaneNearerEachTimeAndThenBlocks)
{
    LoadRide("startTrack: 0");
    auto* ride = Start<Ride>();
    ride->ForceSpawnObstacle(5);
    const Node* rock = FindComponent<RunningGameObstacle>()->GetNode();
    for (const float y : {3.0f, 0.0f, -3.0f, -3.0f}) {
        EXPECT_EQ(rock->Position().y, y);
        // The heights go 3, 0, -3. The last is the runner's own lane, so there is none nearer, and
        // a further shuffle leaves the rock at -3.
        ride->ShuffleObstacle(true);
        RunFor(0.6f);
    }
    ASSERT_TRUE(RunUntil([&] { return !ride->IsMoving(); }, 10));
    // The runner stands at x -6, so it has stopped with the rock two units ahead.
    EXPECT_NEAR(rock->Position().x, -4, 0.1);
}

} // namespace running_test
