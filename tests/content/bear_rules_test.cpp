#include "content/game_rules.h"
#include "engine/core/screen.h"
#include "engine/render/renderer.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "engine/ui/rect_transform.h"
#include "playtest/album.h"
#include "playtest/player/eyes.h"

namespace bear_rules_test {

using namespace tests;
using namespace engine;
namespace Eyes = playtest::Eyes;

/// How many pixels of what the window shows in that part of the screen are orange.
int OrangePixelsShown(Rect screenArea)
{
    const Image shot = playtest::Screenshot();
    const Vec2 scale = Vec2(shot.Width(), shot.Height()) / Screen::Size();
    int orange = 0;
    for (int x = static_cast<int>(screenArea.Min.x * scale.x); x < static_cast<int>(screenArea.Max.x * scale.x); ++x) {
        for (int y = static_cast<int>(screenArea.Min.y * scale.y); y < static_cast<int>(screenArea.Max.y * scale.y);
             ++y) {
            const Pixel& pixel = shot.At(x, y);
            const int r = pixel.R, g = pixel.G, b = pixel.B;
            orange += r > 200 && r - b > 120 && g > b && r - g > 40 ? 1 : 0;
        }
    }
    return orange;
}

/// Where the node's picture is on the screen: a part of the game's view, or of its frame.
Rect ScreenAreaOf(const Node* node)
{
    if (const auto* rect = node->Attached<RectTransform>())
        return rect->WorldRect();
    const Rect world = node->Attached<Renderer>()->Bounds();
    const Vec2 a = Eyes::ToScreen(world.Min), b = Eyes::ToScreen(world.Max);
    return {glm::min(a, b), glm::max(a, b)};
}

/// That node's picture, as the child sees it, shows plenty of orange.
Sight ShownOrange(std::string node)
{
    return Holds(node + " shows orange", [node](GameRules& rules) {
        // As much as a small fish in a bear's mouth shows.
        constexpr int FewestOrangePixels = 150;
        return OrangePixelsShown(ScreenAreaOf(rules.NodeOf(node))) >= FewestOrangePixels;
    });
}

/// Taps the fish that the bear wants, and watches until the bear has it in its mouth.
Gesture FeedTheBear()
{
    return {"tap the fish, and watch the bear eat it",
            [](GameRules& rules) {
                rules.TapWorld(rules.AimAt("Fish"));
                auto* bear = rules.NodeOf("BearWhite")->Attached<SkeletonRenderer>();
                ASSERT_TRUE(rules.WaitUntil([bear] { return bear->CurrentAnimation() == "Swim_Eat"; }, 10));
                rules.Hands().WaitFrames(10);
            },
            true};
}

TEST_F(GameRules, FindTheBear)
{
    Play({.Scene = "Bear",
          .Checkpoint = "t2_c1_a3_p2_bear_intro_1",
          .Node = "FindTheBear",
          .Seconds = 2,
          .AnyRow = "PlayerTap"},
         {
             {.Does = Listen("MOM_03")},
             // Every second tap beside the bear is answered with the wrong-action sound.
             {.Does = TapNothing(), .Unheard = "WrongAction"},
             {.Does = TapNothing(), .Hears = "WrongAction", .Rungs = {WrongRung(2)}, .Seconds = 3},
             // Tumo is not the bear: he answers, and so does the wrong-action sound.
             {.Does = Tap("Tumo"), .Hears = "WrongAction", .Seconds = 3},
             // The idle hints count from that tap: the question again at 7 s, the finger at 9 s.
             {.Does = Idle(4.5f), .Hears = "MOM_03", .Finger = false, .Rungs = {IdleRung(5), IdleRung(7)}},
             {.Does = Idle(2), .Finger = "Bear", .Rungs = {IdleRung(9)}},
             {.Does = WrongTaps(10), .Hears = "WrongAction", .Rungs = {WrongRung(10)}},
             {.Does = Idle(10.5f), .Hears = "MOM_03", .Rungs = {IdleRung(10)}},
             {.Does = Tap("Bear"), .Ends = true, .Hears = {"RightAction", "MOM_04"}},
         });
}

TEST_F(GameRules, FeedTheCubs)
{
    Play({.Scene = "Bear", .Checkpoint = "t2_c1_a3_p5_bear_feed", .Node = "Meal", .Seconds = 3, .AnyRow = "PlayerTap"},
         {
             {.Does = Listen("MOM_12")},
             // The littlest cub is asked for: another cub, its food or the grass is no answer.
             {.Does = Tap("Cubs/Big"),
              .Unheard = "MOM_13",
              .Sees = {NotAt("Cubs/Big", "FitPoint", 1)},
              .TriedAgain = true},
             {.Does = Tap("Elements/Acorn"),
              .Hears = "WrongAction",
              .Unheard = "MOM_13",
              .Sees = {NotAt("Cubs/Little", "FitPoint", 1)}},
             {.Does = TapNothing(), .Unheard = "MOM_13"},
             {.Does = Tap("Cubs/Little"),
              .Hears = "MOM_13",
              .Sees = {At("Cubs/Little", "FitPoint")},
              .Seconds = 8,
              .Praised = true},
             // It eats its own food only.
             {.Does = Tap("Elements/Nut1"), .Unheard = "BEAR_CUB_small_14", .TriedAgain = true},
             {.Does = Tap("Elements/Acorn"), .Hears = "BEAR_CUB_small_14", .Seconds = 6},
             {.Does = Listen("MOM_15"), .Sees = {NotAt("Cubs/Little", "FitPoint", 1)}},
             {.Does = Idle(10),
              .Hears = "MOM_15",
              .Finger = "Cubs/Middle",
              .Rungs = {IdleRung(4), IdleRung(5), IdleRung(7), IdleRung(9)}},
             {.Does = Idle(4), .Rungs = {IdleRung(13)}}, // a child who waits on: the hints begin again
             {.Does = Tap("Cubs/Middle"), .Hears = "MOM_16", .Finger = false, .Seconds = 8, .Praised = true},
             {.Does = Tap("Elements/Berry1"), .Hears = "BEAR_CUB_big_17", .Seconds = 6},
             {.Does = Tap("Elements/Berry2"), .Hears = "BEAR_CUB_big_18", .Seconds = 6},
             {.Does = Listen("MOM_19")},
             {.Does = Tap("Cubs/Big"), .Hears = "MOM_20", .Seconds = 12, .Praised = true},
             {.Does = Tap("Elements/Nut1"), .Hears = "BEAR_CUB_the_biggest_21", .Seconds = 6},
             {.Does = Tap("Elements/Nut2"), .Hears = "BEAR_CUB_the_biggest_21", .Seconds = 6},
             {.Does = WrongTaps(5), .Rungs = {WrongRung(5)}},
             {.Does = WrongTaps(3), .Rungs = {WrongRung(8)}},
             {.Does = Tap("Elements/Nut3"), .Ends = true, .Closing = {"BEAR_CUB_the_biggest_22"}},
         });
}

TEST_F(GameRules, CatchFishForTheWhiteBear)
{
    Play({.Scene = "Bear",
          .Checkpoint = "t2_c1_a3_p9_bear_fishing",
          .Node = "Fishing",
          .Seconds = 6,
          .Task = "MOM_28",
          .AnyRow = "PlayerTap"},
         {
             {.Does = Listen("MOM_28"), .Shows = "0/5"},
             {.Does = Idle(1.5f), .Sees = {ShownOrange("Fish"), ShownOrange("Counter/Plate/Icon")}},
             // The other fish, the bear and the water are no catch.
             {.Does = Tap("Decoys/Blue"), .Shows = "0/5", .Seconds = 2, .TriedAgain = true},
             {.Does = Tap("BearWhite"), .Shows = "0/5", .Hears = "WrongAction", .Seconds = 2},
             {.Does = Tap("Water", {0, -4.2f}), .Shows = "0/5", .Seconds = 2, .TriedAgain = false},
             // The fish that the line asks for is the one on the counter, and the one that the bear eats.
             {.Does = FeedTheBear(), .Shows = "1/5", .Sees = {ShownOrange("BearWhite")}, .Praised = true},
             {.Does = TapNothing(), .Shows = "1/5", .Seconds = 2},
             {.Does = Idle(10),
              .Finger = "Fish",
              .Rungs = {IdleRung(4), IdleRung(5), IdleRung(7), IdleRung(9)},
              .TaskAgain = true},
             {.Does = Idle(5), .Rungs = {IdleRung(13)}}, // and begin again for a child who waits on
             {.Does = Tap("Fish"), .Shows = "2/5", .Finger = false, .Praised = false},
             // Only the taps on the other fish count toward the finger, the eighth bringing it.
             {.Does = Repeat(7, Tap("Decoys/Blue"), 0.6f),
              .Hears = "WrongAction",
              .Finger = false,
              .Seconds = 3,
              .TriedAgain = true},
             {.Does = Tap("Decoys/Blue"), .Finger = "Fish", .Rungs = {WrongRung(8)}, .Seconds = 3, .TriedAgain = true},
             {.Does = Tap("Fish"), .Shows = "3/5", .Finger = false, .Praised = false},
             {.Does = Tap("Fish"), .Shows = "4/5", .Praised = true},
             {.Does = Tap("Fish"), .Ends = true, .Praised = false},
         });
}

TEST_F(GameRules, PlayWithTheForestAnimals)
{
    float began = 0;
    const auto lookAtTheClock = [&began](GameRules&) { began = engine::Time::Now(); };
    const Sight overInTime =
        Holds("the play over after fifteen seconds", [&began](GameRules&) { return engine::Time::Now() - began < 16; });
    Play({.Scene = "Bear",
          .Checkpoint = "t2_c1_a3_p10_bear_actions",
          .Node = "Dance",
          .Seconds = 1,
          .AnyRow = "PlayerTap"},
         {
             // The time of play counts from the first tap on an animal: a child who only waits is helped first. The
             // finger picks the animal at random, which on the test's seed is the wolf.
             {.Does = Idle(5.5f), .Finger = "Wolf", .Rungs = {IdleRung(5)}},
             // Then it taps the animal itself, which acts.
             {.Does = Idle(8), .Hears = "WOLF_07", .Rungs = {IdleRung(10)}},
             {.Does = Do("look at the clock", lookAtTheClock), .Seconds = 0.01f},
             {.Does = Tap("Wolf"), .Hears = "WOLF_07"},
             // An act that runs is not started again.
             {.Does = Tap("Wolf"), .Unheard = "WOLF_07"},
             {.Does = Tap("Bear"), .Hears = "BEAR_05"},
             // The cubs climb onto each other's backs.
             {.Does = Tap("Cubs/Middle"), .Sees = {At("Cubs/Middle", "MiddleOnTop", 0.5f)}, .Seconds = 2},
             {.Does = WrongTaps(5), .Finger = "Wolf", .Rungs = {WrongRung(5)}},
             // The play lasts fifteen seconds.
             {.Does = Idle(4)},
             {.Does = Idle(1), .Ends = true, .Sees = {overInTime}},
         });
}

} // namespace bear_rules_test
