#include "content/game_rules.h"
#include "engine/render/sprite_renderer.h"

namespace plane_rules_test {

using namespace tests;
using namespace engine;
namespace Eyes = playtest::Eyes;

/// The pale picture of a piece at its place, which the hints light up.
Sight SilhouetteShown(std::string place)
{
    return Holds("the silhouette at " + place, [=](GameRules& rules) {
        return rules.NodeOf("Places/" + place + "/Ghost")->Attached<SpriteRenderer>()->GetColor().a > 0.2f;
    });
}

Sight SilhouetteHidden(std::string place)
{
    return Holds("no silhouette at " + place, [=](GameRules& rules) {
        return rules.NodeOf("Places/" + place + "/Ghost")->Attached<SpriteRenderer>()->GetColor().a < 0.05f;
    });
}

TEST_F(GameRules, StairsOfThePlane)
{
    Play({.Scene = "Plane",
          .Checkpoint = "t6_c10_a3_p2_Plane_stairs",
          .Node = "Stairs",
          .Seconds = 3,
          .Before = {Listen("MOM_09")},
          .CompletedAs = "",
          .Task = "MOM_09",
          .AnyRow = "PlayerTap"},
         {
             {.Does = TapNothing(), .Sees = {HeardTryAgain()}, .Praised = false, .TriedAgain = true},
             // Dropped away from its place, a piece shakes and flies back.
             {.Does = Drag("Base", "Line"),
              .Hears = "WrongAction",
              .Unheard = "RightAction",
              .Sees = {NotAt("Base", "Places/Base")}},
             // Any piece may come first; it flies in, and the mother praises it.
             {.Does = Drag("Top", "Places/Top"),
              .Hears = "RightAction",
              .Sees = {At("Top", "Places/Top")},
              .Seconds = 1,
              .Praised = true},
             // The help goes to the first piece still loose: the cart, which lit up nothing yet.
             {.Does = Idle(3.5f), .Sees = {SilhouetteHidden("Base")}, .Finger = false, .TaskAgain = false},
             {.Does = Idle(1), .Sees = {SilhouetteShown("Base")}, .Rungs = {IdleRung(5)}},
             {.Does = Idle(2), .Rungs = {IdleRung(7)}, .TaskAgain = true},
             {.Does = Idle(11.5f), .Finger = false, .Rungs = {IdleRung(10), IdleRung(15)}},
             {.Does = Idle(1.5f), .Finger = "Line/Start", .Rungs = {IdleRung(20)}},
             {.Does = Drag("Base", "Places/Base"),
              .Hears = "RightAction",
              .Sees = {At("Base", "Places/Base")},
              .Praised = true},
             {.Does = Drag("Steps", "Places/Steps"),
              .Hears = "RightAction",
              .Sees = {At("Steps", "Places/Steps")},
              .Praised = true},
             {.Does = Idle(15), .Hears = "MOM_09"},
             {.Does = WrongTaps(3), .Hears = "WrongAction", .Rungs = {WrongRung(3)}, .TriedAgain = true},
             {.Does = WrongTaps(1), .Hears = "WrongAction", .Rungs = {WrongRung(4)}},
             {.Does = Idle(21.5f), .Rungs = {IdleRung(21)}, .TaskAgain = true},
             {.Does = Drag("Rail", "Places/Rail"), .Ends = true, .Hears = "RightAction", .Praised = true},
         });
}

/// Taps the screen as often as a child does, keeping the plane up, until the counter reads that many passes.
Gesture FlyUntil(std::string count)
{
    return Do("fly until " + count, [=](GameRules& rules) {
        constexpr float TapEvery = 0.7f;
        constexpr float AtMost = 240;
        for (float flown = 0; flown < AtMost && GameRules::CounterText() != count && rules.IsRunning();
             flown += TapEvery) {
            rules.TapWorld(Eyes::View().Center() + Vec2(0, 2));
            rules.Wait(TapEvery);
        }
    });
}

/// Lets the obstacles come for a while without a tap, and fails when two of them in flight ever come closer than the
/// 4 s between launches allow: they drift at 3 units a second.
Gesture IdleWatchingTheGaps(float seconds)
{
    return Do(fmt::format("idle {} s, watching the gaps between obstacles", seconds), [=](GameRules& rules) {
        constexpr float LeastGap = 4 * 3 - 0.2f;
        const Rect flight{{47, -3.2f}, {76.1f, 3.2f}};
        float closest = std::numeric_limits<float>::infinity();
        for (float watched = 0; watched < seconds; watched += 0.1f) {
            std::vector<float> flying;
            for (const Node* obstacle : rules.NodeOf("Obstacles")->Children())
                if (flight.Contains(obstacle->Position()))
                    flying.push_back(obstacle->Position().x);
            for (size_t one = 0; one < flying.size(); ++one)
                for (size_t other = one + 1; other < flying.size(); ++other)
                    closest = std::min(closest, std::abs(flying[one] - flying[other]));
            rules.Wait(0.1f);
        }
        EXPECT_GE(closest, LeastGap) << "two obstacles came in less than 4 s apart";
    });
}

/// The last pass ends the flight: the plane flies off down to the right, by (5, -4) in 3 s, at an even pace.
Gesture FlyTheLastAndWatchTheFlyOff()
{
    return Do("fly the last pass, and watch the plane fly off", [](GameRules& rules) {
        FlyUntil("the end").Make(rules);
        constexpr float Glance = 0.6f;
        std::vector<Vec2> seen;
        for (int glance = 0; glance < 3; ++glance) {
            seen.emplace_back(rules.NodeOf("Plane")->Position());
            rules.Wait(Glance);
        }
        // Play stops as the fly-off begins, and the fly-off takes 3 s: the glances fall within it.
        constexpr Vec2 EachGlance = Vec2(5, -4) * (Glance / 3);
        for (size_t step = 1; step < seen.size(); ++step) {
            EXPECT_NEAR(seen[step].x - seen[step - 1].x, EachGlance.x, 0.05f) << "glance " << step;
            EXPECT_NEAR(seen[step].y - seen[step - 1].y, EachGlance.y, 0.05f) << "glance " << step;
        }
    });
}

TEST_F(GameRules, FlyThePlane)
{
    Play({.Scene = "Plane",
          .Checkpoint = "t6_c10_a3_p3_Plane_fly",
          .Node = "Flight",
          .Seconds = 1,
          .Before = {Listen("MOM_12")},
          .CompletedAs = "",
          .Task = "MOM_12",
          .AnyRow = "PlayerTap"},
         {
             // Without a tap the plane sinks to the ground, and the first mountain or tree hits it: it does not
             // count.
             {.Does = Idle(11),
              .Shows = "0/10",
              .Hears = "WrongAction",
              .Rungs = {WrongRung(1)},
              .TriedAgain = true,
              .TaskAgain = false},
             // Hit after hit, the task comes again at the seventh and the finger at the ninth.
             // After hits, every launch still keeps its distance from the one before.
             {.Does = IdleWatchingTheGaps(25),
              .Shows = "0/10",
              .Hears = "WrongAction",
              .Finger = false,
              .Rungs = {WrongRung(3), WrongRung(7)},
              .TriedAgain = true,
              .TaskAgain = true},
             {.Does = Idle(14),
              .Shows = "0/10",
              .Hears = "WrongAction",
              // The finger taps in the middle of the sky: a tap anywhere lifts the plane.
              .Finger = "FlightSky",
              .Rungs = {WrongRung(9)},
              .TriedAgain = true},
             // A clean pass takes the finger away; the first is praised.
             {.Does = FlyUntil("1/10"), .Shows = "1/10", .Finger = false, .Praised = true},
             {.Does = FlyUntil("5/10"), .Hears = "RightAction", .Praised = false},
             // So is the sixth.
             {.Does = FlyUntil("6/10"), .Praised = true},
             {.Does = Idle(15), .Hears = {"MOM_12", "RightAction"}, .TriedAgain = true},
             {.Does = FlyTheLastAndWatchTheFlyOff(), .Ends = true, .Hears = "RightAction", .Praised = true},
         });
}

Sight ShineSweeping()
{
    return Holds("the shine sweeping over the pictures",
                 [](GameRules& rules) { return rules.NodeOf("Shine")->Position().x > -14; });
}

TEST_F(GameRules, DifferencesOfThePlanes)
{
    Play({.Scene = "Plane",
          .Checkpoint = "t6_c10_a3_p4_Plane_differences",
          .Node = "Pictures",
          .Seconds = 1.5f,
          .Before = {Listen("MOM_15")},
          .CompletedAs = "",
          .Task = "MOM_13",
          .AnyRow = "PlayerTap"},
         {
             {.Does = TapNothing(), .Hears = "WrongAction", .Unheard = "T_3_1", .Rungs = {WrongRung(1)}},
             // Counted in the order of finding, whichever picture is tapped.
             {.Does = Tap("Second/Back"), .Hears = {"T_3_1", "RightAction"}},
             // A found difference takes no more taps.
             {.Does = Tap("First/Back"), .Hears = "WrongAction", .Unheard = "T_3_2"},
             {.Does = Tap("First/Tail"), .Hears = {"T_3_2", "RightAction"}},
             {.Does = TapNothing(), .Hears = "WrongAction"},
             {.Does = TapNothing()},
             // The third wrong tap in a row sweeps the shine over the first difference still to find.
             {.Does = TapNothing(), .Hears = "WrongAction", .Sees = {ShineSweeping()}, .Rungs = {WrongRung(3)}},
             {.Does = Idle(7), .Finger = false, .Rungs = {IdleRung(4), IdleRung(5), IdleRung(7)}, .TaskAgain = true},
             {.Does = Idle(1), .Finger = "Plane2", .Rungs = {IdleRung(9)}},
             {.Does = Tap("Second/Stripe"), .Hears = {"T_3_3", "MOM_14", "RightAction"}, .Finger = false},
             {.Does = Tap("First/Window"), .Hears = {"T_3_4", "MOM_15", "RightAction"}, .Praised = false},
             {.Does = Idle(15), .Hears = {"MOM_15", "MOM_14"}, .Rungs = {IdleRung(10)}, .TaskAgain = true},
             {.Does = WrongTaps(5), .Hears = "WrongAction", .Rungs = {WrongRung(5)}},
             {.Does = WrongTaps(2), .Hears = "WrongAction", .Rungs = {WrongRung(7)}, .TaskAgain = true},
             {.Does = WrongTaps(2), .Hears = {"MOM_14", "MOM_15", "WrongAction"}, .Rungs = {WrongRung(9)}},
             {.Does = WrongTaps(1), .Hears = "WrongAction", .Rungs = {WrongRung(10)}},
             {.Does = Tap("Second/Wing"), .Ends = true, .Closing = {"T_3_5"}, .Hears = "RightAction", .Praised = true},
         });
}

} // namespace plane_rules_test
