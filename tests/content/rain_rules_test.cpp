#include "content/game_rules.h"

#include "content/weather/rain/blow_clouds.h"
#include "engine/scene/scene.h"
#include "playtest/player/eyes.h"

namespace rain_rules_test {

using namespace tests;
using namespace engine;
namespace Eyes = playtest::Eyes;

/// Taps the ground to one side of the ladybug and then the other, so that she keeps walking out from under the drops.
Gesture KeepHerMoving(float seconds)
{
    return Do("keep the ladybug moving", [seconds](GameRules& rules) {
        constexpr float stride = 3, legSeconds = 1.2f;
        for (int leg = 0; leg * legSeconds < seconds; ++leg) {
            const Vec2 at = rules.AimAt("LadyBag");
            const Rect view = Eyes::View();
            float x = at.x + (leg % 2 == 0 ? stride : -stride);
            if (x > view.Max.x - 2.5f || x < view.Min.x + 2.5f)
                x = at.x - (leg % 2 == 0 ? stride : -stride);
            rules.Hands().Tap(Eyes::ToScreen({x, at.y - 1}));
            rules.Hands().Wait(legSeconds);
        }
    });
}

TEST_F(GameRules, SaveTheLadybugFromTheRain)
{
    Play({.Scene = "Rain",
          .Checkpoint = "t2_c17_a2_p2_Rain_resque",
          .Node = "Drops",
          .Seconds = 1,
          .AnyRow = "PlayerTap"},
         {
             {.Does = Listen("RAIN_MOM_11")},
             // Drops that land on her do not count, and the first makes her speak.
             {.Does = Idle(6), .Shows = "0/6", .Hears = "RAIN_BUG_12"},
             // Those that she walks out from under do.
             {.Does = KeepHerMoving(8),
              .Hears = "RAIN_BUG_12",
              .Sees = {Holds("some avoided", [](GameRules& rules) { return rules.CounterText() != "0/6"; })}},
             // Nine seconds after the last touch, the finger shows her the way out.
             {.Does = Idle(7.5f), .Hears = "RAIN_BUG_12", .Finger = "LadyBag", .Rungs = {IdleRung(9)}},
             {.Does = Idle(15), .Hears = {"RAIN_MOM_11", "RAIN_BUG_12"}, .Rungs = {IdleRung(12)}},
             {.Does = KeepHerMoving(40),
              .Ends = true,
              .Closing = {"RAIN_MOM_13"},
              .Hears = {"RAIN_BUG_12", "RAIN_KID_14", "RAIN_KID_17", "RAIN_MOM_15", "RAIN_MOM_17"},
              .Praised = true,
              .TriedAgain = true},
         });
}

/// Taps the first cloud in view of that kind.
Gesture TapCloud(bool grey)
{
    return Do(grey ? "tap a grey cloud" : "tap a white cloud", [grey](GameRules& rules) {
        const auto inView = [grey]() -> std::optional<Vec2> {
            const Rect view = Eyes::View();
            for (const auto* cloud : FindComponents<content::rain::Cloud>()) {
                const Vec2 at = cloud->GetNode()->Position();
                // Away from the edges, and not one that waits in the pool.
                if (cloud->IsDark() == grey && !cloud->IsDestroyed() && at.x > view.Min.x + 1.5f &&
                    at.x < view.Max.x - 1.5f && at.y > view.Min.y && at.y < view.Max.y)
                    return at;
            }
            return std::nullopt;
        };
        // The clouds drift by: wait for one as a child would.
        constexpr float longestWait = 15;
        ASSERT_TRUE(rules.WaitUntil([&] { return inView().has_value(); }, longestWait)) << "no such cloud came";
        rules.Hands().Tap(Eyes::ToScreen(*inView()));
    });
}

TEST_F(GameRules, BlowTheRainCloudsAway)
{
    Play({.Scene = "Rain",
          .Checkpoint = "t2_c17_a2_p4_Rain_clouds",
          .Node = "Blowing",
          .Seconds = 1,
          .AnyRow = "PlayerTap"},
         {
             {.Does = Listen("RAIN_MOM_20"), .Shows = "0/5", .Hears = "RAIN_SOUND"},
             {.Does = TapCloud(false),
              .Shows = "0/5",
              .Hears = "RAIN_KID_21",
              .Unheard = "RightAction",
              .Sees = {HeardTryAgain()},
              .TriedAgain = true},
             {.Does = TapCloud(true), .Shows = "1/5", .Hears = "RightAction"},
             {.Does = Idle(9),
              .Hears = {"RAIN_KID_21", "RAIN_SOUND"},
              .Finger = "Sky/Drift/Layer/Part3/B/Grey2",
              .Rungs = {IdleRung(5), IdleRung(9)}},
             {.Does = TapCloud(true), .Shows = "2/5", .Hears = "RightAction"},
             {.Does = TapCloud(true), .Shows = "3/5", .Hears = "RightAction"},
             {.Does = TapCloud(true), .Shows = "4/5", .Hears = "RightAction"},
             {.Does = WrongTaps(6),
              .Hears = "WrongAction",
              .Unheard = "RAIN_MOM_20",
              .Rungs = {WrongRung(5)},
              .TriedAgain = true},
             {.Does = WhenQuiet(TapNothing()), .Hears = "RAIN_MOM_20", .Rungs = {WrongRung(7)}},
             {.Does = Idle(15), .Hears = {"RAIN_MOM_20", "RAIN_KID_21", "RAIN_SOUND"}, .Rungs = {IdleRung(12)}},
             {.Does = WrongTaps(9),
              .Hears = {"RAIN_KID_21", "RAIN_MOM_20", "RAIN_SOUND"},
              .Rungs = {WrongRung(9)},
              .TriedAgain = true},
             {.Does = TapCloud(true), .Ends = true, .Hears = "RightAction", .Praised = true},
         });
}

TEST_F(GameRules, JumpOverThePuddles)
{
    Play({.Scene = "Rain",
          .Checkpoint = "t2_c17_a2_p6_Rain_jump",
          .Node = "Puddles",
          .Seconds = 3,
          .AnyRow = "PlayerTap"},
         {
             // Tumo walks up to the first puddle.
             {.Does = Listen("RAIN_MOM_35"), .Shows = "0/3", .Hears = "step_*"},
             // Let go just after the start: he does not jump at all.
             {.Does = TraceDots("Path/Jump1", 0.1f),
              .Shows = "0/3",
              .Hears = "LineDraw",
              .Unheard = "START_JUMP",
              .Silenced = "LineDraw"},
             {.Does = TraceDots("Path/Jump1"),
              .Shows = "1/3",
              .Hears = {"LineDraw", "RightAction", "START_JUMP", "END_JUMP", "step_*"},
              .Unheard = "JUMP_IN_PUDDLE"},
             // Let go halfway: he jumps short, into the puddle, and that counts too.
             {.Does = TraceDots("Path/Jump2", 0.5f),
              .Shows = "2/3",
              .Hears = {"START_JUMP", "JUMP_IN_PUDDLE", "RAIN_KID_21", "step_*"}},
             {.Does = Idle(11), .Hears = "step_*", .Finger = "Path/Jump3"},
             {.Does = Idle(15), .Hears = "RAIN_MOM_35"},
             {.Does = TraceDots("Path/Jump3"),
              .Ends = true,
              .Closing = {"RAIN_KID_37", "RAIN_MOM_38"},
              .Hears = {"LineDraw", "RightAction", "START_JUMP", "END_JUMP"},
              .Silenced = "LineDraw",
              .Praised = true},
         });
}

} // namespace rain_rules_test
