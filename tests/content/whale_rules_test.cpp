/*
 * Plays the whale scene's games from their checkpoints as a child would, with right answers, wrong
 * taps and waiting, and checks what is heard, seen and pointed at. Each test hands Play a starting
 * point and a list of rows, and each row pairs a gesture with what must follow it. The rows of a
 * test share one running game, so wrong taps, idle time and finished steps carry from one row to
 * the next. Moving, adding or dropping a row can therefore change what later rows should expect.
 * The tests do not lean on one another, as each names its own checkpoint.
 */
#include "content/game_rules.h"

namespace whale_rules_test {

using namespace tests;

// Four questions are answered in turn: Whale, Fish, Turtle and SeaHorse. The fish is the wrong
// answer to the first and the right one to the second, so the same tap changes meaning once MOM_13
// has been heard. The ninth wrong tap is reached like this: open water and the fish make two in
// the first question, the fish tapped during the answer adds none, and seven taps on nothing in
// the second question make 2 + 7 = 9. The idle hints add up over rows too: 4 s and then 6 s reach
// the hint at 10 s, with the finger on the whale.
TEST_F(GameRules, WhichIsBigAndWhichIsLittle)
{
    Play({.Scene = "Whale",
          .Checkpoint = "t4_\u044114_a3_p2_whale_sizes",
          .Node = "Sizes",
          .Seconds = 1.5f,
          .Task = "MOM_11",
          .AnyRow = "PlayerTap"},
         {
             {.Does = Listen("MOM_11")},
             // Open water is a wrong tap; so is the animal not asked for, and then both show themselves again.
             {.Does = TapNothing(), .Unheard = "RightAction", .TriedAgain = true},
             {.Does = Tap("Fish"),
              .Hears = "WrongAction",
              .Unheard = "RightAction",
              .Sees = {Plays("Whale", "Wave"), Plays("Fish", "Happy")},
              .Seconds = 0.5f},
             {.Does = Idle(4), .Sees = {Plays("Whale", "Wave")}, .Finger = false, .Rungs = {IdleRung(4)}},
             {.Does = Idle(6), .Finger = "Whale", .Rungs = {IdleRung(6), IdleRung(10)}},
             {.Does = Tap("Whale"),
              .Hears = {"RightAction", "MOM_12"},
              .Sees = {Plays("Whale", "Tap")},
              .Finger = false,
              .Seconds = 0.5f,
              .Praised = false},
             // While the answer is said and the view changes, taps count for nothing.
             {.Does = Tap("Fish"), .Unheard = "WrongAction", .Seconds = 0.5f, .TriedAgain = false},
             {.Does = Listen("MOM_13")},
             // The wrong taps are counted on from the question before: the ninth shows the way.
             {.Does = TapNothing(), .Seconds = 0.5f, .TriedAgain = true},
             {.Does = TapNothing(), .Seconds = 0.5f},
             {.Does = TapNothing(), .Rungs = {WrongRung(5)}, .Seconds = 0.5f},
             {.Does = TapNothing(), .Seconds = 0.5f},
             {.Does = TapNothing(), .Hears = "WrongAction", .Rungs = {WrongRung(7)}, .Seconds = 0.5f},
             {.Does = TapNothing(), .Finger = false, .Seconds = 0.5f},
             {.Does = TapNothing(), .Finger = "Fish", .Rungs = {WrongRung(9)}},
             {.Does = Tap("Fish"), .Hears = {"RightAction", "MOM_14"}, .Praised = false},
             {.Does = Listen("MOM_15")},
             {.Does = Tap("Crab"),
              .Unheard = "RightAction",
              .Sees = {Plays("Turtle", "Happy")},
              .Seconds = 0.5f,
              .TriedAgain = true},
             {.Does = Tap("Turtle"), .Hears = {"RightAction", "MOM_16"}, .Praised = false},
             {.Does = Listen("MOM_17")},
             {.Does = Idle(14.5f), .Hears = "MOM_17", .Rungs = {IdleRung(14)}},
             {.Does = Idle(15), .Hears = "MOM_17", .Rungs = {IdleRung(15)}},
             {.Does = Tap("SeaHorse"), .Ends = true, .Closing = {"MOM_18"}, .Hears = "RightAction", .Praised = true},
         });
}

// The spoken number follows the order of the taps and not the snail: A, C, E, B and D are tapped,
// and say ONE to FIVE. The second tap on A must not say TWO, so the count stays at one until C is
// tapped. After 4 + 3 = 7 idle seconds the finger points at E, yet tapping C instead is still
// right, as any hidden snail will do. Later, six wrong taps pass without the task being said, and
// the one after them makes seven and brings MOM_25 back. Praise is expected only with the fifth
// snail.
TEST_F(GameRules, CountTheSnails)
{
    Play({.Scene = "Whale",
          .Checkpoint = "t4_\u044114_a3_p4_whale_count",
          .Node = "Snails",
          .Seconds = 1.5f,
          .Task = "MOM_25",
          .AnyRow = "PlayerTap"},
         {
             {.Does = Listen("MOM_25")},
             {.Does = TapNothing(), .Unheard = "RightAction", .TriedAgain = true},
             // A snail answers on its shell as drawn, though its neighbour sits close by.
             {.Does = TapPicture("Tail/Flukes/A"), .Hears = {"ONE", "RightAction"}, .Praised = false},
             // A snail that is out already only says hello: no count, and a wrong tap.
             {.Does = TapPicture("Tail/Flukes/A"),
              .Hears = "WrongAction",
              .Unheard = "TWO",
              .Sees = {Plays("Tail/Flukes/A", "Tap")},
              .Seconds = 0.3f},
             {.Does = Idle(4), .Sees = {Plays("Tail/Flukes/A", "Sit_Eyes")}, .Finger = false, .Rungs = {IdleRung(4)}},
             {.Does = Idle(3), .Finger = "Tail/Stock/E", .Rungs = {IdleRung(7)}},
             {.Does = Tap("Tail/Flukes/C"), .Hears = {"TWO", "RightAction"}, .Finger = false},
             {.Does = Tap("Tail/Stock/E"), .Hears = {"THREE", "RightAction"}},
             {.Does = Tap("Tail/Flukes/B"), .Hears = {"FOUR", "RightAction"}, .Praised = false},
             {.Does = Idle(14.5f), .Rungs = {IdleRung(14), IdleRung(15)}, .TaskAgain = true},
             {.Does = WrongTaps(6),
              .Hears = "WrongAction",
              .Unheard = "MOM_25",
              .Rungs = {WrongRung(5)},
              .TriedAgain = true},
             {.Does = WhenQuiet(TapNothing()), .Hears = "MOM_25", .Rungs = {WrongRung(7)}},
             {.Does = Idle(15), .Hears = "MOM_25"},
             {.Does = WrongTaps(9), .Rungs = {WrongRung(9)}, .TriedAgain = true, .TaskAgain = true},
             {.Does = Tap("Tail/Flukes/D"), .Ends = true, .Closing = {"FIVE"}, .Hears = "RightAction", .Praised = true},
         });
}

// The game has two parts: the three lines are traced first, and then the water is tapped. Praise
// comes at the end of each part, so the column and the left line expect none. Of the eight stray
// touches at the start, the seventh brings the task again and the eighth brings the finger to the
// column. The water needs five taps, counted from the end of MOM_32; the tap made before that is
// not one of them.
TEST_F(GameRules, DrawTheFountainAndSplash)
{
    Play({.Scene = "Whale",
          .Checkpoint = "t4_\u044114_a3_p6_whale_fontanna",
          .Node = "Fountain",
          .Seconds = 0.4f,
          .Task = "MOM_31",
          .AnyRow = "PlayerTap"},
         {
             {.Does = Listen("MOM_30")},
             // A touch away from the line's start draws nothing, and says nothing either until the seventh.
             {.Does = TapNothing(), .Unheard = "RightAction", .TriedAgain = false},
             {.Does = TapNothing()},
             {.Does = TapNothing()},
             {.Does = TapNothing()},
             {.Does = TapNothing()},
             {.Does = TapNothing(), .TaskAgain = false},
             {.Does = TapNothing(), .TaskAgain = true},
             {.Does = TapNothing(), .Finger = "Lines/Column"},
             // A line given up halfway starts again.
             {.Does = TraceDots("Lines/Column", 0.5f),
              .Hears = "LineDraw",
              .Unheard = "RightAction",
              .Silenced = "LineDraw"},
             {.Does = TraceDots("Lines/Column"),
              .Hears = {"LineDraw", "RightAction"},
              .Sees = {Holds("the column shows",
                             [](GameRules& game) { return !game.NodeOf("Masks/Column")->IsActive(); })},
              .Seconds = 2,
              .Praised = false},
             {.Does = Idle(11.5f), .TaskAgain = true},
             {.Does = TraceDots("Lines/Left"), .Hears = {"LineDraw", "RightAction"}, .Seconds = 2, .Praised = false},
             {.Does = TraceDots("Lines/Right"),
              .Hears = {"LineDraw", "RightAction"},
              .Silenced = "LineDraw",
              .Praised = true},
             // Before the mother has said what to do next, the water does not splash.
             {.Does = Tap("Water"), .Hears = "MOM_32"},
             {.Does = Listen("MOM_32")},
             {.Does = TapNothing(), .Unheard = "WrongAction", .TriedAgain = false},
             {.Does = Tap("Water"), .Praised = false},
             {.Does = Tap("Water")},
             {.Does = Tap("Water")},
             {.Does = Tap("Water")},
             {.Does = Tap("Water"), .Ends = true, .Praised = true},
         });
}

// Only one tap is made on the water, too few to finish by splashing, so it is the time that ends
// the game. The end belongs to the last row: not yet after 0.5 + 18 = 18.5 s from the tap, but
// within the 3 s that follow. The praise is the same as for a child who made all the splashes.
TEST_F(GameRules, TheWhaleSwimsOffWhenTheTimeIsUp)
{
    // With two seconds to a row, MOM_32 already starts within the row of the last line, so that
    // row expects it.
    Play({.Scene = "Whale",
          .Checkpoint = "t4_\u044114_a3_p6_whale_fontanna",
          .Node = "Fountain",
          .Seconds = 2,
          .AnyRow = "PlayerTap"},
         {
             {.Does = Listen("MOM_30")},
             {.Does = TraceDots("Lines/Column"), .Hears = {"LineDraw", "RightAction"}},
             {.Does = TraceDots("Lines/Left"), .Hears = {"LineDraw", "RightAction"}},
             {.Does = TraceDots("Lines/Right"), .Hears = {"LineDraw", "MOM_32", "RightAction"}, .Praised = true},
             {.Does = Listen("MOM_32")},
             {.Does = Tap("Water"), .Seconds = 0.5f},
             {.Does = Idle(18)},
             {.Does = Idle(3), .Ends = true, .Hears = {"EndAnimalPart", "RightAction2"}, .Praised = true},
         });
}

} // namespace whale_rules_test
