#include "templates/insect_host/host_interfaces.h"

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
        Tick.Add(&Listener, [this] { Ticks.push_back(Timer.Value()); });
    }

    void Run(int frames, float seconds)
    {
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
    EXPECT_FALSE(wrong.Count() || wrong.Count() || wrong.Count());
    EXPECT_TRUE(wrong.Count());
}

} // namespace insect_host_test
