/*
 * Tests the idle timer, the table of spoken lines, the count of wrong moves, the base of hosted
 * games and the carrying of a thing. The game tests share one fixture, whose recording host serves
 * as all three interfaces that a game is given. A test raises the host's events or sets its idle
 * seconds, and the game's replies show in the host's counters and lists. Phrases end only when a
 * test calls EndPhrase, so a chain of them can be watched step by step.
 */
#include "support/engine_test.h"
#include "templates/insect_host/host_interfaces.h"
#include "templates/insect_host/hosted_game.h"

#include <gtest/gtest.h>

namespace insect_host_test {

using namespace templates::insect_host;

/// Runs frames of the given length and gives the value that each tick read.
struct Clock {
    Entity Listener;
    IdleTimer Timer;
    Event<> Tick;
    std::vector<float> Ticks;

    Clock()
    {
        // The listener keeps a pointer to this Clock, so a Clock must stay where it was built;
        // after a copy or a move the tick would still write to the old one.
        Tick.Add(&Listener, [this] { Ticks.push_back(Timer.Value()); });
    }

    void Run(int frames, float seconds)
    {
        // Each frame starts from the value the timer kept, not from a sum held here, so whatever
        // the timer drops or resets carries into the next frame.
        for (int i = 0; i < frames; ++i)
            Timer.Set(Timer.Value() + seconds, Tick);
    }
};

TEST(IdleTimer, TicksEachWholeSecondAndDropsTheFractionBeyondIt)
{
    Clock clock;
    clock.Run(150, 1.0f / 60);
    EXPECT_EQ(clock.Ticks, (std::vector<float>{1, 2}));
    // The leftover of each tick is dropped, so the second tick needs a full second after the first.
    Clock slow;
    // The values go 0.7, then 1.4 cut to 1, then 1.7, then 2.4 cut to 2. Had nothing been dropped,
    // the last would be 2.8.
    slow.Run(4, 0.7f);
    EXPECT_EQ(slow.Ticks, (std::vector<float>{1, 2}));
    EXPECT_FLOAT_EQ(slow.Timer.Value(), 2);
}

TEST(IdleTimer, AResetIsSilentAndThenClimbsToZeroOneFrameAtATime)
{
    Clock clock;
    clock.Run(130, 1.0f / 60);
    clock.Ticks.clear();
    clock.Timer.Set(IdleTimer::ResetValue, clock.Tick);
    EXPECT_TRUE(clock.Ticks.empty());
    clock.Run(5, 1.0f / 60);
    EXPECT_EQ(clock.Ticks, (std::vector<float>{-4, -3, -2, -1, 0}));
    // 59 frames fall short of a second and 61 go past it; the 60th is not checked, since the
    // rounding in a sum of 1/60 may put it on either side.
    clock.Run(59, 1.0f / 60);
    EXPECT_EQ(clock.Ticks.size(), 5u);
    clock.Run(2, 1.0f / 60);
    EXPECT_EQ(clock.Ticks.back(), 1);
}

TEST(IdleTimer, AStallJumpsWithOneTickAndAResetInsideATickHolds)
{
    Clock clock;
    clock.Run(1, 3.5f);
    EXPECT_EQ(clock.Ticks, (std::vector<float>{3}));
    // This second listener calls Set from inside Set's own tick. The step from 3 to 4 raises the
    // tick, and the timer must not write its 4 over the reset once the listeners return.
    clock.Tick.Add(&clock.Listener, [&clock] { clock.Timer.Set(IdleTimer::ResetValue, clock.Tick); });
    clock.Run(1, 1);
    EXPECT_EQ(clock.Timer.Value(), IdleTimer::ResetValue);
}

enum class Group { Count, Move, Unknown };

TEST(VoiceTable, TheFirstRowThatHoldsTheIdAnswersAndAGroupWithoutRowsThrows)
{
    using Row = VoiceRow<Group>;
    const auto said = [](const char* name) {
        scenario::Line line;
        line.Id = name;
        return line;
    };
    // The order matters, since the first fitting row wins: the row for 5 stands before the one for
    // AnyId, which would otherwise answer 5 too. The first row's lines count up from its id, so it
    // holds -1, 0 and 1, and 2 falls through to the AnyId row.
    const std::vector<Row> table = {
        {Group::Count, -1, {said("task"), said("one"), said("two")}},
        {Group::Count, 5, {}, VoiceAnswer::TimedPraise},
        {Group::Count, Row::AnyId, {said("else")}},
        {Group::Move},
    };
    struct Case {
        Group Type;
        int Id;
        int Row;
        std::string Line;
    };
    const Case cases[] = {
        {Group::Count, -1, 0, "task"}, {Group::Count, 0, 0, "one"}, {Group::Count, 1, 0, "two"},
        {Group::Count, 2, 2, "else"},  {Group::Count, 5, 1, ""},    {Group::Count, -2, 2, "else"},
        {Group::Move, 7, 3, ""},
    };
    for (const Case& c : cases) {
        const Row& row = FindVoice(table, c.Type, c.Id);
        // The index comes from the address, so FindVoice must return a reference into the table
        // and not to a copy.
        EXPECT_EQ(&row - table.data(), c.Row) << c.Id;
        const scenario::Line* line = row.LineFor(c.Id);
        EXPECT_EQ(line ? line->Id.Text() : "", c.Line) << c.Id;
    }
    EXPECT_THROW(FindVoice(table, Group::Unknown, 0), std::out_of_range);
}

TEST(WrongMoves, EveryFourthInARowIsAnsweredAndAResetStartsTheCountAgain)
{
    WrongMoves<4> wrong;
    std::vector<bool> answered;
    for (int move = 0; move < 8; ++move)
        answered.push_back(wrong.Count());
    EXPECT_EQ(answered, (std::vector<bool>{false, false, false, true, false, false, false, true}));
    wrong.Count();
    wrong.Reset();
    // Each || goes on to the next call only while the last gave false, so this passes only when
    // all three were counted. Without the reset, the move before would make the third of them the
    // fourth.
    EXPECT_FALSE(wrong.Count() || wrong.Count() || wrong.Count());
    EXPECT_TRUE(wrong.Count());
}

/// A host that records what its games ask of it; the completions of its phrases wait until the test gives them.
struct RecordingHost : IClickAction, IAfkCallback, IMomAudio<Group> {
    Event<>& OnClick() override { return Press; }
    Event<>& OnClickUp() override { return Lift; }
    Event<>& OnTouching() override { return Hold; }
    float AfkTimer() const override { return Idle; }
    Event<>& OnSecPass() override { return Tick; }
    void ResetTimer() override { ++Resets; }
    void PlayCorrect() override { ++Praises; }
    void PlayInCorrect() override { ++TriesAgain; }
    void PlayGameSound(Group, int id, Action completeAction) override
    {
        Said.push_back(id);
        Pending.push_back(std::move(completeAction));
    }
    /// The completion of the phrase said last but not yet ended.
    void EndPhrase()
    {
        // Taken off the list before it is called, because the completion may ask for the next
        // phrase, which adds to Pending. A phrase must be waiting, as back() on an empty vector is
        // undefined.
        const Action done = Pending.back();
        Pending.pop_back();
        if (done)
            done();
    }

