#include "content/game_rules.h"

namespace ant_rules_test {

using namespace tests;
using namespace engine;

/// Holds the finger down at a point of the world, and lifts it after the time given.
Gesture HoldAt(Vec2 point, float seconds)
{
    return Do(fmt::format("hold at ({}, {}) for {} s", point.x, point.y, seconds), [=](GameRules& rules) {
        rules.Hands().Press(playtest::Eyes::ToScreen(point));
        rules.Wait(seconds);
        rules.Hands().Lift();
    });
}

Sight StandsAtX(std::string node, float x)
{
    return Holds(fmt::format("{} at x {}", node, x),
                 [=](GameRules& rules) { return std::abs(rules.NodeOf(node)->Position().x - x) < 0.3f; });
}

TEST_F(GameRules, CountTheAnts)
{
    Play(
        {.Scene = "Ant", .Checkpoint = "t2_c8_a1_p2_Ant_count", .Node = "Story", .Seconds = 3, .AnyRow = "PlayerTap"},
        {
            {.Does = TapNothing(), .Unheard = "ANT_MOM_4", .TriedAgain = false},
            // The count follows the touches, not the places in the line.
            {.Does = Tap("Count/Ant3"), .Hears = "ANT_MOM_4", .TriedAgain = false},
            {.Does = TapAt({156, 0}), .Unheard = "ANT_MOM_5", .TriedAgain = false},
            // The fourth touch in a row that counts nothing is answered by a try-again, which the task, due on the
            // idle clock that wrong touches leave running, cuts short.
            {.Does = TapNothing(), .Seconds = 0.5f, .TriedAgain = false},
            {.Does = TapNothing(), .Seconds = 0.5f, .TriedAgain = false},
            {.Does = TapNothing(), .Hears = "ANT_MOM_3", .MayBeCut = "MOTHER_IA_", .Seconds = 0.5f, .TriedAgain = true},
            {.Does = Tap("Count/Ant0"), .Hears = "ANT_MOM_5", .Finger = false, .TriedAgain = false},
            {.Does = Idle(8), .Hears = "ANT_MOM_3", .Finger = false},
            {.Does = Idle(8), .Finger = "Count/Ant4"},
            {.Does = Tap("Count/Ant1"), .Hears = "ANT_MOM_6", .Finger = false},
            {.Does = Tap("Count/Ant2"), .Hears = "ANT_MOM_7"},
            {.Does = Tap("Count/Ant4"), .Ends = true, .Closing = {"ANT_MOM_8"}},
        });
}

TEST_F(GameRules, LeadTheAntThroughTheRooms)
{
    constexpr float Tunnel = 2.4f;
    Play(
        {.Scene = "Ant", .Checkpoint = "t2_c8_a1_p4_Ant_anthill", .Node = "Story", .Seconds = 2, .AnyRow = "PlayerTap"},
        {
            // A child who never touches is shown the ant.
            {.Does = Idle(10), .Finger = "Ant4"},
            // Out of the dead end is no room at all; back in, the task again.
            {.Does = HoldAt({124.5f, Tunnel}, 1), .Unheard = "ANT_MOM_15_2", .TriedAgain = true},
            {.Does = HoldAt({126.44f, Tunnel}, 1.5f), .Hears = "ANT_MOM_16", .TriedAgain = false},
            // Out again while the task is said: the try-again waits for no one.
            {.Does = HoldAt({124.5f, Tunnel}, 1), .TriedAgain = false},
            // Idle after a wrong room: the finger takes the ant back to where it set out.
            {.Does = Idle(10), .Sees = {StandsAtX("Ant4", 126.44f)}, .Finger = "Ant4"},
            // Through the passage into the sleeping room: the praise, cut short by the room's lines.
            {.Does = HoldAt({121, Tunnel}, 3),
             .Hears = {"ANT_MOM_15_2", "ANT_MOM_15_3"},
             .MayBeCut = "MOTHER_",
             .Sees = {At("Ant4", "Rooms/SleepRoom")},
             .Seconds = 6,
             .Praised = true,
             .TriedAgain = true},
            {.Does = Listen("ANT_MOM_15_3")},
            // Back to bed is no way to the food.
            {.Does = HoldAt({123.5f, Tunnel}, 1.5f), .Unheard = "ANT_MOM_15_4", .TriedAgain = true},
            {.Does = HoldAt({121, Tunnel}, 1.5f), .Unheard = "ANT_MOM_15_2", .TriedAgain = true},
            {.Does = HoldAt({115.5f, Tunnel}, 4),
             .Hears = {"ANT_MOM_15_4", "ANT_MOM_15_5", "ANT_MOM_15_6"},
             .MayBeCut = "MOTHER_",
             .Sees = {At("Ant4", "Rooms/EatRoom")},
             .Seconds = 6,
             .Praised = true,
             .TriedAgain = true},
            {.Does = Listen("ANT_MOM_15_6")},
            // The passage to the exit is no room either.
            {.Does = HoldAt({112.4f, Tunnel}, 2), .Ends = true, .TriedAgain = true},
        });
}

TEST_F(GameRules, CarryTheSticks)
{
    Play({.Scene = "Ant",
          .Checkpoint = "t2_c8_a1_p5_Ant_teamwork",
          .Node = "Story",
          .Seconds = 2,
          .AnyRow = "PlayerTap"},
         {
             {.Does = Idle(8.5f), .Hears = "ANT_MOM_22"},
             // Beside the sticks, an ant goes back to where it waited.
             {.Does = Drag("Crowd/Ant20", "Crowd/Ant22"), .Sees = {StandsAtX("Crowd/Ant20", 190.98f)}},
             {.Does = Drag("Crowd/Ant20", "Sticks/Branch1"),
              .Hears = "ANT_MOM_24",
              .Sees = {At("Crowd/Ant20", "Sticks/Stick1/Place1")}},
             // Placed, it stays: a drag from there takes nothing.
             {.Does = Drag("Crowd/Ant20", "Crowd/Ant22"), .Sees = {At("Crowd/Ant20", "Sticks/Stick1/Place1")}},
             {.Does = Drag("Crowd/Ant21", "Sticks/Branch1"),
              .Sees = {At("Crowd/Ant21", "Sticks/Stick1/Place2")},
              .Praised = true},
             // A full stick takes no more.
             {.Does = Drag("Crowd/Ant23", "Sticks/Branch1"), .Sees = {StandsAtX("Crowd/Ant23", 201.75f)}},
             // An ant held as the game pauses goes back, and can be taken again.
             {.Does = Do("hold an ant up as the game pauses",
                         [](GameRules& rules) {
                             rules.Hands().Press(playtest::Eyes::ToScreen(rules.AimAt("Crowd/Ant24")));
                             rules.Hands().SlideTo(playtest::Eyes::ToScreen({205, 1}), 0.5f);
                             PauseAndResume().Make(rules);
                             rules.Hands().Lift();
                         }),
              .Hears = "click",
              .Sees = {StandsAtX("Crowd/Ant24", 206.14f)}},
             {.Does = Drag("Crowd/Ant24", "Sticks/Branch2"),
              .Hears = "ANT_MOM_23",
              .Sees = {At("Crowd/Ant24", "Sticks/Stick2/Place1")}},
             {.Does = Drag("Crowd/Ant23", "Sticks/Branch2"), .Ends = true, .Seconds = 8, .Praised = true},
         });
}

} // namespace ant_rules_test
