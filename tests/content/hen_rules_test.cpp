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
    Play({"Hen", "t1_c4_a1_p3_hen_nest", "Nests", 3},
         {
             {.Does = Listen("BROWN_HEN_11")},
             {.Does = TapNothing(), .Sees = {brownAtHome()}},
             // She goes to look, shakes her head, comes back and asks again (she said her first line before).
             {.Does = Tap("WhiteNest/Spot"),
              .Unheard = "RightAction",
              .Sees = {brownAtHome(), HeardOneOf("BROWN_HEN_1")},
              .Seconds = 11},
             {.Does = Tap("SpottedHen"), .Sees = {brownAtHome(), spottedAtHome()}, .Seconds = 1},
             {.Does = Idle(14.5f), .Hears = "BROWN_HEN_12", .Finger = true},
             {.Does = Tap("BrownNest/Spot"),
              .Sees = {At("BrownHen", "BrownNest/Spot/Sit"), spottedAtHome()},
              .Seconds = 8},
             {.Does = Listen("SPOTTED_HEN_14")},
             // The brown hen's nest, with her on it, is no nest for the spotted hen.
             {.Does = Tap("BrownNest/Spot"),
              .Sees = {spottedAtHome(), At("BrownHen", "BrownNest/Spot/Sit"), HeardOneOf("SPOTTED_HEN_1")},
              .Seconds = 14},
             {.Does = Listen()},
             // With the one before, the fifth miss: the finger shows the nest.
             {.Does = TapNothing()},
             {.Does = TapNothing()},
             {.Does = TapNothing(), .Finger = false},
             {.Does = TapNothing(), .Finger = true, .Seconds = 1},
             {.Does = Tap("WhiteNest/Spot"),
              .Ends = true,
              .Closing = {"MOTHER_17"},
              .Sees = {At("SpottedHen", "WhiteNest/Spot/Sit")}},
         });
}

TEST_F(GameRules, Hatching)
{
    const auto hatched = [](int egg, std::string nestEgg) {
        return std::vector<Sight>{At(nestEgg, fmt::format("EggPlaces/Place{}", egg)),
                                  At(fmt::format("Chicks/Chick{}", egg), fmt::format("ChickPlaces/Place{}", egg))};
    };
    const std::string egg = "Nests/WhiteNest/Eggs/Egg", brownEgg = "Nests/BrownNest/Eggs/Egg";
    Play({"Hen", "t1_c4_a1_p4_hen_eggs", "Hatching", 2},
         {
             // The first white egg opens by itself.
             {.Does = Listen("MOTHER_18"), .Sees = hatched(1, egg + "1")},
             // Misses 1, 5 and 9 bring a try-again phrase.
             {.Does = TapNothing(), .TriedAgain = true},
             // Where the first egg lies open, a tap goes through it.
             {.Does = TapAt({35.5f, -2.2f}), .Unheard = "RightAction", .TriedAgain = false},
             {.Does = TapNothing(), .TriedAgain = false},
             {.Does = TapNothing(), .Finger = false, .TriedAgain = false},
             {.Does = TapNothing(), .Finger = true, .TriedAgain = true},
             {.Does = Tap(brownEgg + "2"),
              .Hears = "RightAction",
              .Sees = hatched(2, brownEgg + "2"),
              .Finger = false,
              .Seconds = 7.5f},
             // A tap while an egg hatches is not taken.
             {.Does = Tap(brownEgg + "1"), .Hears = "RightAction", .Seconds = 0.5f},
             {.Does = Tap(egg + "2"),
              .Sees = {hatched(3, brownEgg + "1")[1], NotAt(egg + "2", "EggPlaces/Place4")},
              .Seconds = 7.5f},
             {.Does = Idle(7.5f), .Finger = true},
             {.Does = Tap(egg + "2"), .Seconds = 7.5f},
             {.Does = Tap(egg + "3"), .Seconds = 7.5f},
             {.Does = Tap(brownEgg + "3"), .Ends = true, .Hears = "RightAction", .Sees = hatched(6, brownEgg + "3")},
         });
}

} // namespace hen_rules_test