    Event<> Press;
    Event<> Lift;
    Event<> Hold;
    Event<> Tick;
    float Idle = 0;
    int Resets = 0;
    int Praises = 0;
    int TriesAgain = 0;
    std::vector<int> Said;
    std::vector<Action> Pending;
};

struct NoScene {};

/// A game that hears the press, the lift and the idle seconds, and counts them.
class Hearing final : public HostedGameOf<NoScene, Group> {
public:
    using HostedGame::Complete;
    using HostedGame::Listen;
    using HostedGameOf::HostedGameOf;
    using HostedGameOf::SayInTurn;
    using HostedGameOf::TaskThenWay;
    using HostedGameOf::WrongMove;

    bool Paused() const { return _isPaused; }

    bool KeepsHearing = false;
    int Presses = 0;
    int Lifts = 0;
    int Ticks = 0;

private:
    // No method is given for the held touch, so Host.Hold reaches no counter.
    void OnStart() override { Hear(this, &Hearing::Pressed, &Hearing::Lifted, nullptr, &Hearing::Ticked); }
    bool HearsInPause() const override { return KeepsHearing; }

    void Pressed() { ++Presses; }
    void Lifted() { ++Lifts; }
    void Ticked() { ++Ticks; }
};

class HostedGameTest : public tests::EngineTest {
protected:
    HostedGameTest()
    {
        MountBundles();
        LoadScene("{Stage: {prefab: prefabs/stage}}");
    }

    Hearing* Start(int& ends)
    {
        auto* game = Make<Hearing>(NoScene{}, &Host, &Host, &Host);
        game->StartScenario([&ends] { ++ends; });
        return game;
    }

    /// Presses, lifts, holds and ticks once each.
    void EveryEvent()
    {
        Host.Press.Raise();
        Host.Lift.Raise();
        Host.Hold.Raise();
        Host.Tick.Raise();
    }

