#include "content/game_rules.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/skeleton/skeleton_renderer.h"

namespace grasshopper_rules_test {

using namespace tests;
using namespace engine;

Sight Not(Sight sight)
{
    return Holds("no " + sight.Name, [=](GameRules& rules) { return !sight.Holds(rules); });
}

Sight IsShown(std::string node, bool shown)
{
    return Holds(fmt::format("{} {}", node, shown ? "shown" : "hidden"),
                 [=](GameRules& rules) { return rules.NodeOf(node)->IsActive() == shown; });
}

/// What they land on lies wholly beyond what every window shows, as wide as 21:9 and as tall as 4:3, of the view
/// where the camera stands.
Sight OutOfEveryWindow(std::vector<std::string> things)
{
    return Holds("out of every window", [=](GameRules& rules) {
        const Rect fixed = Camera::Main()->ViewBounds();
        const auto shownIn = [&](Vec2 shape) {
            return Rect::Around(fixed.Center(), fixed.Size() * Screen::ShownIn(shape).Size() / Screen::Size());
        };
        const Rect wide = shownIn({21, 9});
        const Rect tall = shownIn({4, 3});
        return std::ranges::none_of(things, [&](const std::string& thing) {
            const Rect bounds = rules.NodeOf(thing)->Attached<SkeletonRenderer>()->Bounds();
            return bounds.Overlaps(wide) || bounds.Overlaps(tall);
        });
    });
}

TEST_F(GameRules, CountTheGrasshoppers)
{
    Play({.Scene = "Grasshopper",
          .Checkpoint = "t2_c8_a2_p2_Grasshopper_find",
          .Node = "Story",
          .Seconds = 3,
          .AnyRow = "PlayerTap"},
         {
             {.Does = Listen("GS_MOM_9")},
             // A child who does nothing hears the task again, and then is shown a grasshopper.
             {.Does = Idle(7), .Hears = "GS_MOM_9", .Finger = false},
             {.Does = Idle(9), .Finger = "Count/Grasshopper0"},
             {.Does = TapNothing(), .Unheard = "GS_MOM_10"},
             // A touched grasshopper is counted and turns into its happy twin.
             {.Does = Tap("Count/Grasshopper2"),
              .Hears = "GS_MOM_10",
              .Sees = {IsShown("Count/Counted2", true), IsShown("Count/Grasshopper2", false)}},
             // Where it sat there is nothing left to count.
             {.Does = Listen()},
             {.Does = TapAt({41, -3.6f}), .Unheard = "GS_MOM_11", .Seconds = 0.5f},
             {.Does = TapNothing(), .Seconds = 0.5f},
             {.Does = TapNothing(), .Seconds = 0.5f},
             {.Does = TapNothing(), .Sees = {HeardTryAgain()}, .Seconds = 0.5f, .TriedAgain = true},
             // While she says the number, another touch counts nothing.
             {.Does = Do("tap two grasshoppers one after the other",
                         [](GameRules& rules) {
                             rules.TapWorld(rules.AimAt("Count/Grasshopper0"));
                             rules.TapWorld(rules.AimAt("Count/Grasshopper4"));
                         }),
              .Hears = "GS_MOM_11",
              .Unheard = "GS_MOM_12",
              .Sees = {IsShown("Count/Grasshopper4", true)}},
             {.Does = Tap("Count/Grasshopper4"), .Hears = "GS_MOM_12"},
             {.Does = Tap("Count/Grasshopper1"), .Hears = "GS_MOM_13"},
             // The last one counted late in the idle count: the task is not asked again over the last number, and
             // they all jump away out of sight, however wide the window.
             {.Does = Idle(3.5f)},
             {.Does = Tap("Count/Grasshopper3"),
              .Ends = true,
              .Closing = {"GS_MOM_14"},
              .Unheard = "GS_MOM_9",
              .Sees = {OutOfEveryWindow(
                  {"Count/Counted0", "Count/Counted1", "Count/Counted2", "Count/Counted3", "Count/Counted4"})}},
         });
}

/// Presses on Tumo where he rides, pulls to the left by that share of a full pull, and lets go.
Gesture Pull(float share)
{
    return Do(fmt::format("pull Tumo back by {} of a full pull", share), [=](GameRules& rules) {
        const Vec2 from = playtest::Eyes::ToScreen(rules.AimAt("Pond/Rider/Hero") + Vec2(0, 1));
        rules.Hands().Press(from);
        rules.Hands().SlideTo(from - Vec2(Screen::Width() * 0.2f * share, 0), 0.6f);
        rules.Wait(0.2f);
        rules.Hands().Lift();
    });
}

Sight RiderOn(int pad)
{
    return Holds(fmt::format("the rider on pad {}", pad), [=](GameRules& rules) {
        const Vec2 place = Vec2(rules.NodeOf(fmt::format("Pond/Lily{}", pad))->Position()) + Vec2(0.25f, -0.5f);
        return glm::distance(Vec2(rules.NodeOf("Pond/Rider")->Position()), place) < 0.3f;
    });
}

TEST_F(GameRules, JumpFromPadToPad)
{
    Play({.Scene = "Grasshopper",
          .Checkpoint = "t2_c8_a2_p4_Grasshopper_jump",
          .Node = "Story",
          .Seconds = 3,
          .AnyRow = "PlayerTap"},
         {
             {.Does = Listen("GS_MOM_25"), .Shows = "0/4"},
             // A press on Tumo without a pull is answered.
             {.Does = Pull(0), .Shows = "0/4", .Sees = {HeardTryAgain()}, .TriedAgain = true},
             // Too short a pull, or one the wrong way, makes no jump.
             {.Does = Pull(0.6f), .Shows = "0/4", .Hears = "GS_MOM_25", .Sees = {RiderOn(0)}},
             {.Does = Pull(-1), .Shows = "0/4", .Sees = {RiderOn(0)}},
             {.Does = Pull(1.1f), .Shows = "1/4", .Sees = {RiderOn(1)}},
             // Presses beside the rider bring the finger back at the fifth.
             {.Does = TapNothing()},
             {.Does = TapNothing(), .Hears = "GS_MOM_25"},
             {.Does = TapNothing()},
             {.Does = TapNothing(), .Hears = "GS_MOM_25"},
             {.Does = TapNothing(), .Finger = "Pond/Rider/Hopper", .Seconds = 1.5f},
             {.Does = Pull(1.1f), .Shows = "2/4", .Sees = {RiderOn(2)}},
             {.Does = Idle(9), .Hears = "GS_MOM_25"},
             {.Does = Pull(1.1f), .Shows = "3/4", .Sees = {RiderOn(3)}},
             {.Does = Pull(1.1f), .Ends = true},
         });
}

/// Waits for the grasshopper to take off, and then either touches it in the air or waits for it to land first. With
/// misses, touches the sky above the sitting grasshopper so many times instead.
Gesture TouchTheHopper(bool inTheAir, int misses = 0)
{
    const std::string name = misses > 0 ? fmt::format("miss the sitting grasshopper {} times", misses)
                             : inTheAir ? "touch the grasshopper in the air"
                                        : "catch the grasshopper as it sits";
    return Do(name, [=](GameRules& rules) {
        Node* hopper = rules.NodeOf("Catch/GrasshopperCatching");
        Vec3 last = hopper->Position();
        const auto moved = [&] {
            const Vec3 now = hopper->Position();
            return glm::distance(std::exchange(last, now), now) > 0.001f;
        };
        // A caught one is put back where it started before it hops again: that is no hop yet.
        ASSERT_TRUE(rules.WaitUntil(moved, 8));
        rules.Wait(0.2f);
        ASSERT_TRUE(rules.WaitUntil(moved, 8));
        if (!inTheAir) {
            rules.Wait(0.1f);
            ASSERT_TRUE(rules.WaitUntil([&] { return !moved(); }, 4));
            // The hop slows down at its end: make sure it is over.
            rules.Wait(0.4f);
        }
        if (misses == 0)
            return rules.TapWorld(Vec2(hopper->Position()) + Vec2(0, 0.7f));
        for (int i = 0; i < misses; ++i)
            rules.TapWorld(Vec2(hopper->Position()) + Vec2(0, 4));
    });
}

TEST_F(GameRules, CatchTheGrasshopper)
{
    std::vector<Move> moves = {
        {.Does = Listen("GS_MOM_33")},
        // Only a grasshopper that sits still is caught.
        {.Does = TouchTheHopper(true), .Unheard = "GD_MOM_NUM_1", .Seconds = 0.5f},
        {.Does = TouchTheHopper(false), .Hears = "GD_MOM_NUM_1", .Seconds = 0.5f, .Praised = false},
        {.Does = TouchTheHopper(false, 3), .Seconds = 0.5f, .TriedAgain = false},
        {.Does = TouchTheHopper(false, 1), .Seconds = 0.5f, .TriedAgain = true},
        {.Does = Idle(9), .Hears = "GS_MOM_33", .Finger = false},
        {.Does = Idle(8), .Finger = "Catch/GrasshopperCatching"},
    };
    // After every fourth catch the next one is praised too, and its number cuts the praise short.
    for (int i = 2; i <= 9; ++i)
        moves.push_back({.Does = TouchTheHopper(false),
                         .Hears = fmt::format("GD_MOM_NUM_{}", i),
                         .MayBeCut = "MOTHER_CA_",
                         .Seconds = 0.5f,
                         .Praised = i == 5 || i == 9});
    moves.push_back({.Does = TouchTheHopper(false),
                     .Ends = true,
                     .Closing = {"GD_MOM_NUM_10"},
                     .Hears = {"EndAnimalPart", "RightAction2"}});
    Play({.Scene = "Grasshopper",
          .Checkpoint = "t2_c8_a2_p5_Grasshopper_intro",
          .Node = "Story",
          .Seconds = 2,
          .AnyRow = "PlayerTap"},
         moves);
}

} // namespace grasshopper_rules_test
