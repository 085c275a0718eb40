#include "content/game_rules.h"
#include "engine/render/sprite_renderer.h"
#include "playtest/player/eyes.h"

namespace wolf_rules_test {

using namespace engine;
using namespace tests;
namespace Eyes = playtest::Eyes;

/// Presses on the bone, pulls the finger that far to the left, and lets go.
Gesture Pull(float units)
{
    return Do(fmt::format("pull the bone {} to the left", units), [units](GameRules& rules) {
        const Vec2 bone = rules.NodeOf("Food")->Position();
        playtest::Hands& finger = rules.Hands();
        finger.Press(Eyes::ToScreen(bone));
        finger.WaitFrames(2);
        constexpr int steps = 10;
        for (int i = 1; i <= steps; ++i) {
            finger.MoveTo(Eyes::ToScreen(bone - Vec2(units * static_cast<float>(i) / steps, 0)));
            finger.WaitFrames(2);
        }
        finger.Lift();
        finger.WaitFrames(2);
    });
}

Sight PastTheLog(std::string log, bool past = true)
{
    return Holds((past ? "the wolf past " : "the wolf before ") + log, [log, past](GameRules& rules) {
        return past == (rules.NodeOf("Wolf")->Position().x > rules.NodeOf(log)->Position().x);
    });
}

TEST_F(GameRules, WolfHidingInTheBushes)
{
    Play({.Scene = "Wolf",
          .Checkpoint = "t2_c5_a2_p2_wolf_intro",
          .Node = "Hiding",
          .Seconds = 2,
          .AnyRow = "PlayerTap"},
         {
             {.Does = Listen("MOM_03")},
             {.Does = TapNothing(), .Unheard = "RightAction"},
             {.Does = TapNothing(), .Hears = "WrongAction", .Rungs = {WrongRung(2)}},
             {.Does = Idle(9.5f),
              .Hears = "MOM_03",
              .Finger = "Bush",
              .Rungs = {IdleRung(5), IdleRung(7), IdleRung(9), IdleRung(10)}},
             {.Does = Idle(15), .Hears = "MOM_03"},
             {.Does = WrongTaps(5), .Hears = "WrongAction", .Rungs = {WrongRung(5)}},
             {.Does = Tap("Wolf"), .Ends = true, .Hears = "RightAction"},
         });
}

TEST_F(GameRules, WolfLeapsTheLogs)
{
    Play({.Scene = "Wolf", .Checkpoint = "t2_c5_a2_p3_wolf_run", .Node = "Run", .Seconds = 3, .AnyRow = "PlayerTap"},
         {
             // He runs up to the log and waits there for the tap.
             {.Does = Idle(5), .Hears = "MOM_10", .Sees = {Plays("Wolf", "Idle"), PastTheLog("Log_1", false)}},
             {.Does = TapNothing(), .Sees = {PastTheLog("Log_1")}, .Seconds = 1.5f},
             {.Does = Idle(5), .Hears = "MOM_10", .Sees = {PastTheLog("Log_2", false)}, .Rungs = {IdleRung(6)}},
             {.Does = TapNothing(), .Sees = {PastTheLog("Log_2")}, .Seconds = 1.5f},
             {.Does = Idle(7), .Hears = "MOM_10", .Sees = {Plays("Wolf", "Sad"), PastTheLog("Log_3", false)}},
             {.Does = Idle(10.5f), .Rungs = {IdleRung(10)}},
             {.Does = TapNothing(), .Ends = true, .Hears = "RightAction2", .Praised = true},
         });
}

TEST_F(GameRules, WolfCubsCatchTheirBones)
{
    Play({"Wolf", "t2_c5_a2_p5_wolf_food", "Feeding", 2},
         {
             // A throw while the cub still asks: it catches the bone and eats. Each cub stands further on than the
             // one before, and only the pull that reaches it feeds it.
             {.Does = Pull(0.6f), .Hears = "wolfling_27", .Seconds = 10},
             // Too short a pull lands before the cub, which is sad; stray taps are wrong.
             {.Does = Pull(0.5f), .Sees = {Plays("Wolfing_2", "Sad")}, .Seconds = 0.5f},
             {.Does = TapNothing()},
             {.Does = TapNothing(), .Hears = "WrongAction"},
             {.Does = Idle(10), .Finger = true},
             {.Does = Pull(1.4f), .Hears = "_wolfling_29", .Seconds = 5},
             {.Does = Pull(1.4f), .Hears = "wolfling_27", .Seconds = 12},
             // The pull that fed the cub in the middle falls short of the one in front.
             {.Does = Pull(1.4f), .Sees = {Plays("Wolfing_3", "Sad")}, .Seconds = 0.5f},
             {.Does = Pull(2.2f), .Hears = "wolfling_32", .Seconds = 5},
             {.Does = Pull(2.2f), .Hears = "wolfling_33", .Seconds = 5},
             {.Does = Idle(15), .Hears = "wolfling_33"},
             {.Does = Pull(2.2f), .Ends = true},
         });
}

/// Whether the dots of that line are shown, as the hint shows the way.
Sight LineShown(std::string line, bool shown = true)
{
    return Holds(fmt::format("the dots of {} {}", line, shown ? "shown" : "hidden"), [line, shown](GameRules& rules) {
        const auto dots = rules.NodeOf(line)->FindAllBelow<SpriteRenderer>();
        return shown == std::ranges::any_of(dots, [](const SpriteRenderer* dot) { return dot->Alpha() > 0.5f; });
    });
}

TEST_F(GameRules, WolfCubJumpsOverTheWolf)
{
    Play({"Wolf", "gameplay_wolf_playwithkids", "Jumping", 3},
         {
             {.Does = Listen("MOM_18")},
             // A child who waits hears the task and sees the line, and again after a while.
             {.Does = Idle(7.5f), .Hears = "MOM_18", .Sees = {LineShown("Over", false)}},
             {.Does = Idle(1.8f), .Sees = {LineShown("Over")}, .Finger = true},
             {.Does = Idle(13.5f), .Hears = "MOM_18"},
             // Half the way is not the jump; nor are taps beside it, which the hints count.
             {.Does = TraceDots("Over", 0.5f), .Silenced = "LineDraw", .Sees = {At("Wolfing_2", "Over", 1)}},
             {.Does = TapAt({50, -22}), .Hears = "WrongAction"},
             // The next turn begins as the mother has asked for it.
             {.Does = TraceDots("Over"), .Hears = "MOM_20", .Seconds = 18},
             // It gives its hints afresh.
             {.Does = Idle(7.5f), .Hears = "MOM_20"},
             {.Does = Idle(1.8f), .Sees = {LineShown("Round")}, .Finger = true},
             {.Does = TraceDots("Round", 0.6f), .Sees = {At("Wolfing_2", "Round", 1)}},
             // Tracing starts the idle count again.
             {.Does = Idle(3), .Unheard = "MOM_20"},
             {.Does = Idle(2), .Hears = "MOM_20"},
             {.Does = TraceDots("Round"), .Ends = true, .Silenced = "LineDraw"},
         });
}

} // namespace wolf_rules_test
