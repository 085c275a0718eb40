#include "content/game_rules.h"
#include "playtest/player/eyes.h"

namespace fox_rules_test {

using namespace engine;
using namespace tests;

TEST_F(GameRules, FoxHidingInTheBush)
{
    Play({.Scene = "Fox", .Checkpoint = "t2_c5_a1_p4_fox_meet", .Node = "Hiding", .Seconds = 2, .AnyRow = "PlayerTap"},
         {
             {.Does = Listen("MOM_12")},
             // Tumo and the grass are not the fox; the second miss lights up where she hides.
             {.Does = Tap("Tumo"), .Unheard = "RightAction"},
             {.Does = TapNothing(), .Hears = "WrongAction", .Rungs = {WrongRung(2)}},
             {.Does = WrongTaps(3), .Rungs = {WrongRung(5)}},
             {.Does = Idle(9.5f),
              .Hears = "MOM_12",
              .Finger = "Hiding/Bush",
              .Rungs = {IdleRung(5), IdleRung(7), IdleRung(9), IdleRung(10)}},
             {.Does = Tap("Fox"), .Ends = true, .Hears = "RightAction"},
         });
}

TEST_F(GameRules, FoxWayHome)
{
    const Gesture tapTheSky = Do("a tap on the sky", [](GameRules& rules) {
        const Rect view = playtest::Eyes::View();
        rules.TapWorld(view.Min + view.Size() * Vec2(0.35f, 0.92f));
    });
    const Sight pathFlashes =
        Holds("the path flashes", [](GameRules&) { return !playtest::Eyes::GuideLines().empty(); });
    Play({.Scene = "Fox", .Checkpoint = "t2_c5_a1_p5_fox_hole", .Node = "Hole", .Seconds = 3, .AnyRow = "PlayerTap"},
         {
             // The finger shows the way again after every idle while, not only the first.
             {.Does = Idle(9.5f), .Finger = "Burrow/Bank"},
             {.Does = Idle(9), .Finger = "Burrow/Bank"},
             // Touches away from the path: a sound, the path flashed, a comment, and the task again.
             {.Does = tapTheSky, .Unheard = "WrongAction", .Seconds = 0.5f},
             {.Does = tapTheSky, .Hears = "WrongAction", .Rungs = {WrongRung(2)}, .Seconds = 0.5f},
             {.Does = tapTheSky, .Sees = {pathFlashes}, .Rungs = {WrongRung(3)}, .Seconds = 0.5f},
             {.Does = tapTheSky, .Hears = "WrongAction", .Seconds = 0.5f},
             {.Does = tapTheSky,
              .Sees = {HeardTryAgain()},
              .Rungs = {WrongRung(5)},
              .Seconds = 0.5f,
              .TriedAgain = true},
             {.Does = tapTheSky, .Hears = "WrongAction", .Seconds = 0.5f},
             {.Does = tapTheSky, .Hears = "MOM_08", .Rungs = {WrongRung(7)}},
             {.Does = Idle(3)},
             // Half a way is no way: she stays at her den, and sniffs when tapped.
             {.Does = TraceDots("ToFood", 0.5f), .Hears = "LineDraw", .Sees = {At("Fox", "ToFood", 0.5f)}},
             {.Does = Tap("Fox"),
              .Hears = "LineDraw",
              .Sees = {Plays("Fox", "Sniff"), At("Fox", "ToFood", 0.5f)},
              .Seconds = 1},
             {.Does = TraceDots("ToFood"),
              .Hears = {"LineDraw", "MOM_09"},
              .Sees = {NotAt("Fox", "ToFood", 1)},
              .Seconds = 12,
              .Praised = true},
             {.Does = Listen("MOM_09"), .Sees = {At("Fox", "ToBed", 1)}},
             {.Does = TraceDots("ToBed"), .Hears = {"LineDraw", "MOM_10"}, .Seconds = 9, .Praised = true},
             {.Does = Listen("MOM_10"), .Sees = {At("Fox", "ToPuppies", 1)}},
             {.Does = TraceDots("ToPuppies", 0.3f), .Hears = "LineDraw", .Sees = {At("Fox", "ToPuppies", 1)}},
             {.Does = TraceDots("ToPuppies"), .Ends = true, .Hears = "LineDraw", .Praised = true},
         });
}

TEST_F(GameRules, FoxColours)
{
    Play(
        {.Scene = "Fox", .Checkpoint = "t2_c5_a1_p6_fox_color", .Node = "Colours", .Seconds = 2, .AnyRow = "PlayerTap"},
        {
            {.Does = Listen("MOM_15")},
            // A wrong fox: all three hold their faces, and a tap on a wrong one meanwhile is not even heard.
            {.Does = Tap("Fox_White"),
             .Sees = {Plays("Fox", "Facepalm"), Plays("Fox_Gray", "Facepalm")},
             .Seconds = 0.5f},
            {.Does = Tap("Fox_Gray"), .Unheard = "WrongAction", .Seconds = 0.5f},
            {.Does = Idle(2), .Sees = {Plays("Fox", "Idle")}},
            // The second wrong tap that counts.
            {.Does = Tap("Fox_Gray"), .Hears = "WrongAction", .Rungs = {WrongRung(2)}, .Seconds = 0.5f},
            {.Does = Idle(9), .Hears = "MOM_15", .Finger = "Fox", .Rungs = {IdleRung(6), IdleRung(9)}},
            // Each turn asks for one colour; the story praises the fox and asks for the next.
            {.Does = Tap("Fox"), .Hears = {"MOM_16", "MOM_17", "MOM_18", "RightAction"}, .Seconds = 16},
            {.Does = Tap("Fox_Gray"), .Unheard = "MOM_19", .Seconds = 0.5f},
            {.Does = Idle(2)},
            {.Does = Tap("Fox_White"), .Hears = {"MOM_19", "MOM_20", "MOM_21", "RightAction"}, .Seconds = 16},
            {.Does = WrongTaps(5), .Hears = "WrongAction", .Rungs = {WrongRung(5)}, .TriedAgain = true},
            {.Does = WrongTaps(1), .Hears = "WrongAction", .Rungs = {WrongRung(6)}},
            {.Does = Idle(10.5f), .Hears = "MOM_21", .Rungs = {IdleRung(10)}},
            {.Does = Tap("Fox_Gray"), .Ends = true, .Closing = {"MOM_22"}, .Hears = "RightAction"},
        });
}

TEST_F(GameRules, FoxPuppies)
{
    Play(
        {.Scene = "Fox", .Checkpoint = "t2_c5_a1_p7_fox_puppy", .Node = "Puppies", .Seconds = 2, .AnyRow = "PlayerTap"},
        {
            {.Does = Listen("MOM_25")},
            // Nobody touches: the foxes grow sad, and the next touch cheers them up.
            {.Does = Idle(4.5f), .Sees = {Plays("Fox", "Sad"), Plays("Fox_White", "Sad")}, .Rungs = {IdleRung(4)}},
            {.Does = TapNothing(), .Sees = {Plays("Fox", "Idle")}, .Seconds = 0.5f},
            // Another fox's puppy is not hers.
            {.Does = Tap("Foxpuppy_Gray"),
             .Hears = "WrongAction",
             .Sees = {Plays("Fox_Gray", "Facepalm")},
             .Rungs = {WrongRung(2)},
             .Seconds = 0.5f},
            {.Does = Tap("Foxpuppy_White"), .Unheard = "WrongAction", .Seconds = 0.5f},
            {.Does = Idle(9.5f),
             .Hears = "RED_FOX_24",
             .Finger = "Foxpuppy",
             .Rungs = {IdleRung(6), IdleRung(9), IdleRung(10)}},
            {.Does = Tap("Foxpuppy"),
             .Hears = {"MOM_26", "MOM_28", "RightAction", "WHITE_FOX_27"},
             .Seconds = 24,
             .Praised = true},
            {.Does = Tap("Foxpuppy_Gray"), .Unheard = "MOM_29", .Seconds = 0.5f},
            {.Does = Idle(2)},
            {.Does = Tap("Foxpuppy_White"),
             .Hears = {"MOM_29", "GREY_FOX_30", "MOM_21", "RightAction"},
             .Seconds = 24,
             .Praised = true},
            {.Does = WrongTaps(5), .Hears = "WrongAction", .Rungs = {WrongRung(5)}, .TriedAgain = true},
            {.Does = WrongTaps(1), .Hears = "WrongAction", .Rungs = {WrongRung(6)}},
            {.Does = Tap("Foxpuppy_Gray"),
             .Ends = true,
             .Closing = {"MOM_32"},
             .Hears = "RightAction",
             .Praised = true},
        });
}

} // namespace fox_rules_test
