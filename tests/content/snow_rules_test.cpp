#include "content/game_rules.h"

#include "engine/render/sprite_renderer.h"
#include "playtest/player/eyes.h"

namespace snow_rules_test {

using namespace tests;
using namespace engine;
namespace Eyes = playtest::Eyes;

TEST_F(GameRules, CleanTheCar)
{
    Play({.Scene = "Snow",
          .Checkpoint = "t2_c17_a1_p2_Snow_clean",
          .Node = "CarUnderSnow",
          .Seconds = 2,
          .Task = "SNOW_MOM_14_2",
          .AnyRow = "PlayerTap"},
         {
             {.Does = Listen("SNOW_MOM_14_2")},
             // A touch beside the snow is a wrong one: the snow swells at the fourth, the task is due at the seventh,
             // and the finger rubs across the snow at the ninth. The soft wrong sound that the seventh brings takes
             // the task's turn, which waits for no sound to end.
             {.Does = TapNothing(), .TriedAgain = true},
             {.Does = WrongTaps(3), .Hears = "WrongAction", .Rungs = {WrongRung(4)}},
             {.Does = WrongTaps(3), .Hears = "WrongAction", .Rungs = {WrongRung(7)}, .TriedAgain = true},
             {.Does = WrongTaps(2), .Finger = "Snow/Roof", .Rungs = {WrongRung(9)}},
             // Idle, the snow swells at four seconds, and the finger shows at nine.
             {.Does = Idle(9), .Finger = "Snow/Roof", .Rungs = {IdleRung(4), IdleRung(9)}},
             {.Does = Scrub("Snow/Roof"), .Unheard = "RightAction", .Finger = false},
             {.Does = Scrub("Snow/Bonnet"), .Unheard = "RightAction"},
             {.Does = Scrub("Snow/Boot"), .Unheard = "RightAction"},
             {.Does = Scrub("Snow/Windows"), .Unheard = "RightAction"},
             // The task comes again at thirteen seconds, and the hints begin again at fourteen.
             {.Does = Idle(15), .Finger = "Snow/Drift", .Rungs = {IdleRung(13), IdleRung(14)}, .TaskAgain = true},
             // Once most of all the snow is gone, what is left of it melts away together.
             // The family walks on to the car in the wind as the level ends.
             {.Does = Scrub("Snow/Drift"), .Ends = true, .Hears = {"RightAction", "wind", "step_*"}, .Praised = true},
         });
}

/// The mother praised the child.
Sight HeardPraise()
{
    return Holds("a praise", [](GameRules& rules) {
        return std::ranges::any_of(rules.Heard(),
                                   [](const std::string& clip) { return clip.starts_with("MOTHER_CA_"); });
    });
}

/// Wrong taps in a row, faster than the mother answers each.
Gesture TapBesideQuickly(int times)
{
    return Do(fmt::format("tap beside the pictures {} times, quickly", times), [times](GameRules& rules) {
        for (int i = 0; i < times; ++i) {
            TapNothing().Make(rules);
            rules.Wait(0.45f);
        }
    });
}

TEST_F(GameRules, PicturesOnTheWindow)
{
    Play({.Scene = "Snow",
          .Checkpoint = "t2_c17_a1_p4_Snow_guess",
          .Node = "Window",
          .Seconds = 2.5f,
          .Task = "SNOW_MOM_19",
          .AnyRow = "PlayerTap"},
         {
             {.Does = Listen("SNOW_MOM_19")},
             // The seventh wrong tap in a row asks again, though the mother has tried again only once.
             {.Does = TapBesideQuickly(6),
              .Hears = "WrongAction",
              .Rungs = {WrongRung(5)},
              .Seconds = 0.6f,
              .TriedAgain = true,
              .TaskAgain = false},
             {.Does = TapNothing(), .Rungs = {IdleRung(4), WrongRung(7)}, .Seconds = 5, .TaskAgain = true},
             // The sun is on the window too, but never asked for; nor is another picture right.
             {.Does = Tap("Pictures/Sun"), .Unheard = "RightAction", .Sees = {HeardTryAgain()}, .TriedAgain = true},
             {.Does = Tap("Pictures/Penguin"),
              .Hears = "WrongAction",
              .Unheard = "RightAction",
              .Rungs = {WrongRung(9)}},
             {.Does = TapNothing(), .Unheard = "RightAction", .TriedAgain = true},
             // So do fourteen idle seconds after the last tap, and not before.
             {.Does = Idle(10.5f), .Rungs = {IdleRung(7)}, .TaskAgain = false},
             {.Does = Idle(1.5f), .Rungs = {IdleRung(14)}, .TaskAgain = true},
             {.Does = Tap("Pictures/Snowman"), .Hears = {"RightAction", "SNOW_MOM_20"}},
             {.Does = Listen("SNOW_MOM_20")},
             // A picture found already is wrong now.
             {.Does = Tap("Pictures/Snowman"), .Hears = "SNOW_MOM_20", .Unheard = "RightAction"},
             {.Does = Tap("Pictures/Snowflake"), .Hears = {"RightAction", "SNOW_MOM_21"}},
             {.Does = Listen("SNOW_MOM_21")},
             {.Does = Idle(7), .Finger = "Pictures/Gloves"},
             // The third picture found is praised before the next question.
             {.Does = Tap("Pictures/Gloves"),
              .Hears = {"RightAction", "SNOW_MOM_22"},
              .Sees = {HeardPraise()},
              .Praised = true},
             {.Does = Listen("SNOW_MOM_22")},
             {.Does = Tap("Pictures/Sled"), .Hears = {"RightAction", "SNOW_MOM_23"}},
             {.Does = Listen("SNOW_MOM_23")},
             {.Does = Tap("Pictures/Scarf"), .Hears = {"RightAction", "SNOW_MOM_24"}},
             {.Does = Listen("SNOW_MOM_24")},
             {.Does = WrongTaps(6), .Hears = "WrongAction", .Unheard = "SNOW_MOM_24", .TriedAgain = true},
             {.Does = WhenQuiet(TapNothing()), .Hears = "SNOW_MOM_24"},
             {.Does = Idle(15), .Hears = "SNOW_MOM_24"},
             {.Does = Tap("Pictures/Penguin"), .Ends = true, .Hears = "RightAction", .Praised = true},
         });
}

/// Takes the car from where it stands along the roads through these points, and lets go.
Gesture Drive(std::vector<std::string> points)
{
    return Do("drive the car", [points](GameRules& rules) {
        rules.Hands().Press(Eyes::ToScreen(rules.NodeOf("Points/Car")->Position()));
        for (const std::string& point : points)
            rules.Hands().SlideTo(Eyes::ToScreen(rules.NodeOf("Points/" + point)->Position()), 1);
        rules.Hands().Wait(0.5f);
        rules.Hands().Lift();
    });
}

TEST_F(GameRules, DriveHome)
{
    Play({.Scene = "Snow",
          .Checkpoint = "t2_c17_a1_p5_Snow_labyrinth",
          .Node = "Roads",
          .Seconds = 2,
          .CompletedAs = "t2_c17_a1_Snow_played",
          .AnyRow = "PlayerTap"},
         {
             {.Does = Listen("SNOW_MOM_26"), .Hears = "SNOW_MOM_25"},
             // A touch away from the car is a wrong one; so is a tap on it, which honks.
             {.Does = TapNothing(), .Sees = {HeardTryAgain()}, .TriedAgain = true},
             {.Does = Tap("Points/Car"),
              .Hears = {"CAR_SIGNAL", "WrongAction"},
              .Sees = {Plays("Points/Car/Figure", "Tap")},
              .Seconds = 0.2f},
             // A road that ends: a honk, the lights and the mother's word.
             {.Does = Drive({"A", "End1"}),
              .Hears = {"SNOW_MOM_27", "CAR_SIGNAL"},
              .Sees = {Plays("Points/Car/Figure", "Fara")},
              .Seconds = 0.2f},
             {.Does = Idle(9), .Finger = "Points/Car/Figure", .Rungs = {IdleRung(9)}},
             {.Does = Drive({"A", "B", "C", "F", "G"}), .Sees = {At("Points/Car", "Points/G")}},
             {.Does = WrongTaps(6), .Hears = "WrongAction", .Unheard = "SNOW_MOM_26", .TriedAgain = true},
             {.Does = WhenQuiet(TapNothing()), .Hears = "SNOW_MOM_26", .Rungs = {WrongRung(7)}},
             {.Does = Idle(15), .Hears = "SNOW_MOM_26", .Rungs = {IdleRung(14)}},
             {.Does = WrongTaps(9),
              .Hears = {"SNOW_MOM_26", "WrongAction"},
              .Rungs = {WrongRung(9)},
              .TriedAgain = true},
             {.Does = Drive({"Finish"}), .Ends = true, .Hears = {"EndAnimalPart", "RightAction2"}, .Praised = true},
         });
}

} // namespace snow_rules_test
