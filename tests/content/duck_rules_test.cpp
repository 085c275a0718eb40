#include "content/game_rules.h"

namespace duck_rules_test {

using namespace tests;

TEST_F(GameRules, Fishing)
{
    Play({.Scene = "Duck",
          .Checkpoint = "t1_c4_a3_p3_duck_fishing",
          .Node = "Fishing",
          .Seconds = 3,
          .Task = "MOTHER_09",
          .AnyRow = "PlayerTap"},
         {
             {.Does = Idle(2), .Shows = "0/4"},
             // The duck flinches, the water only slows the fish: neither is a catch.
             {.Does = Tap("Duck"), .Shows = "0/4", .Unheard = "RightAction"},
             {.Does = Tap("Water"), .Shows = "0/4", .Unheard = "RightAction", .TriedAgain = true},
             // The wrong taps on the water are answered by turns with a try-again and the soft sound; the fourth
             // before a catch is a rung of the answers.
             {.Does = Tap("Water"), .Shows = "0/4", .Hears = "WrongAction", .Unheard = "RightAction"},
             {.Does = Tap("Water"), .Shows = "0/4", .TriedAgain = true},
             {.Does = Tap("Water"), .Shows = "0/4", .Hears = "WrongAction", .Rungs = {AnswersRung(4)}},
             {.Does = Tap("Fish"), .Shows = "1/4", .Hears = {"RightAction", "DUCK_10"}, .Seconds = 6, .Praised = true},
             // The finger keeps to the fish as it swims.
             {.Does = Idle(10), .Finger = "Fish", .Rungs = {IdleRung(5), IdleRung(7), IdleRung(9)}, .TaskAgain = true},
             {.Does = Idle(5.5f), .Rungs = {IdleRung(13)}}, // a child who waits on: the hints begin again
             {.Does = Tap("Fish"),
              .Shows = "2/4",
              .Hears = "RightAction",
              .Unheard = "DUCK_10",
              .Finger = false,
              .Seconds = 6,
              .Praised = true},
             {.Does = TapNothing(), .Shows = "2/4"},
             {.Does = Tap("Fish"), .Shows = "3/4", .Hears = {"RightAction", "DUCK_10"}, .Seconds = 6, .Praised = true},
             {.Does = Tap("Fish"), .Ends = true, .Hears = {"RightAction", "Lawn"}, .Seconds = 6, .Praised = true},
         });
}

TEST_F(GameRules, FeedTheDucklings)
{
    Play(
        {.Scene = "Duck",
         .Checkpoint = "t1_c4_a3_p5_duck_feed",
         .Node = "Feeding",
         .Seconds = 3,
         .AnyRow = "PlayerTap"},
        {
            {.Does = Listen("MOTHER_20")},
            // The littlest is fed first, then the middle one, then the biggest.
            {.Does = Tap("Ducklings/Big"),
             .Unheard = "DUCK_21",
             .Sees = {HeardTryAgain(), NotAt("Ducklings/Big", "EatPoint", 1)},
             .TriedAgain = true},
            // A wrong duckling weighs as two wrong taps: at the fourth the request is heard again.
            {.Does = Tap("Duck"), .Hears = {"MOTHER_20", "WrongAction"}, .Unheard = "DUCK_21", .Rungs = {WrongRung(4)}},
            {.Does = TapNothing(), .Unheard = "DUCK_21", .TriedAgain = true},
            {.Does = Tap("Ducklings/Little"),
             .Hears = {"DUCK_21", "MOTHER_25"},
             .Rungs = {IdleRung(5)},
             .Seconds = 10,
             .Praised = true},
            {.Does = Listen("MOTHER_25")},
            {.Does = Tap("Ducklings/Little"), .Unheard = "DUCK_23", .TriedAgain = true},
            {.Does = Idle(10),
             .Hears = "MOTHER_25",
             .Finger = "Ducklings/Middle",
             .Rungs = {IdleRung(7), IdleRung(9), IdleRung(13)}},
            {.Does = Tap("Ducklings/Middle"), .Hears = {"DUCK_23", "MOTHER_26"}, .Seconds = 10, .Praised = true},
            {.Does = Listen("MOTHER_26")},
            {.Does = WrongTaps(7), .Hears = "MOTHER_26", .Rungs = {WrongRung(7)}, .TriedAgain = true},
            {.Does = Tap("Ducklings/Big"),
             .Ends = true,
             .Closing = {"DUCK_22", "DUCK_27"},
             .Seconds = 10,
             .Praised = true},
        });
}

} // namespace duck_rules_test
