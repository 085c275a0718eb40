#include "content/game_rules.h"

namespace hen_rules_test {

using namespace tests;
using namespace engine;

/// Any clip whose name begins so, such as one of the mother's try-again phrases.
Sight HeardOneOf(std::string prefix, bool heard = true)
{
    return Holds(fmt::format("{} {}...", heard ? "heard" : "did not hear", prefix), [=](GameRules& rules) {
        return heard ==
               std::ranges::any_of(rules.Heard(), [&](const std::string& clip) { return clip.starts_with(prefix); });
    });
}

TEST_F(GameRules, Nests)
{
    const auto brownAtHome = [] { return NotAt("BrownHen", "BrownNest/Spot/Sit"); };
    const auto spottedAtHome = [] { return NotAt("SpottedHen", "WhiteNest/Spot/Sit"); };
    Play({.Scene = "Hen", .Checkpoint = "t1_c4_a1_p3_hen_nest", .Node = "Nests", .Seconds = 3, .AnyRow = "PlayerTap"},
         {
             {.Does = Listen("BROWN_HEN_11")},
             {.Does = TapNothing(), .Sees = {brownAtHome()}, .TriedAgain = true},
             // She goes to look, shakes her head, comes back and asks again (she said her first line before).
             {.Does = Tap("WhiteNest/Spot"),
              .Hears = "BROWN_HEN_13",
              .Unheard = "RightAction",
              .Sees = {brownAtHome(), HeardOneOf("BROWN_HEN_1")},
              .Rungs = {IdleRung(4)},
              .Seconds = 11},
             {.Does = Tap("SpottedHen"), .Sees = {brownAtHome(), spottedAtHome()}, .Seconds = 1},
             {.Does = Idle(14.5f),
              .Hears = "BROWN_HEN_12",
              .Finger = "BrownNest/Eggs/Egg2",
              .Rungs = {IdleRung(7), IdleRung(10), IdleRung(15)}},
             {.Does = Tap("BrownNest/Spot"),
              .Hears = "SPOTTED_HEN_14",
              .Sees = {At("BrownHen", "BrownNest/Spot/Sit"), spottedAtHome()},
              .Seconds = 8,
              .Praised = true},
             {.Does = Listen("SPOTTED_HEN_14")},
             // The brown hen's nest, with her on it, is no nest for the spotted hen.
             {.Does = Tap("BrownNest/Spot"),
              .Hears = "SPOTTED_HEN_16",
              .Sees = {spottedAtHome(), At("BrownHen", "BrownNest/Spot/Sit"), HeardOneOf("SPOTTED_HEN_1")},
              .Seconds = 14},
             {.Does = Listen()},
             // With the one before, the fifth miss: the finger shows the nest.
             {.Does = TapNothing(), .TriedAgain = true},
             {.Does = TapNothing(), .Hears = "WrongAction"},
             {.Does = TapNothing(), .Finger = false, .TriedAgain = true},
             {.Does = TapNothing(),
              .Hears = "WrongAction",
              .Finger = "WhiteNest/Eggs/Egg2",
              .Rungs = {WrongRung(5)},
              .Seconds = 1},
             {.Does = Tap("WhiteNest/Spot"),
              .Ends = true,
              .Closing = {"MOTHER_17"},
              .Sees = {At("SpottedHen", "WhiteNest/Spot/Sit")},
              .Praised = true},
         });
}

TEST_F(GameRules, Hatching)
{
    const auto hatched = [](int egg, std::string nestEgg) {
        return std::vector<Sight>{At(nestEgg, fmt::format("EggPlaces/Place{}", egg)),
                                  At(fmt::format("Chicks/Chick{}", egg), fmt::format("ChickPlaces/Place{}", egg))};
    };
    const std::string egg = "Nests/WhiteNest/Eggs/Egg", brownEgg = "Nests/BrownNest/Eggs/Egg";
    Play(
        {.Scene = "Hen", .Checkpoint = "t1_c4_a1_p4_hen_eggs", .Node = "Hatching", .Seconds = 2, .AnyRow = "PlayerTap"},
        {
            // The first white egg opens by itself.
            {.Does = Listen("MOTHER_18"), .Hears = "CHICKENS_19", .Sees = hatched(1, egg + "1")},
            // Misses 1, 5 and 9 bring a try-again phrase.
            {.Does = TapNothing(), .Rungs = {WrongRung(1)}, .TriedAgain = true},
            // Where the first egg lies open, a tap goes through it.
            {.Does = TapAt({35.5f, -2.2f}), .Unheard = "RightAction", .TriedAgain = false},
            {.Does = TapNothing(), .TriedAgain = false},
            {.Does = TapNothing(), .Finger = false, .TriedAgain = false},
            {.Does = TapNothing(), .Finger = "Nests/WhiteNest/Eggs/Egg2", .Rungs = {WrongRung(5)}, .TriedAgain = true},
            {.Does = Tap(brownEgg + "2"),
             .Hears = {"RightAction", "CHICKENS_19"},
             .Sees = hatched(2, brownEgg + "2"),
             .Finger = false,
             .Seconds = 7.5f},
            // A tap while an egg hatches is not taken.
            {.Does = Tap(brownEgg + "1"), .Hears = "RightAction", .Seconds = 0.5f},
            {.Does = Tap(egg + "2"),
             .Hears = "CHICKENS_19",
             .Sees = {hatched(3, brownEgg + "1")[1], NotAt(egg + "2", "EggPlaces/Place4")},
             .Seconds = 7.5f},
            {.Does = Idle(7.5f), .Finger = "Nests/WhiteNest/Eggs/Egg2", .Rungs = {IdleRung(5), IdleRung(7)}},
            {.Does = Tap(egg + "2"), .Hears = {"CHICKENS_19", "RightAction"}, .Seconds = 7.5f},
            {.Does = Tap(egg + "3"), .Hears = {"CHICKENS_19", "RightAction"}, .Seconds = 7.5f},
            {.Does = Tap(brownEgg + "3"),
             .Ends = true,
             .Hears = {"RightAction", "CHICKENS_19"},
             .Sees = hatched(6, brownEgg + "3"),
             .Praised = true},
        });
}

} // namespace hen_rules_test
