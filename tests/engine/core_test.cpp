/*
 * Exercises the engine's basics under a fixture whose helpers move time on by hand: events,
 * routines, the physics clock, number and angle rules, rectangles and serialized data. Exceptions
 * thrown in handlers and routines do not reach the caller here; they are collected and read back
 * with TakeErrors.
 */
#include "engine/core/random.h"
#include "support/engine_test.h"

namespace core_test {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

using CoreTest = tests::EngineTest;

struct Listener : Entity {
    std::vector<int> Heard;

    void Hear(int value) { Heard.push_back(value); }
};

// Raise(1) starts with three handlers. The first unsubscribes Hear, destroys doomed and throws,
// yet the live listener still hears 1 from the snapshot while the dead one is passed over. For
// Raise(2) just the throwing handler is left, hence two errors but one value heard.
TEST_F(CoreTest, EventsRaiseOverASnapshotAndSkipTheDead)
{
    Event<int> event;
    Listener listener;
    auto doomed = std::make_unique<Listener>();
    event.Add(&listener, [&] {
        event.Remove(&listener, &Listener::Hear);
        doomed.reset();
        throw std::runtime_error("oops");
    });
    event.Add(doomed.get(), &Listener::Hear);
    event.Add(&listener, &Listener::Hear);

    event.Raise(1);
    event.Raise(2);
    EXPECT_THAT(listener.Heard, ElementsAre(1));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("core_test::Listener: oops"), HasSubstr("oops")));
}

Task<int> SlowAnswer()
{
    co_await Seconds(0.5f);
    co_return co_await InBackground([] { return 42; });
}

// StartRoutine runs this body up to its first wait before the caller has assigned the handle, so
// self may be used only after that wait. Stop takes hold at the next co_await, which is why -1 is
// not added.
Routine Ask(std::vector<int>* answers, const RoutineHandle* self)
{
    answers->push_back(0);
    answers->push_back(co_await SlowAnswer());
    self->Stop();
    co_await NextFrame();
    answers->push_back(-1);
}

TEST_F(CoreTest, RoutinesStartAtOnceNestFollowTheScaledClockAndStopThemselves)
{
    std::vector<int> answers;
    RoutineHandle asking;
    asking = StartRoutine(Owner::Scene(), Ask(&answers, &asking));
    // With the clock at a standstill, a whole second uses up nothing of the half second that
    // SlowAnswer waits.
    Time::SetScale(0);
    RunFor(1);
    Time::SetScale(1);
    Step(30);
    EXPECT_THAT(answers, ElementsAre(0));
    Step(5);
    EXPECT_THAT(answers, ElementsAre(0, 42));
    EXPECT_FALSE(asking.IsRunning());
}

Routine FailInBackground()
{
    co_await InBackground([]() -> int { throw std::runtime_error("no disk"); });
}

TEST_F(CoreTest, AnExceptionOfBackgroundWorkReachesTheLog)
{
    StartRoutine(Owner::Process(), FailInBackground());
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no disk")));
}

TEST_F(CoreTest, ASecondHoldsFiftyPhysicsSteps)
{
    std::vector<float> steps;
    Runtime::On(Phase::PhysicsHooks, [&] { steps.push_back(Time::Delta()); });
    RunFor(1);
    EXPECT_EQ(steps, std::vector<float>(50, 0.02f));
}

TEST_F(CoreTest, NumbersFollowTheGamesConventions)
{
    // Halves go to the even neighbour; an empty range yields its lower bound; a step longer than
    // the way lands exactly on the target.
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(3.5f), 4);
    EXPECT_EQ(Random::Range(3, 3), 3);
    const Vec2 point = Random::PointIn({{1, -2}, {3, -1}});
    EXPECT_TRUE(point.x >= 1 && point.x < 3 && point.y >= -2 && point.y < -1) << point.x << ", " << point.y;
    EXPECT_EQ(MoveTowards(Vec2(0.1f, 0), Vec2(0.3f, 0.7f), 5), Vec2(0.3f, 0.7f));
    EXPECT_TRUE(Approximately(ToEuler(FromEuler({0, 180, -90})), {0, 180, 270}));
    EXPECT_FLOAT_EQ(Curve::Through({{0, 0}, {2, 1}}).Evaluate(0.5f), 0.25f);
}

TEST_F(CoreTest, AnAngleTurnsTheShorterWayRoundAndStopsAtItsTarget)
{
    // The difference is wrapped to the shorter way, but the result is not: 350 to 10 is +20, so
    // half of it gives 360. T is held between 0 and 1.
    struct Case {
        float From, To, T, Expected;
    } const cases[] = {
        {10, 50, 0.5f, 30}, {350, 10, 0.5f, 360}, {10, 350, 0.5f, 0}, {-170, 170, 0.25f, -175},
        {0, 270, 1, -90},   {30, 60, 2, 60},      {30, 60, -1, 30},   {720, 90, 0.5f, 765},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(LerpAngle(c.From, c.To, c.T), c.Expected, 1e-3f) << c.From << " to " << c.To << " by " << c.T;
}

TEST_F(CoreTest, AHalfOpenRectangleHoldsItsLowerEdgesButNotItsUpperOnes)
{
    const Rect rect{{-1, 0}, {2, 3}};
    struct Case {
        Vec2 Point;
        bool Inside;
    } const cases[] = {
        {{0, 1}, true},  {{-1, 0}, true}, {{-1, 2.999f}, true}, {{2, 1}, false},
        {{0, 3}, false}, {{2, 3}, false}, {{-1.01f, 1}, false}, {{0, -0.01f}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rect.ContainsHalfOpen(c.Point), c.Inside) << c.Point.x << ", " << c.Point.y;
    const Rect right{{2, 0}, {4, 3}};
    for (const float y : {0.0f, 1.5f})
        EXPECT_NE(rect.ContainsHalfOpen({2, y}), right.ContainsHalfOpen({2, y})) << "one of two neighbours holds it";
}

TEST_F(CoreTest, TruncatedBakedDataIsRefused)
{
    const std::string bytes = Data::ParseYaml("a: [1, {b: text}]", "file").Serialize();
    EXPECT_EQ(Data::Deserialize(bytes).At("a").AsList()[1].At("b").AsText(), "text");
    // Every proper prefix, the empty one included, has to throw.
    for (size_t size = 0; size < bytes.size(); ++size)
        EXPECT_THROW(Data::Deserialize(bytes.substr(0, size)), ContentError);
}

} // namespace core_test
