#include "content/game_rules.h"

namespace hedgehog_rules_test {

using namespace tests;

TEST_F(GameRules, TakeTheApplesOffTheHedgehog)
{
    Play({.Scene = "Hedgehog",
          .Checkpoint = "t2_c6_a2_p2_hedgehog_apple",
          .Node = "Apples",
          .Seconds = 2,
          .AnyRow = "PlayerTap"},
         {
             {.Does = Listen("MOM_8_1"), .Hears = "MOM_8", .Rungs = {IdleRung(5), IdleRung(9)}},
             // A red apple does not go in the green basket: it goes back onto the hedgehog's back.
             {.Does = Drag("Back/Red1", "GreenBasket"),
              .Unheard = "RightAction",
              .Sees = {NotAt("Back/Red1", "GreenBasket", 1.5f)},
              .TriedAgain = true},
             {.Does = Tap("GreenBasket"), .Hears = "WrongAction", .Unheard = "RightAction"},
             {.Does = Drag("Back/Red1", "RedBasket"), .Hears = "RightAction"},
             {.Does = Drag("Back/Green1", "GreenBasket"), .Hears = "RightAction"},
             {.Does = Drag("Back/Red2", "RedBasket"), .Hears = "RightAction"},
             // The finger shows the way after 9 s without a move.
             {.Does = Idle(8), .Finger = "Back/Green2"},
             {.Does = Idle(8), .Hears = "MOM_8_1", .Rungs = {IdleRung(14)}},
             // The seventh wrong tap in a row gives the task again.
             {.Does = WrongTaps(6),
              .Hears = "WrongAction",
              .Unheard = "MOM_8_1",
              .Rungs = {WrongRung(5)},
              .Seconds = 0.5f,
              .TriedAgain = true},
             {.Does = WhenQuiet(TapNothing()), .Hears = "MOM_8_1", .Rungs = {WrongRung(7)}, .Seconds = 0.5f},
             {.Does = WrongTaps(9), .Hears = "MOM_8_1", .Rungs = {WrongRung(9)}, .TriedAgain = true},
             {.Does = Drag("Back/Green2", "GreenBasket"),
              .Ends = true,
              .Closing = {"HEDGEHOG_10"},
              .Hears = "RightAction",
              .Praised = true},
         });
}

TEST_F(GameRules, TellSoftFromHard)
{
    Play({.Scene = "Hedgehog",
          .Checkpoint = "t2_c6_a2_p4_hedgehog_objects",
          .Node = "SoftOrHard",
          .Seconds = 3,
          .AnyRow = "PlayerTap"},
         {
             {.Does = Listen("MOM_21")},
             // Left alone, the soft things swell, the finger taps one, and the question is asked again.
             {.Does = Idle(5.5f), .Rungs = {IdleRung(5)}},
             {.Does = Idle(4), .Finger = "Things/Teddy", .Rungs = {IdleRung(9)}},
             {.Does = Idle(5), .Hears = "MOM_21", .Rungs = {IdleRung(14)}},
             // A tap on nothing meets the mother's try-again or the wrong-action sound, as the game spaces them.
             {.Does = WrongTaps(5),
              .Hears = "WrongAction",
              .Rungs = {WrongRung(5)},
              .Seconds = 0.5f,
              .TriedAgain = true},
             // While both are held back, the seventh asks the question again.
             {.Does = WrongTaps(2), .Hears = "MOM_21", .Rungs = {WrongRung(7)}},
             FingerAtTheNinthWrongTap("Things/Teddy", "WrongAction", 1),
             // A hard thing is not soft: the things are dealt out again, and the question stays.
             {.Does = Tap("Things/Rock"), .Unheard = "RightAction"},
             {.Does = Tap("Things/Teddy"), .Hears = {"RightAction", "MOM_22"}},
             {.Does = Listen("MOM_22")},
             {.Does = Tap("Things/Yarn"), .Unheard = "RightAction", .TriedAgain = true},
             // After two try-agains the mother asks the question again.
             {.Does = TapNothing(), .Hears = "MOM_22", .Unheard = "RightAction"},
             {.Does = Tap("Things/Rock"), .Hears = {"RightAction", "KID_03"}},
             {.Does = Listen("KID_03")},
             {.Does = Tap("Things/Yarn"), .Hears = {"RightAction", "MOM_23"}},
             {.Does = Listen("MOM_23")},
             {.Does = Tap("Things/Brick"), .Hears = {"RightAction", "MOM_24"}},
             {.Does = Listen("MOM_24")},
             {.Does = Tap("Things/Feather"), .Hears = {"RightAction", "KID_04"}},
             {.Does = Listen("KID_04")},
             {.Does = Tap("Things/Wood"), .Hears = {"RightAction", "MOM_25"}},
             {.Does = Listen("MOM_25")},
             {.Does = Tap("Things/Socks"), .Hears = {"RightAction", "MOM_26"}},
             // The last soft thing is dragged to the side where it belongs.
             {.Does = Listen("MOM_26"), .Sees = {At("Things/Sponge", "DragStart")}},
             {.Does = Drag("Things/Sponge", "HardSide"),
              .Unheard = "RightAction",
              .Sees = {At("Things/Sponge", "DragStart")},
              .TriedAgain = true},
             {.Does = Drag("Things/Key", "SoftSide"), .Hears = "WrongAction", .Unheard = "RightAction"},
             // The game goes on until no thing is left lying about: each comes in turn, and is asked about again.
             {.Does = Drag("Things/Sponge", "SoftSide"), .Hears = {"RightAction", "MOM_26"}},
             {.Does = Listen("MOM_26"), .Sees = {At("Things/Chestnut", "DragStart")}},
             {.Does = Drag("Things/Chestnut", "SoftSide"), .Unheard = "RightAction", .TriedAgain = true},
             {.Does = Drag("Things/Chestnut", "HardSide"), .Hears = {"RightAction", "MOM_26"}},
             {.Does = Listen("MOM_26"), .Sees = {At("Things/Key", "DragStart")}},
             {.Does = Drag("Things/Key", "HardSide"), .Ends = true, .Hears = "RightAction", .Praised = true},
         });
}

TEST_F(GameRules, FeedTheLittleHedgehogs)
{
    Play({.Scene = "Hedgehog",
          .Checkpoint = "t2_c6_a2_p6_hedgehog_feed",
          .Node = "Feeding",
          .Seconds = 3,
          .AnyRow = "PlayerTap"},
         {
             {.Does = Listen("MOM_33")},
             // The food of a little one whose turn has not come goes back, wherever it is dropped.
             {.Does = Drag("Food/Pear", "Family/Four"), .Unheard = "RightAction", .TriedAgain = true},
             {.Does = Drag("Food/Apple", "Family/Two"), .Hears = "WrongAction", .Unheard = "RightAction"},
             {.Does = Tap("Family/One"), .Unheard = "RightAction", .TriedAgain = true},
             {.Does = Drag("Food/Apple", "Family/One"), .Hears = {"RightAction", "MOM_34"}},
             {.Does = Listen("MOM_34")},
             {.Does = Drag("Food/Mushroom", "Family/Two"), .Hears = {"RightAction", "MOM_35"}},
             {.Does = Listen("MOM_35")},
             {.Does = Idle(10), .Finger = "Food/Strawberry", .Rungs = {IdleRung(5), IdleRung(9)}},
             {.Does = Idle(8), .Hears = "MOM_35", .Rungs = {IdleRung(14)}},
             {.Does = Drag("Food/Strawberry", "Family/Three"), .Hears = {"RightAction", "MOM_36"}},
             {.Does = Listen("MOM_36")},
             {.Does = WrongTaps(5), .Hears = "MOM_36", .Rungs = {WrongRung(5)}, .TriedAgain = true},
             {.Does = WrongTaps(2), .Hears = "WrongAction", .Rungs = {WrongRung(7)}, .TriedAgain = true},
             {.Does = WrongTaps(2), .Hears = "WrongAction", .Rungs = {WrongRung(9)}, .TriedAgain = true},
             {.Does = Drag("Food/Pear", "Family/Four"), .Ends = true, .Hears = "RightAction", .Praised = true},
         });
}

} // namespace hedgehog_rules_test
