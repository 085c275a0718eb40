#include "content/game_rules.h"

namespace morning_rules_test {

using namespace tests;

TEST_F(GameRules, FindTheMorningTools)
{
    const Sight standing = Plays("Tumo", "Idle");
    const Sight showing = Plays("Tumo", "Idle_Show");
    Play({.Scene = "Morning",
          .Checkpoint = "t5_c20_a1_p2_Morning_routine",
          .Node = "Part2",
          .Seconds = 2.5f,
          .Task = "M_ING_MOM_6",
          .AnyRow = "PlayerTap"},
         {
             {.Does = Listen("M_ING_MOM_6")},
             // The book only wobbles: a wrong move.
             {.Does = Tap("Part2/Book"), .Unheard = "RightAction", .TriedAgain = true},
             {.Does = Tap("Part2/HairBrush"), .Hears = "RightAction", .Seconds = 0.5f, .Praised = false},
             // Tumo shows the things about him at the fourth wrong tap in a row.
             {.Does = Tap("Part2/Pajamas"), .Hears = "WrongAction", .Seconds = 0.5f},
             {.Does = TapNothing(), .Seconds = 0.5f},
             {.Does = Tap("Part2/SunHat"), .Sees = {standing}, .Seconds = 0.5f},
             {.Does = TapNothing(), .Sees = {showing}, .Rungs = {WrongRung(4)}, .Seconds = 0.5f, .TriedAgain = true},
             {.Does = Idle(7.5f),
              .Finger = "Clothes",
              .Rungs = {IdleRung(4), IdleRung(5), IdleRung(7), IdleRung(9)},
              .TaskAgain = true},
             // Found once, it is not found again.
             {.Does = Tap("Part2/HairBrush"), .Unheard = "RightAction", .Rungs = {WrongRung(5)}, .Seconds = 5.5f},
             {.Does = Tap("Part2/ToothBrush"), .Hears = "RightAction", .Finger = false},
             {.Does = Tap("Part2/Cereals"), .Hears = "RightAction"},
             {.Does = Tap("Part2/Clothes"), .Hears = "RightAction", .Praised = false},
             // The last one: the tap runs, and then the game is over.
             {.Does = Idle(15), .Hears = "M_ING_MOM_6"},
             {.Does = WrongTaps(7), .Rungs = {WrongRung(7)}, .TriedAgain = true, .TaskAgain = true},
             {.Does = WrongTaps(2), .Hears = "WrongAction", .Rungs = {WrongRung(9)}, .TriedAgain = true},
             {.Does = Tap("Part2/Basin/Tap"), .Ends = true, .Hears = "RightAction", .Praised = true},
         });
}

TEST_F(GameRules, FindTheStarsInTheMorningSky)
{
    const Sight lookingUp = Plays("Tumo", "Idle_Look_Top");
    const Sight pointing = Plays("Tumo", "Idle_Show_Top_Talk");
    Play({.Scene = "Morning",
          .Checkpoint = "t5_c20_a1_p3_Morning_mistake",
          .Node = "Hill",
          .Seconds = 2,
          .Task = "M_ING_MOM_9_1",
          .AnyRow = "PlayerTap"},
         {
             {.Does = Listen("M_ING_MOM_9_1")},
             // Tumo points up at the stars at the third wrong tap in a row.
             {.Does = TapNothing(), .Unheard = "RightAction", .Sees = {lookingUp}, .TriedAgain = true},
             {.Does = TapNothing(), .Sees = {lookingUp}},
             {.Does = TapNothing(),
              .Hears = "WrongAction",
              .Sees = {pointing},
              .Rungs = {WrongRung(3)},
              .Seconds = 0.5f},
             {.Does = Tap("Hill/Stars/One"), .Hears = "RightAction"},
             // A star that fades away is not found twice.
             {.Does = Tap("Hill/Stars/One"), .Unheard = "RightAction", .TriedAgain = true},
             // Any touch starts the idle time again: Tumo points after four quiet seconds, the finger after nine.
             {.Does = Idle(6), .Rungs = {IdleRung(4), IdleRung(5), IdleRung(7)}, .TaskAgain = true},
             {.Does = TapNothing(), .Seconds = 0.5f},
             {.Does = Idle(3), .Sees = {lookingUp}},
             {.Does = Idle(1), .Sees = {pointing}, .Finger = false},
             {.Does = Idle(6), .Finger = "Stars/Three", .Rungs = {IdleRung(9)}, .TaskAgain = true},
             {.Does = Tap("Hill/Stars/Two"), .Hears = "RightAction", .Finger = false},
             {.Does = Tap("Hill/Stars/Three"), .Hears = "RightAction"},
             {.Does = Tap("Hill/Stars/Four"), .Hears = "RightAction", .Praised = false},
             {.Does = Idle(15), .Hears = "M_ING_MOM_9_1"},
             {.Does = WrongTaps(5),
              .Hears = "WrongAction",
              .Rungs = {WrongRung(5)},
              .TriedAgain = true,
              .TaskAgain = true},
             {.Does = WrongTaps(2), .Hears = "WrongAction", .Rungs = {WrongRung(7)}, .TriedAgain = true},
             {.Does = WrongTaps(2), .Rungs = {WrongRung(9)}},
             {.Does = Tap("Hill/Stars/Five"), .Ends = true, .Hears = "RightAction", .Praised = true},
         });
}

TEST_F(GameRules, SortTheButterfliesByColour)
{
    const std::string butterflies = "Part4/Butterflies/";
    const std::string things = "Part4/Things/";
    // Each butterfly on its thing, and the mother names their colour.
    const auto onItsThing = [&](const std::string& butterfly, const std::string& thing, const char* colour) {
        return Move{.Does = Drag(butterflies + butterfly, things + thing),
                    .Hears = {"RightAction", colour},
                    .Sees = {At(butterflies + butterfly, things + thing)},
                    .Seconds = 5};
    };
    Play({.Scene = "Morning",
          .Checkpoint = "t5_c20_a1_p4_Morning_thesamecolor",
          .Node = "ButterflyGame",
          .Seconds = 3,
          .Task = "M_ING_MOM_13",
          .AnyRow = "PlayerTap"},
         {
             {.Does = Listen("M_ING_MOM_13")},
             // On a thing of another colour it does not stay: it flies back.
             {.Does = Drag(butterflies + "Red", things + "Box"),
              .Unheard = "RightAction",
              .Sees = {NotAt(butterflies + "Red", things + "Box")},
              .TriedAgain = true},
             // A thing tapped shows off, and that is a wrong move too; it does not start the idle time again.
             {.Does = Tap(things + "Lamp"), .Hears = "WrongAction", .Unheard = "RightAction", .Seconds = 0.5f},
             {.Does = Idle(8),
              .Finger = butterflies + "Blue",
              .Rungs = {IdleRung(5), IdleRung(9), IdleRung(11)},
              .TaskAgain = true},
             onItsThing("Red", "Balloon", "RED"),
             onItsThing("Orange", "Bear", "ORANGE"),
             onItsThing("Pink", "Flower", "PINK"),
             onItsThing("Green", "Bottle", "GREEN"),
             onItsThing("Yellow", "Lamp", "YELLOW"),
             onItsThing("Blue", "Box", "BLUE"),
             // The last colour named, the mother says they all found theirs.
             {.Does = Idle(15), .Rungs = {IdleRung(12)}, .TaskAgain = true},
             // Taps on nothing leave the idle time running, so the idle hints come between them too.
             {.Does = WrongTaps(5),
              .Hears = "WrongAction",
              .Finger = butterflies + "Violet",
              .Rungs = {WrongRung(5)},
              .TriedAgain = true,
              .TaskAgain = true},
             {.Does = WrongTaps(2), .Rungs = {WrongRung(7)}, .TriedAgain = true, .TaskAgain = true},
             {.Does = WrongTaps(2),
              .Hears = "WrongAction",
              .Finger = butterflies + "Violet",
              .Rungs = {WrongRung(9)},
              .TriedAgain = true,
              .TaskAgain = true},
             {.Does = Drag(butterflies + "Violet", things + "Cup"),
              .Ends = true,
              .Closing = {"PURPLE", "M_ING_MOM_21"},
              .Hears = "RightAction"},
         });
}

} // namespace morning_rules_test