    RecordingHost Host;
};

TEST_F(HostedGameTest, AGameHearsFromItsStartToItsEndAndNotInAPause)
{
    int ends = 0;
    Hearing* game = Start(ends);
    EveryEvent();
    EXPECT_EQ(std::tuple(game->Presses, game->Lifts, game->Ticks), std::tuple(1, 1, 1));

    game->Pause();
    EveryEvent();
    EXPECT_TRUE(game->Paused());
    game->UnPause();
    EveryEvent();
    EXPECT_EQ(std::tuple(game->Presses, game->Lifts, game->Ticks), std::tuple(2, 2, 2));

    // What it let go of before the pause, it does not take up again after it.
    game->Listen(false);
    game->Pause();
    game->UnPause();
    EveryEvent();
    EXPECT_EQ(game->Presses, 2);
    game->Listen(true);
    // Listening twice must still hear once: one round of events takes the presses from 2 to 3, not
    // to 4.
    game->Listen(true);
    EveryEvent();
    EXPECT_EQ(game->Presses, 3);

    game->Complete();
    // The game is over already, so this must not report a second end.
    game->TerminateScenario();
    EveryEvent();
    EXPECT_EQ(game->Presses, 3);
    EXPECT_EQ(ends, 1);
}

TEST_F(HostedGameTest, AGameThatHearsInAPauseStopsByItsFlagAlone)
{
    int ends = 0;
    Hearing* game = Make<Hearing>(NoScene{}, &Host, &Host, &Host);
    game->KeepsHearing = true;
    game->StartScenario([&ends] { ++ends; });
    game->Pause();
    EveryEvent();
    EXPECT_TRUE(game->Paused());
    EXPECT_EQ(game->Lifts, 1);
    game->UnPause();
    EXPECT_FALSE(game->Paused());
}

TEST_F(HostedGameTest, PhrasesInTurnEachWaitForTheOneBefore)
{
    int ends = 0;
    Hearing* game = Start(ends);
    int after = 0;
    game->SayInTurn(Group::Move, {3, 4, 5}, [&after] { ++after; });
    EXPECT_EQ(Host.Said, (std::vector<int>{3}));
    // Ending 3 makes the game ask for 4 while EndPhrase still runs, so exactly one completion is
    // waiting again.
    Host.EndPhrase();
    ASSERT_EQ(Host.Pending.size(), 1u);
    Host.EndPhrase();
    ASSERT_EQ(Host.Pending.size(), 1u);
    EXPECT_EQ(Host.Said, (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(after, 0);
    Host.EndPhrase();
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(Host.Pending.empty());
}

TEST_F(HostedGameTest, TheIdleLadderSaysTheTaskThenShowsTheWayAndStartsAgain)
{
    int ends = 0;
    Hearing* game = Start(ends);
    int shown = 0;
    const auto ladder = [&] { game->TaskThenWay(Group::Count, 7, 15, [&shown] { ++shown; }); };
    // Of these four readings just the 7 brings the phrase, with the id -1; 8 and 14 must not
    // repeat it.
    for (const float idle : {6.0f, 7.0f, 8.0f, 14.0f}) {
        Host.Idle = idle;
        ladder();
    }
    EXPECT_EQ(Host.Said, (std::vector<int>{-1}));
    EXPECT_EQ(std::tuple(shown, Host.Resets), std::tuple(0, 0));
    Host.Idle = 15;
    ladder();
    EXPECT_EQ(std::tuple(shown, Host.Resets), std::tuple(1, 1));
    EXPECT_EQ(Host.Said.size(), 1u);
}

TEST_F(HostedGameTest, EveryFourthWrongMoveInARowBringsATryAgain)
{
    int ends = 0;
    Hearing* game = Start(ends);
    for (int move = 0; move < 7; ++move)
        game->WrongMove();
    EXPECT_EQ(Host.TriesAgain, 1);
    game->WrongMove();
    EXPECT_EQ(Host.TriesAgain, 2);
}

TEST_F(HostedGameTest, ACarriedThingKeepsToTheFingerAsTakenAndGoesBackWhereItWasTaken)
{
    Node* thing = Node::Create("Thing");
    thing->SetPosition(Vec3(2, 1, 0));
    Carried carried;
    EXPECT_FALSE(carried.Follow({5, 5}));
    EXPECT_FALSE(carried.PutBack());

    // Taken half a unit to the right of its position and above it, the thing keeps the offset of
    // (-0.5, -0.5), so a finger at (4.5, 0.5) puts it at (4, 0).
    carried.Take(thing, {2.5f, 1.5f});
    EXPECT_TRUE(carried.Follow({4.5f, 0.5f}));
    EXPECT_EQ(Vec2(thing->Position()), Vec2(4, 0));
    EXPECT_TRUE(carried.PutBack());
    EXPECT_EQ(Vec2(thing->Position()), Vec2(2, 1));
    EXPECT_EQ(carried.Thing(), nullptr);

    // Let go of where it is, it stays there.
    carried.Take(thing, {2, 1});
    carried.Follow({3, 3});
    carried.Drop();
    EXPECT_FALSE(carried.PutBack());
    EXPECT_EQ(Vec2(thing->Position()), Vec2(3, 3));
}

} // namespace insect_host_test
