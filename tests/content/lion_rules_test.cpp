#include "content/game_rules.h"

namespace lion_rules_test {

using namespace tests;
using namespace engine;

TEST_F(GameRules, LionsSortedBySize)
{
    Play({.Scene = "Lion",
          .Checkpoint = "t3_c13_a1_p2_lion_different",
          .Node = "Sorting",
          .Seconds = 2,
          .AnyRow = "PlayerTap"},
         {
             {.Does = Listen("MOM_13_1"), .Hears = "MOM_13"},
             // A cub is no big lion, and a big lion does not go to the little rock: both go back.
             {.Does = Drag("Cubs/Kid0", "BigRock/Rock"),
              .Unheard = "ONE",
              .Sees = {NotAt("Cubs/Kid0", "BigRock/Left")},
              .TriedAgain = true},
             {.Does = Drag("Lion", "SmallRock/Rock"),
              .Hears = "WrongAction",
              .Unheard = "ONE",
              .Sees = {NotAt("Lion", "SmallRock/Left")}},
             {.Does = TapNothing(), .Unheard = "RightAction", .TriedAgain = true},
             {.Does = Drag("Lion", "BigRock/Rock"),
              .Hears = {"ONE", "RightAction"},
              .Sees = {At("Lion", "BigRock/Left")},
              .Praised = false},
             // A lion put already stays where it is.
             {.Does = Drag("Lion", "Start/A"),
              .Unheard = "RightAction",
              .Sees = {At("Lion", "BigRock/Left")},
              .TriedAgain = true},
             {.Does = Drag("Liones", "BigRock/Rock"),
              .Hears = {"TWO", "MOM_14", "RightAction"},
              .Sees = {At("Liones", "BigRock/Right")},
              .Seconds = 5,
              .Praised = true},
             {.Does = Listen("MOM_14"), .Finger = false},
             {.Does = Idle(9.5f), .Finger = "Cubs/Kid1", .Rungs = {IdleRung(5), IdleRung(9)}},
             {.Does = Drag("Cubs/Kid1", "SmallRock/Rock"), .Hears = {"ONE", "RightAction"}, .Praised = false},
             {.Does = Idle(15), .Hears = "MOM_14", .Rungs = {IdleRung(14)}},
             {.Does = WrongTaps(5), .Hears = "MOM_14", .Rungs = {WrongRung(5)}, .TriedAgain = true},
             {.Does = WrongTaps(2), .Hears = {"MOM_14", "WrongAction"}, .Rungs = {WrongRung(7)}},
             {.Does = WrongTaps(2), .Hears = "WrongAction", .Rungs = {WrongRung(9)}, .TriedAgain = true},
             {.Does = Drag("Cubs/Kid0", "SmallRock/Rock"),
              .Ends = true,
              .Closing = {"TWO"},
              .Hears = "RightAction",
              .Praised = true},
         });
}

TEST_F(GameRules, LionFamiliesBySize)
{
    // A family is chosen by a tap on any of its animals.
    Play({.Scene = "Lion",
          .Checkpoint = "t3_c13_a1_p3_lion_size",
          .Node = "Families",
          .Seconds = 3,
          .AnyRow = "PlayerTap"},
         {
             {.Does = Listen("MOM_15_1"), .Hears = "MOM_15"},
             // Another family shakes its heads.
             {.Does = Tap("Small/Mother/Mother"),
              .Unheard = "MOM_16",
              .Sees = {Plays("Small/Mother/Mother", "No")},
              .Seconds = 0.6f,
              .TriedAgain = true},
             {.Does = TapAt({104, 3}), .Unheard = "RightAction"},
             {.Does = Tap("Big/Cub3/Kid2"), .Hears = {"MOM_16", "RightAction"}, .Praised = false},
             {.Does = Listen("MOM_17"), .Finger = false},
             // The finger shows the family asked for on its cub, not the grass between its mother and father.
             {.Does = Idle(9.5f), .Finger = "Small/Cub/Kid3", .Rungs = {IdleRung(5), IdleRung(9)}},
             // The family chosen already is not the smallest.
             {.Does = Tap("Big/Father/Lion"), .Unheard = "MOM_18", .TriedAgain = true},
             // The grass between two families is neither's.
             {.Does = TapAt({93.6f, -3.2f}), .Hears = "WrongAction", .Unheard = "MOM_18"},
             {.Does = Tap("Small/Cub/Kid3"), .Hears = {"MOM_18", "MOM_19", "RightAction"}},
             {.Does = Listen("MOM_19")},
             {.Does = Idle(15), .Hears = "MOM_19", .Rungs = {IdleRung(14)}},
             // Wrong taps meet a try-again, and after two of them the task in its place, or the wrong-action sound,
             // as the game spaces them.
             {.Does = WrongTaps(3), .Hears = "MOM_19", .Seconds = 0.2f, .TriedAgain = true},
             {.Does = WrongTaps(2),
              .Hears = "WrongAction",
              .Rungs = {WrongRung(5)},
              .Seconds = 0.2f,
              .TriedAgain = true},
             // While both are held back, the seventh asks again.
             {.Does = WrongTaps(2), .Hears = "MOM_19", .Rungs = {WrongRung(7)}},
             FingerAtTheNinthWrongTap("Middle/Cub/Kid4", "WrongAction", 1),
             {.Does = Tap("Middle/Father/Father"),
              .Ends = true,
              .Closing = {"MOM_20"},
              .Hears = "RightAction",
              .Praised = true},
         });
}

/// Taps where the hint finger's tip is, as a child copies it.
Gesture TapTheFinger()
{
    return Do("tap where the finger points",
              [](GameRules& rules) { rules.TapWorld(Vec2(rules.NodeOf("Frame/Finger")->Position())); });
}

/// The finger's tip lies on what answers for one cub alone, so that a tap there can only mean that cub.
Sight FingerOnOneCub()
{
    return Holds("the finger on one cub's tap area alone", [](GameRules& rules) {
        const Vec2 finger = rules.NodeOf("Frame/Finger")->Position();
        return std::ranges::count_if(std::array{"Cubs/Kid0/Tap", "Cubs/Kid1/Tap"}, [&](const char* cub) {
                   return rules.NodeOf(cub)->Attached<Collider2D>()->Contains(finger);
               }) == 1;
    });
}

TEST_F(GameRules, LionCubsLearnToJump)
{
    Play({.Scene = "Lion",
          .Checkpoint = "t3_c13_a1_p4_lion_learnjump",
          .Node = "Jumping",
          .Seconds = 3,
          .AnyRow = "PlayerTap"},
         {
             {.Does = Listen("MOM_22"), .Hears = "MOM_21"},
             // Their father is no cub: he shakes his head, and so does the cub that waits.
             {.Does = Tap("Lion"),
              .Unheard = "RightAction",
              .Sees = {Plays("Lion", "No"), Plays("Cubs/Kid0", "No")},
              .Seconds = 0.6f,
              .TriedAgain = true},
             {.Does = TapNothing(), .Unheard = "RightAction"},
             {.Does = Tap("Cubs/Kid0/Tap"),
              .Hears = "RightAction",
              .Sees = {At("Cubs/Kid0", "Rocks/OnHigh")},
              .Seconds = 2.6f,
              .Praised = true},
             {.Does = Listen("MOM_24"), .Finger = false},
             // With one cub behind the other, the finger points where a touch reaches the cub that it shows.
             {.Does = Idle(9.5f),
              .Sees = {FingerOnOneCub()},
              .Finger = "Cubs/Kid1",
              .Rungs = {IdleRung(5), IdleRung(9)}},
             {.Does = Tap("Cubs/Kid0/Tap"),
              .Hears = "RightAction",
              .Sees = {At("Cubs/Kid0", "Logs/NearEnd")},
              .Praised = false},
             // A cub that has jumped already is a wrong tap.
             {.Does = Tap("Cubs/Kid0/Tap"), .Unheard = "RightAction", .TriedAgain = true},
             // The finger shows the cub that is left on its picture, not on the grass where the other stood.
             {.Does = Idle(6.5f), .Finger = "Cubs/Kid1"},
             {.Does = Idle(15), .Hears = "MOM_25", .Rungs = {IdleRung(14)}},
             {.Does = WrongTaps(5), .Hears = "MOM_25", .Rungs = {WrongRung(5)}, .TriedAgain = true},
             {.Does = WrongTaps(2), .Hears = "WrongAction", .Rungs = {WrongRung(7)}, .TriedAgain = true},
             {.Does = WrongTaps(2), .Hears = "WrongAction", .Rungs = {WrongRung(9)}, .TriedAgain = true},
             {.Does = TapTheFinger(), .Ends = true, .Hears = "RightAction", .Praised = true, .TriedAgain = false},
         });
}

} // namespace lion_rules_test
