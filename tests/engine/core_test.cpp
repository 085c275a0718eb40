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
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(3.5f), 4);
    EXPECT_EQ(Random::Range(3, 3), 3);
    EXPECT_EQ(MoveTowards(Vec2(0.1f, 0), Vec2(0.3f, 0.7f), 5), Vec2(0.3f, 0.7f));
    EXPECT_TRUE(Approximately(ToEuler(FromEuler({0, 180, -90})), {0, 180, 270}));
    EXPECT_FLOAT_EQ(Curve::Through({{0, 0}, {2, 1}}).Evaluate(0.5f), 0.25f);
}

TEST_F(CoreTest, TruncatedBakedDataIsRefused)
{
    const std::string bytes = Data::ParseYaml("a: [1, {b: text}]", "file").Serialize();
    EXPECT_EQ(Data::Deserialize(bytes).At("a").AsList()[1].At("b").AsText(), "text");
    for (size_t size = 0; size < bytes.size(); ++size)
        EXPECT_THROW(Data::Deserialize(bytes.substr(0, size)), ContentError);
}

} // namespace core_test
