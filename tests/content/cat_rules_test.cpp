#include "content/game_rules.h"

namespace cat_rules_test {

using namespace tests;

TEST_F(GameRules, ConeToy)
{
    Play(
        {.Scene = "Cat",
         .Checkpoint = "t1_c1_a1_p3_cat_cone_toy",
         .Node = "Tower",
         .Seconds = 3,
         .AnyRow = "PlayerTap"},
        {
            {.Does = Idle(1.5f), .Finger = "Red/Front"},
            // The tutorial gives no idle hints, and answers only the red ring.
            {.Does = Idle(8), .Unheard = "CAT_TUMO_3"},
            {.Does = Tap("Blue"), .Unheard = "WrongAction", .Sees = {NotAt("Blue", "Places/Place1")}},
            {.Does = TapNothing(), .Unheard = "WrongAction"},
            {.Does = Tap("Red"), .Hears = "RightAction", .Sees = {At("Red", "Places/Place1")}},
            {.Does = Tap("Blue"),
             .Hears = "WrongAction",
             .Sees = {NotAt("Blue", "Places/Place2")},
             .Rungs = {AnswersRung(1)},
             .Seconds = 5},
            // The fourth wrong ring brings the mother's try-again in place of the sound.
            {.Does = Tap("Green"), .Hears = "WrongAction", .Seconds = 5},
            {.Does = Tap("Top"), .Hears = "WrongAction", .Seconds = 5},
            {.Does = Tap("Blue"),
             .Unheard = "WrongAction",
             .Sees = {HeardTryAgain()},
             .Rungs = {AnswersRung(4)},
             .Seconds = 5,
             .TriedAgain = true},
            {.Does = Idle(5), .Rungs = {IdleRung(5)}},
            {.Does = TapNothing(), .Unheard = "WrongAction", .Finger = false, .Rungs = {WrongRung(5)}, .Seconds = 5.5f},
            {.Does = Idle(4), .Hears = "CAT_TUMO_3", .Finger = "Yellow/Front", .Rungs = {IdleRung(7), IdleRung(9)}},
            {.Does = Tap("Yellow"), .Hears = "RightAction", .Sees = {At("Yellow", "Places/Place2")}},
            {.Does = Tap("Green"), .Hears = "RightAction", .Sees = {At("Green", "Places/Place3")}},
            {.Does = Tap("Blue"), .Hears = "RightAction", .Sees = {At("Blue", "Places/Place4")}},
            {.Does = WrongTaps(7), .Hears = "CAT_TUMO_3", .Rungs = {WrongRung(7)}},
            {.Does = WrongTaps(2), .Rungs = {WrongRung(9)}},
            {.Does = Tap("Top"),
             .Ends = true,
             .Hears = "RightAction",
             .Sees = {At("Top", "Places/Place5")},
             .Praised = true},
        });
}

TEST_F(GameRules, Rain)
{
    const engine::Vec2 left{52.8f, -25}, middle{60, -25}, right{67.2f, -25};
    Play({.Scene = "Cat",
          .Checkpoint = "cat_clouds_game",
          .Node = "Rain",
          .Seconds = 4,
          .Task = "CAT_RIDER_MOM_4",
          .AnyRow = "PlayerTap"},
         {
             // While the cloud comes, taps where the cat already is are wrong moves: the task at the fifth, which the
             // next tap stops, and the finger on a dry place, away from the cloud, at the seventh.
             {.Does = WrongTaps(7, TapAt(middle)),
              .Shows = "0/4",
              .Hears = {"WrongAction", "CAT_RIDER_MOM_4"},
              .MayBeCut = "CAT_RIDER_MOM_4",
              .Finger = "Ground",
              .Rungs = {WrongRung(5), WrongRung(7)},
              .Seconds = 0.5f},
             // The cloud catches up with the cat, who is wet, and the idle time brings the task again.
             {.Does = TapAt(left),
              .Shows = "1/4",
              .Hears = "RightAction",
              .Rungs = {IdleRung(7)},
              .Seconds = 12,
              .TriedAgain = true,
              .TaskAgain = true},
             // The cloud has caught up with the cat, who stays where she is.
             {.Does = TapAt(left), .Shows = "1/4"},
             {.Does = TapAt(right),
              .Shows = "2/4",
              .Hears = "RightAction",
              .Sees = {Holds(
                  "the cat on the right",
                  [&](GameRules& rules) { return std::abs(rules.NodeOf("Pet/Cat")->Position().x - right.x) < 0.1f; })}},
             {.Does = Idle(3)},
             // Past the cloud: the cat only gets as far as the middle, and wet.
             {.Does = TapAt(left), .Shows = "2/4", .Hears = "WrongAction", .TriedAgain = true},
             {.Does = TapAt(right), .Shows = "3/4", .Hears = "RightAction", .Seconds = 6},
             // The cloud comes over her again, who is wet; idle, the task, and the finger on a dry place.
             {.Does = Idle(9),
              .Finger = "Ground",
              .Rungs = {IdleRung(7), IdleRung(9)},
              .TriedAgain = true,
              .TaskAgain = true},
             {.Does = TapAt(middle), .Ends = true, .Closing = {"CAT_RIDER_CAT_5"}, .Hears = "RightAction"},
         });
}

TEST_F(GameRules, Cleaning)
{
    Play({.Scene = "Cat", .Checkpoint = "t1_c1_a1_p4_cat_clean_room", .Node = "Playroom", .AnyRow = "PlayerTap"},
         {
             {.Does = TapNothing(), .TriedAgain = true},
             {.Does = Tap("Tumo"), .Hears = "WrongAction"},
             {.Does = Tap("Toys/Teddy"), .Hears = "RightAction", .Sees = {At("Toys/Teddy", "Places/Place1")}},
             {.Does = Tap("Toys/Teddy"), .Unheard = "RightAction", .TriedAgain = true},
             {.Does = Tap("Toys/Train"), .Hears = "RightAction", .Sees = {At("Toys/Train", "Places/Place2")}},
             {.Does = Idle(5), .Rungs = {IdleRung(4), IdleRung(5)}},
             {.Does = TapNothing(), .Finger = false, .Seconds = 5.5f, .TriedAgain = true},
             {.Does = Idle(4), .Hears = "CAT_TUMO_6", .Finger = "Toys/Drum", .Rungs = {IdleRung(7), IdleRung(9)}},
             {.Does = Tap("Toys/Car"), .Hears = "RightAction", .Sees = {At("Toys/Car", "Places/Place3")}},
             {.Does = Tap("Toys/Drum"), .Hears = "RightAction"},
             {.Does = WrongTaps(5), .Hears = "WrongAction", .Rungs = {WrongRung(5)}, .TriedAgain = true},
             {.Does = WrongTaps(2), .Hears = "CAT_TUMO_6", .Rungs = {WrongRung(7)}},
             {.Does = WrongTaps(2), .Hears = "WrongAction", .Rungs = {WrongRung(9)}, .TriedAgain = true},
             {.Does = Tap("Toys/Ball"),
              .Ends = true,
              .Hears = "RightAction",
              .Sees = {At("Toys/Ball", "Places/Place5")},
              .Praised = true},
         });
}

TEST_F(GameRules, FindTheCat)
{
    // Each move is given the seven seconds after which Tumo says the task again.
    Play({.Scene = "Cat",
          .Checkpoint = "t1_c1_a1_p5_cat_find_cat",
          .Node = "LivingRoom",
          .Seconds = 7,
          .AnyRow = "PlayerTap"},
         {
             // Tumo says the task again when the child waits.
             {.Does = Idle(7.5f), .Hears = "CAT_TUMO_8", .Rungs = {IdleRung(4), IdleRung(5), IdleRung(7)}},
             // The seventh wrong tap in a row gives the task again.
             {.Does = WrongTaps(6),
              .Hears = "WrongAction",
              .Unheard = "CAT_TUMO_8",
              .Rungs = {IdleRung(9), WrongRung(5)},
              .Seconds = 0.5f,
              .TriedAgain = true},
             {.Does = WhenQuiet(TapNothing()), .Hears = "CAT_TUMO_8", .Rungs = {WrongRung(7)}, .Seconds = 0.5f},
             {.Does = TapNothing(), .Hears = "CAT_TUMO_8"},
             // The ninth shows a place where she may hide.
             {.Does = TapNothing(), .Finger = "Basket", .Rungs = {WrongRung(9)}, .Seconds = 0.5f, .TriedAgain = true},
             // The cat hides behind the box: a look there has her peek out, and the box stays shut.
             {.Does = Tap("Box"),
              .Hears = {"RightAction", "MOM_1"},
              .Sees = {Plays("Cat", "Peek"), Plays("Box", "Wobble")},
              .Seconds = 0.5f},
             {.Does = Listen("MOM_1")},
             {.Does = Tap("Box"), .Hears = "MOM_1", .Unheard = "RightAction"},
             {.Does = Tap("Basket"),
              .Hears = {"RightAction", "MOM_2"},
              .Sees = {Plays("Basket", "Open")},
              .Seconds = 0.5f},
             {.Does = Listen("MOM_2")},
             {.Does = Tap("Tumo"), .Hears = "CAT_TUMO_8", .TriedAgain = true},
             {.Does = Tap("Blanket"), .Ends = true, .Closing = {"MOM_3"}, .Hears = "RightAction"},
         });
}

TEST_F(GameRules, Rope)
{
    Play(
        {.Scene = "Cat", .Checkpoint = "t1_c1_a1_p7_cat_rope", .Node = "RopeRoom", .Seconds = 3, .AnyRow = "PlayerTap"},
        {
            {.Does = TapNothing(), .Shows = "0/5", .TriedAgain = true},
            {.Does = Tap("Rope"), .Shows = "1/5", .Hears = "RightAction"},
            {.Does = Tap("Bed"), .Shows = "1/5", .TriedAgain = true},
            {.Does = Tap("Rope"), .Shows = "2/5", .Hears = "RightAction"},
            {.Does = Tap("Rope"), .Shows = "3/5", .Hears = "RightAction"},
            {.Does = Idle(5)},
            {.Does = TapNothing(), .Finger = false, .Seconds = 5.5f, .TriedAgain = true},
            {.Does = Idle(4), .Hears = "CAT_MOM_36", .Finger = "Rope", .Rungs = {IdleRung(7), IdleRung(9)}},
            {.Does = Tap("Rope"), .Shows = "4/5", .Hears = "RightAction"},
            // The task, come with the idle while, is cut short by the taps.
            {.Does = WrongTaps(5),
             .Shows = "4/5",
             .Hears = "CAT_MOM_36",
             .MayBeCut = "CAT_MOM_36",
             .Rungs = {WrongRung(5)}},
            {.Does = WrongTaps(2), .Shows = "4/5", .Hears = "WrongAction", .Rungs = {WrongRung(7)}, .TriedAgain = true},
            {.Does = Tap("Rope"), .Ends = true, .Hears = "RightAction", .Praised = true},
        });
}

TEST_F(GameRules, Puzzle)
{
    Play(
        {.Scene = "Cat", .Checkpoint = "t1_c1_a1_p9_cat_puzzle", .Node = "Puzzle", .Seconds = 5, .AnyRow = "PlayerTap"},
        {
            {.Does = TapNothing(), .Rungs = {IdleRung(5)}, .TriedAgain = true},
            {.Does = Idle(9), .Hears = "MOM_13", .Rungs = {IdleRung(7), IdleRung(9)}},
            {.Does = Tap("Pieces/Paws"),
             .Hears = {"MOM_16", "RightAction"},
             .Sees = {At("Pieces/Paws", "Frame/Paws")},
             .Praised = true},
            {.Does = Tap("Frame/Ears"), .Sees = {NotAt("Pieces/Ears", "Frame/Ears")}, .TriedAgain = true},
            {.Does = Tap("Pieces/Ears"), .Hears = {"MOM_14", "RightAction"}},
            {.Does = Tap("Pieces/Tail"), .Hears = {"MOM_15", "RightAction"}, .Praised = true},
            {.Does = WrongTaps(5), .Hears = {"MOM_13", "WrongAction"}, .Rungs = {WrongRung(5)}, .TriedAgain = true},
            {.Does = WrongTaps(3), .Hears = "WrongAction", .Rungs = {WrongRung(8)}, .TriedAgain = true},
            {.Does = Tap("Pieces/Fur"),
             .Ends = true,
             .Closing = {"MOM_17"},
             .Hears = "RightAction",
             .Sees = {At("Pieces/Fur", "Frame/Fur")}},
        });
}

TEST_F(GameRules, Butterflies)
{
    const Clips caught = {"RightAction", "CAT_01"};
    Play({.Scene = "Cat",
          .Checkpoint = "t1_c1_a1_p10_cat_butterfiles",
          .Node = "Garden",
          .Seconds = 4,
          .Task = "MOM_35",
          .AnyRow = "PlayerTap"},
         {
             {.Does = TapNothing(), .Shows = "0/3", .TriedAgain = true},
             {.Does = Tap("Butterflies/Butterfly1"), .Shows = "1/3", .Hears = caught},
             // The butterflies pulse, the task again, and the finger on one of them, whichever: the idle time runs
             // from the end of the cat's line.
             {.Does = Idle(8),
              .Finger = "Butterflies/*",
              .Rungs = {IdleRung(5), IdleRung(7), IdleRung(9)},
              .TaskAgain = true},
             {.Does = TapNothing(), .Shows = "1/3", .Finger = false, .TriedAgain = true},
             {.Does = WrongTaps(4), .Hears = "WrongAction", .Rungs = {WrongRung(5)}, .TriedAgain = true},
             {.Does = WrongTaps(2), .Rungs = {WrongRung(7)}, .TriedAgain = true, .TaskAgain = true},
             FingerAtTheNinthWrongTap("Butterflies/*", "WrongAction", 0.5f),
             {.Does = WrongTaps(1), .Hears = "MOM_34", .Rungs = {WrongRung(10)}},
             {.Does = Tap("Butterflies/Butterfly2"), .Shows = "2/3", .Hears = caught, .Praised = false},
             {.Does = Tap("Butterflies/Butterfly3"), .Ends = true, .Hears = caught, .Praised = true},
         });
}

} // namespace cat_rules_test
