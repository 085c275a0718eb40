#include "content/game_rules.h"

namespace mouse_rules_test {

using namespace tests;

TEST_F(GameRules, FindTheMouse)
{
    const auto lifted = [](std::string thing) {
        return Holds(thing + " lifted", [thing](GameRules& rules) { return !rules.NodeOf(thing)->IsActive(); });
    };
    Play(
        {.Scene = "Mouse", .Checkpoint = "t1_c1_a3_p3_mouse_find", .Node = "FindMouse", .AnyRow = "PlayerTap"},
        {
            // The cat asks for the bucket first. A wrong thing brings the soft sound, and every fourth one a try-again.
            {.Does = Tap("Firewood"),
             .Hears = "WrongAction",
             .Sees = {Holds("the firewood still there",
                            [](GameRules& rules) { return rules.NodeOf("Firewood")->IsActive(); })},
             .Rungs = {AnswersRung(1)},
             .TriedAgain = false},
            {.Does = TapNothing(), .Unheard = "RightAction"},
            {.Does = Tap("Gloves"), .Hears = "WrongAction", .TriedAgain = false},
            {.Does = Tap("Grass"), .Hears = "WrongAction", .TriedAgain = false},
            {.Does = Tap("Firewood"),
             .Unheard = "WrongAction",
             .Rungs = {AnswersRung(4)},
             .Seconds = 4,
             .TriedAgain = true},
            {.Does = Tap("Bucket"), .Hears = {"RightAction", "CAT_06"}, .Sees = {lifted("Bucket")}},
            // A right tap starts the idle hints again: the finger taps the gloves once, 15 s after the bucket.
            {.Does = Idle(12), .Hears = "CAT_07", .Finger = false, .Rungs = {IdleRung(4), IdleRung(9)}},
            {.Does = Idle(2), .Finger = "Gloves", .Rungs = {IdleRung(15)}},
            // The count goes on over the steps.
            {.Does = Tap("Grass"), .Hears = "WrongAction", .TriedAgain = false},
            {.Does = Tap("Gloves"), .Hears = {"RightAction", "CAT_08"}, .Sees = {lifted("Gloves")}},
            {.Does = Tap("Grass"), .Hears = {"RightAction", "CAT_10"}},
            {.Does = Idle(15), .Hears = "CAT_11"},
            // The ladder begins again 4 s after the finger.
            {.Does = Idle(4.5f), .Rungs = {IdleRung(19)}},
            {.Does = WrongTaps(4), .Rungs = {WrongRung(4)}},
            {.Does = WrongTaps(5), .Rungs = {WrongRung(9)}},
            {.Does = WrongTaps(6), .Rungs = {WrongRung(15)}},
            {.Does = Tap("Firewood"), .Ends = true, .Hears = "RightAction"},
        });
}

TEST_F(GameRules, CatchTheMouse)
{
    Play({.Scene = "Mouse", .Checkpoint = "t1_c1_a3_p4_mouse_catch", .Node = "CatchMouse", .AnyRow = "PlayerTap"},
         {
             {.Does = TapNothing(), .Shows = "0/5", .Hears = "WrongAction"},
             {.Does = Tap("Cast/Mouse"), .Shows = "1/5", .Hears = {"MOUSE_01", "RightAction"}},
             {.Does = TapNothing(), .Shows = "1/5", .Hears = "WrongAction"},
             {.Does = Tap("Cast/Mouse"), .Shows = "2/5", .Hears = {"MOUSE_01", "RightAction"}},
             {.Does = Tap("Cast/Mouse"), .Shows = "3/5", .Hears = {"MOUSE_01", "RightAction"}},
             {.Does = Tap("Cast/Mouse"), .Shows = "4/5", .Hears = {"MOUSE_01", "RightAction"}},
             {.Does = Idle(15), .Hears = "CAT_13", .Rungs = {IdleRung(7), IdleRung(13)}},
             {.Does = WrongTaps(5), .Hears = "WrongAction", .Rungs = {WrongRung(5)}},
             {.Does = Idle(20.5f), .Hears = "CAT_13", .Rungs = {IdleRung(20)}},
             {.Does = Tap("Cast/Mouse"), .Ends = true, .Hears = {"MOUSE_01", "RightAction"}},
         });
}

TEST_F(GameRules, Food)
{
    // Each eats what it likes, and then the next one says what it likes.
    const Clips eats{"RightAction", "Eat"};
    Play({.Scene = "Mouse", .Checkpoint = "t1_c1_a3_p5_mouse_food", .Node = "Food", .AnyRow = "PlayerTap"},
         {
             {.Does = Listen("DOG_15")},
             {.Does = Tap("Fish"), .Hears = "WrongAction"},
             {.Does = TapNothing(), .Unheard = "WrongAction"},
             {.Does = Tap("Bones"), .Hears = eats},
             {.Does = Listen("DOG_16"), .Hears = "CAT_17"},
             {.Does = Tap("Bones"), .Hears = "WrongAction"},
             {.Does = Tap("Fish"), .Hears = eats},
             {.Does = Listen("CAT_18"), .Hears = "KID_17"},
             {.Does = Tap("Cookies"), .Hears = eats},
             {.Does = Listen("KID_18"), .Hears = "MOUSE_17"},
             // The request again and the finger; the ladder begins again 4 s after it.
             {.Does = Idle(15), .Hears = "MOUSE_17", .Rungs = {IdleRung(10), IdleRung(15), IdleRung(19)}},
             // The mouse's own wish is asked again at the fourth wrong food, after a try-again phrase of any length,
             // the corn blinks at the ninth, and the finger shows it at the fifteenth.
             {.Does = Repeat(4, Tap("Bones")),
              .Hears = {"WrongAction", "MOUSE_17"},
              .Rungs = {WrongRung(4)},
              .Seconds = 4,
              .TriedAgain = true},
             {.Does = Repeat(5, Tap("Fish")), .Hears = "WrongAction", .Rungs = {WrongRung(9)}, .TriedAgain = false},
             {.Does = Repeat(6, Tap("Cookies")),
              .Hears = "WrongAction",
              .Finger = "Corn/Helping",
              .Rungs = {WrongRung(15)},
              .Seconds = 0.5f},
             {.Does = Tap("Corn"), .Ends = true, .Closing = {"MOUSE_18"}, .Hears = eats},
         });
}

TEST_F(GameRules, ClearTheHole)
{
    Play({.Scene = "Mouse", .Checkpoint = "t1_c1_a3_p6_mouse_grass", .Node = "ClearHole", .AnyRow = "PlayerTap"},
         {
             // The second wrong touch brings a try-again, and the right one the praise.
             {.Does = TapNothing(), .Unheard = "RightAction", .Praised = false, .TriedAgain = false},
             {.Does = TapNothing(),
              .Unheard = "RightAction",
              .Rungs = {WrongRung(2)},
              .Praised = false,
              .TriedAgain = true},
             {.Does = Idle(15), .Hears = "MOUSE_22", .Rungs = {IdleRung(4), IdleRung(10)}},
             {.Does = WrongTaps(5), .Hears = "MOUSE_22", .Rungs = {WrongRung(5)}},
             {.Does = WrongTaps(5), .Rungs = {WrongRung(10)}},
             {.Does = Idle(25.5f), .Hears = "MOUSE_22", .Rungs = {IdleRung(25)}},
             {.Does = Idle(10), .Rungs = {IdleRung(35)}},
             // The ladder begins again 4 s after the finger, which goes.
             {.Does = Idle(4), .Finger = false, .Rungs = {IdleRung(39)}},
             {.Does = Tap("Grass"), .Ends = true, .Hears = "RightAction", .Praised = true, .TriedAgain = false},
         });
}

TEST_F(GameRules, KidsAndParents)
{
    Play({.Scene = "Mouse", .Checkpoint = "t1_c1_a3_p7_mouse_babies", .Node = "Babies", .AnyRow = "PlayerTap"},
         {
             {.Does = Listen("DOG_26")},
             {.Does = Tap("Kitten"), .Hears = {"WrongAction", "DOG_28"}, .TriedAgain = true},
             {.Does = Listen()},
             {.Does = Tap("Puppy"), .Hears = {"RightAction", "CAT_26", "DOG_27"}},
             {.Does = Listen("CAT_26")},
             // The sad clue follows the try-again phrase, whichever it is.
             {.Does = Tap("Mousekin"), .Hears = {"WrongAction", "CAT_28"}, .Seconds = 4, .TriedAgain = true},
             {.Does = Listen()},
             {.Does = Tap("Kitten"), .Hears = {"RightAction", "CAT_27", "MOUSE_26"}},
             {.Does = Listen("MOUSE_26")},
             {.Does = Tap("Mousekin"), .Ends = true, .Closing = {"MOUSE_27"}, .Hears = {"RightAction", "FINAL_29"}},
         });
}

} // namespace mouse_rules_test
