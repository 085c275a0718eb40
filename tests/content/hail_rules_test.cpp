#include "content/game_rules.h"

namespace hail_rules_test {

using namespace tests;

TEST_F(GameRules, CollectTheHail)
{
    Play({.Scene = "Hail",
          .Checkpoint = "t2_c17_a3_p2_Hail_melting",
          .Node = "Collect",
          .Task = "HAIL_MOM_15",
          .AnyRow = "PlayerTap"},
         {
             {.Does = Listen("HAIL_MOM_15"), .Shows = "0/5", .Hears = {"HAIL_KID_13", "HAIL_MOM_14"}},
             {.Does = TapNothing(), .Shows = "0/5", .TriedAgain = true},
             // A tap on Tumo is no hailstone.
             {.Does = TapAt({43.66f, 0}), .Shows = "0/5", .Hears = "WrongAction", .Unheard = "RightAction"},
             {.Does = Tap("Stones/One"), .Shows = "1/5", .Hears = {"RightAction", "ONE"}},
             // Where the hailstone lay, nothing is left to pick, though it still flies: the first wrong tap since it.
             {.Does = TapAt({29.4f, -2.6f}), .Shows = "1/5", .Unheard = "TWO", .TriedAgain = true},
             // Tumo shows his paws at 4 s, the hailstones pulse at 5 s, the finger shows the next at 7 s, and at 14 s
             // the task comes again.
             {.Does = Idle(4), .Finger = false, .Rungs = {IdleRung(4), IdleRung(5)}},
             {.Does = Idle(1.5), .Finger = "Stones/Two", .Rungs = {IdleRung(7)}},
             {.Does = Idle(7), .Rungs = {IdleRung(14)}, .TaskAgain = true},
             // The third try-again since the task is the task again. Taps that come close together then find the
             // try-again and the soft sound not yet due, so the seventh is the ladder's own task.
             {.Does = WrongTaps(3), .Seconds = 0.1f, .TriedAgain = true, .TaskAgain = true},
             {.Does = WrongTaps(2),
              .Hears = "WrongAction",
              .Rungs = {WrongRung(5)},
              .Seconds = 0.1f,
              .TriedAgain = true},
             {.Does = WhenQuiet(TapNothing()), .Rungs = {WrongRung(7)}, .TaskAgain = true},
             FingerAtTheNinthWrongTap("Stones/Two", "WrongAction", 1),
             {.Does = Tap("Stones/Two"), .Shows = "2/5", .Hears = {"RightAction", "TWO"}},
             {.Does = Tap("Stones/Three"), .Shows = "3/5", .Hears = {"RightAction", "THREE"}},
             {.Does = Tap("Stones/Four"), .Shows = "4/5", .Hears = {"RightAction", "FOUR"}},
             {.Does = Tap("Stones/Five"), .Ends = true, .Closing = {"FIVE"}, .Hears = "RightAction", .Praised = true},
         });
}

TEST_F(GameRules, SortTheHailBySize)
{
    Play(
        {.Scene = "Hail", .Checkpoint = "t2_c17_a3_p3_Hail_sizes", .Node = "Jars", .Seconds = 2, .AnyRow = "PlayerTap"},
        {
            {.Does = Listen("HAIL_MOM_22")},
            // A little one is not for the big jar, and a big one not for the little jar.
            {.Does = Drag("Stones/Little1", "Big/Inside"),
             .Unheard = "TAP_ON_HAIL",
             .Sees = {HeardTryAgain()},
             .TriedAgain = true},
            {.Does = Drag("Stones/Big1", "Little/Inside"), .Hears = "WrongAction", .Unheard = "TAP_ON_HAIL"},
            {.Does = Drag("Stones/Big1", "Big/Inside"), .Hears = {"TAP_ON_HAIL", "RightAction"}},
            // Seven seconds after the drop, the finger shows the next one the way.
            {.Does = Idle(4), .Finger = false, .Rungs = {IdleRung(5)}},
            {.Does = Idle(1.5), .Finger = "Stones/Big2", .Rungs = {IdleRung(7)}},
            {.Does = Idle(7), .Hears = "HAIL_MOM_22", .Rungs = {IdleRung(14)}},
            // The seventh wrong tap in a row gives the task, when no answer to it has the floor.
            {.Does = WrongTaps(6),
             .Hears = "WrongAction",
             .Unheard = "HAIL_MOM_22",
             .Rungs = {WrongRung(5)},
             .Seconds = 0.5f,
             .TriedAgain = true},
            {.Does = WhenQuiet(TapNothing()), .Hears = "HAIL_MOM_22", .Rungs = {WrongRung(7)}, .Seconds = 0.5f},
            {.Does = Drag("Stones/Big2", "Big/Inside"),
             .Hears = {"TAP_ON_HAIL", "HAIL_MOM_25", "RightAction"},
             .Praised = true},
            {.Does = Listen("HAIL_MOM_25")},
            {.Does = Drag("Stones/Little1", "Little/Inside"), .Hears = {"TAP_ON_HAIL", "RightAction"}},
            {.Does = WrongTaps(8),
             .Hears = {"HAIL_MOM_25", "WrongAction"},
             .Rungs = {WrongRung(5), WrongRung(7)},
             .TriedAgain = true},
            // The ninth is the last stone dropped in the wrong jar: while it goes back a touch does not find it, and
            // the finger does not show the way from where it is.
            {.Does = Drag("Stones/Little2", "Big/Inside"),
             .Unheard = "TAP_ON_HAIL",
             .Finger = false,
             .Rungs = {WrongRung(9)},
             .Seconds = 0.3f,
             .MayHear = {"WrongAction"}},
            {.Does = WaitUntilStill("Stones/Little2"), .MayHear = {"WrongAction"}},
            {.Does = Drag("Stones/Little2", "Little/Inside"),
             .Ends = true,
             .Closing = {"HAIL_MOM_28"},
             .Hears = {"RightAction", "TAP_ON_HAIL"}},
        });
}

TEST_F(GameRules, WhatIsLikeAHailstone)
{
    Play({.Scene = "Hail",
          .Checkpoint = "t2_c17_a3_p4_Hail_guess",
          .Node = "Alike",
          .Seconds = 3,
          .AnyRow = "PlayerTap"},
         {
             {.Does = Listen("HAIL_MOM_29")},
             // The hailstone itself lets the snow fall, and is neither right nor wrong.
             {.Does = Tap("Hailstone"),
              .Unheard = "RightAction",
              .Sees = {Holds("no try-again", [](GameRules& rules) { return !HeardTryAgain().Holds(rules); })}},
             {.Does = Tap("Things/Banana"),
              .Unheard = "RightAction",
              .Sees = {HeardTryAgain()},
              .Rungs = {IdleRung(5)},
              .TriedAgain = true},
             {.Does = Tap("Things/Stone"), .Hears = {"HAIL_MOM_30", "RightAction"}},
             {.Does = Idle(3), .Finger = false},
             {.Does = Idle(1.5), .Finger = "Things/Rice", .Rungs = {IdleRung(7)}},
             // What is found already is wrong now.
             {.Does = Tap("Things/Stone"), .Unheard = "HAIL_MOM_30", .Sees = {HeardTryAgain()}, .TriedAgain = true},
             {.Does = Idle(14.5f), .Hears = "HAIL_MOM_29", .Rungs = {IdleRung(14)}},
             {.Does = Tap("Things/Rice"), .Hears = {"HAIL_MOM_30", "RightAction"}},
             {.Does = Tap("Things/Orange"), .Hears = {"HAIL_MOM_31", "RightAction"}},
             {.Does = WrongTaps(5), .Hears = "HAIL_MOM_29", .Rungs = {WrongRung(5)}, .TriedAgain = true},
             {.Does = WrongTaps(2), .Hears = {"HAIL_MOM_29", "WrongAction"}, .Rungs = {WrongRung(7)}},
             {.Does = WrongTaps(2), .Hears = "WrongAction", .Rungs = {WrongRung(9)}, .TriedAgain = true},
             {.Does = Tap("Things/Egg"),
              .Ends = true,
              .Closing = {"HAIL_MOM_32", "HAIL_MOM_33"},
              .Hears = "RightAction"},
         });
}

} // namespace hail_rules_test
