#include "content/game_rules.h"
#include "minigame/finger.h"
#include "playtest/player/eyes.h"

namespace hen_rules_test {

using namespace tests;
using namespace engine;
namespace Eyes = playtest::Eyes;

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
             {.Does = Idle(4.5f), .Rungs = {IdleRung(19)}}, // a child who waits on: the hints begin again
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

/// The hint finger points where an egg that has not hatched is seen, a finger's breadth all round, not at its foot,
/// behind the nest's rim, with the hand over the open shell in front of it.
Sight FingerOnAWholeEgg()
{
    return Holds("the finger where a whole egg is seen", [](GameRules& rules) {
        const Vec2 point = rules.NodeOf("Frame/Finger")->Position();
        const auto isWholeEggSeen = [&] {
            for (const char* nest : {"Nests/WhiteNest/Eggs", "Nests/BrownNest/Eggs"}) {
                for (Node* egg : rules.NodeOf(nest)->Children()) {
                    if (!egg->Attached<SkeletonRenderer>()->IsEnabled())
                        continue;
                    const std::vector<Renderer*> pictures = Eyes::PicturesOf(*egg);
                    const Eyes::Sight seen = Eyes::SeePictures(pictures, 0.1f);
                    // A finger's breadth round the point, as a child's finger touches there.
                    bool isAllSeen = true;
                    for (const Vec2& offset : {Vec2(0), Vec2(-0.3f, 0), Vec2(0.3f, 0), Vec2(0, -0.3f), Vec2(0, 0.3f)}) {
                        const Vec2 cell = (point + offset - seen.Area.Min) / seen.Cell;
                        isAllSeen = isAllSeen && cell.x >= 0 && cell.y >= 0 && cell.x < float(seen.Size.x) &&
                                    cell.y < float(seen.Size.y) && seen.Seen[seen.IndexOf(int(cell.x), int(cell.y))];
                    }
                    if (isAllSeen)
                        return true;
                }
            }
            return false;
        };
        // What the finger points at, as seen without the hand over it.
        SkeletonRenderer* hand = rules.NodeOf("Frame/Finger")->Attached<minigame::Finger>()->SkeletonComponent();
        const float shown = hand->Alpha();
        hand->SetAlpha(0);
        const bool isOnWholeEgg = isWholeEggSeen();
        hand->SetAlpha(shown);
        return isOnWholeEgg;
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
            {.Does = Listen("MOTHER_18"), .Hears = {"CHICKENS_19", "MOTHER_18"}, .Sees = hatched(1, egg + "1")},
            // Misses 1, 5 and 9 bring a try-again phrase.
            {.Does = TapNothing(), .Rungs = {WrongRung(1)}, .TriedAgain = true},
            // Where the first egg lies open, a tap goes through it.
            {.Does = TapAt({38.5f, -2.3f}), .Unheard = "RightAction", .TriedAgain = false},
            {.Does = TapNothing(), .TriedAgain = false},
            {.Does = TapNothing(), .Finger = false, .TriedAgain = false},
            {.Does = TapNothing(), .Finger = egg + "2", .Rungs = {WrongRung(5)}, .TriedAgain = true},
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
            // The finger shows an egg still whole, not the open shell in front of it.
            {.Does = Idle(7.5f),
             .Sees = {FingerOnAWholeEgg()},
             .Finger = egg + "2",
             .Rungs = {IdleRung(5), IdleRung(7)}},
            {.Does = Idle(4), .Rungs = {IdleRung(11)}},
            {.Does = Tap(egg + "2"), .Hears = {"RightAction", "CHICKENS_19"}, .Seconds = 7.5f},
            {.Does = Tap(egg + "3"), .Hears = {"RightAction", "CHICKENS_19"}, .Seconds = 7.5f},
            {.Does = Tap(brownEgg + "3"),
             .Ends = true,
             .Hears = {"RightAction", "CHICKENS_19"},
             .Sees = hatched(6, brownEgg + "3"),
             .Praised = true},
        });
}

} // namespace hen_rules_test
