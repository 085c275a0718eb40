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

/// Pulls so that the arc drawn comes down on the grass that far beyond the cub (before it where negative): an arc
/// grows by 4 for each unit pulled, from 7 at the bone. The pull that comes down at a cub keeps the finger well inside
/// the window, a tenth of its width from the edge, the fixed screen that every shape of window shows.
Gesture PullToLand(std::string cub, float beyond = 0)
{
    return Do(fmt::format("pull so that the arc comes down {} beyond {}", beyond, cub), [=](GameRules& rules) {
        const float bone = rules.NodeOf("Food")->Position().x;
        const float pull = std::max(rules.NodeOf(cub)->Position().x + beyond - bone - 7, 0.1f) / 4;
        const Rect view = Eyes::View();
        if (beyond == 0) {
            EXPECT_GT(bone - pull, view.Min.x + view.Width() / 10) << "the pull goes to the edge of the window";
        }
        Pull(pull).Make(rules);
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
             // The finger shows the log, and goes at the tap that leaps it, rather than stay behind at it.
             {.Does = Idle(4.5f), .Finger = "Log_2", .Rungs = {IdleRung(10)}},
             {.Does = TapNothing(), .Sees = {PastTheLog("Log_2")}, .Finger = false, .Seconds = 1.5f},
             {.Does = Idle(7), .Hears = "MOM_10", .Sees = {Plays("Wolf", "Sad"), PastTheLog("Log_3", false)}},
             // A child who waits on at the log is told again what to do, and the hints begin again.
             {.Does = Idle(10.5f), .Hears = "MOM_10", .Finger = false, .Rungs = {IdleRung(10), IdleRung(14)}},
             {.Does = TapNothing(), .Ends = true, .Hears = "RightAction2", .Praised = true},
         });
}

TEST_F(GameRules, WolfCubsCatchTheirBones)
{
    Play({.Scene = "Wolf",
          .Checkpoint = "t2_c5_a2_p5_wolf_food",
          .Node = "Feeding",
          .Seconds = 2,
          .AnyRow = "PlayerTap"},
         {
             // A throw while the cub still asks: it catches the bone and eats, says thank you, and the next cub asks.
             // Each cub stands further on than the one before, and only the pull that reaches it feeds it.
             {.Does = PullToLand("Wolfing"), .Hears = {"wolfling_27", "wolfling_28"}, .Seconds = 10},
             // Too short a pull lands before the cub, which is sad; stray taps are wrong.
             {.Does = PullToLand("Wolfing_2", -2.5f),
              .Sees = {Plays("Wolfing_2", "Sad")},
              .Seconds = 0.5f,
              .TriedAgain = false},
             {.Does = TapNothing()},
             {.Does = TapNothing(), .Hears = "WrongAction", .Rungs = {WrongRung(2)}},
             {.Does = WrongTaps(2), .Hears = "wolfling_28", .Rungs = {WrongRung(4)}},
             // Every fourth throw that misses, the mother says to try again.
             {.Does = Repeat(2, PullToLand("Wolfing_2", -2.5f)), .TriedAgain = false},
             {.Does = PullToLand("Wolfing_2", -2.5f), .Rungs = {AnswersRung(4)}, .TriedAgain = true},
             // A child who waits sees the cub sad, the bone swell, hears the request again and sees the pull.
             {.Does = Idle(10),
              .Hears = "wolfling_28",
              .Finger = "Food",
              .Rungs = {IdleRung(5), IdleRung(7), IdleRung(8), IdleRung(10)}},
             {.Does = Idle(4), .Rungs = {IdleRung(14)}}, // a child who waits on: the hints begin again
             {.Does = PullToLand("Wolfing_2"), .Hears = "_wolfling_29", .Seconds = 5},
             {.Does = PullToLand("Wolfing_2"), .Hears = {"wolfling_27", "wolfling_31"}, .Seconds = 12},
             // The pull that fed the cub in the middle falls short of the one in front.
             {.Does = PullToLand("Wolfing_2"), .Sees = {Plays("Wolfing_3", "Sad")}, .Seconds = 0.5f},
             {.Does = PullToLand("Wolfing_3"), .Hears = "wolfling_32", .Seconds = 5},
             // An arc drawn over the cub's back, that would come down on the grass behind it, reaches it.
             {.Does = PullToLand("Wolfing_3", 2), .Hears = "wolfling_33", .Seconds = 5},
             {.Does = Idle(15), .Hears = "wolfling_33"},
             {.Does = PullToLand("Wolfing_3"), .Ends = true, .Closing = {"wolfling_34"}},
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
    Play({.Scene = "Wolf",
          .Checkpoint = "gameplay_wolf_playwithkids",
          .Node = "Jumping",
          .Seconds = 3,
          .AnyRow = "PlayerTap"},
         {
             {.Does = Listen("MOM_18")},
             // A child who waits hears the task and sees the line, and again after a while.
             {.Does = Idle(7.5f),
              .Hears = "MOM_18",
              .Sees = {LineShown("Over", false)},
              .Rungs = {IdleRung(4), IdleRung(7)}},
             {.Does = Idle(1.8f), .Sees = {LineShown("Over")}, .Finger = "Over", .Rungs = {IdleRung(9)}},
             {.Does = Idle(13.5f), .Hears = "MOM_18", .Rungs = {IdleRung(16)}},
             // Half the way is not the jump; nor are taps beside it, which the hints count.
             {.Does = TraceDots("Over", 0.5f),
              .Hears = "LineDraw",
              .Silenced = "LineDraw",
              .Sees = {At("Wolfing_2", "Over", 1)},
              .Seconds = 1},
             // Taps beside the line, as the end of a trace that leaves it: the wrong sound, the line shown, ...
             {.Does = TapAt({50, -22}), .Hears = "WrongAction", .Rungs = {WrongRung(2)}, .Seconds = 0.5f},
             {.Does = TapAt({50, -22}), .Sees = {LineShown("Over")}, .Rungs = {WrongRung(3)}, .Seconds = 0.5f},
             // ... and, counted afresh from a trace that leaves the line again, a try-again and the task again.
             {.Does = TraceDots("Over", 0.3f), .Hears = "LineDraw", .Seconds = 1},
             {.Does = Repeat(3, TapAt({50, -22})), .Hears = "WrongAction", .Seconds = 0.5f, .TriedAgain = false},
             {.Does = TapAt({50, -22}), .Rungs = {WrongRung(5)}, .Seconds = 2.5f, .TriedAgain = true},
             {.Does = Repeat(2, TapAt({50, -22})), .Hears = {"WrongAction", "MOM_18"}, .Rungs = {WrongRung(7)}},
             // The next turn begins as the mother has asked for it.
             {.Does = TraceDots("Over"), .Hears = {"LineDraw", "MOM_19", "MOM_20"}, .Seconds = 18},
             // It gives its hints afresh.
             {.Does = Idle(7.5f), .Hears = "MOM_20"},
             {.Does = Idle(1.8f), .Sees = {LineShown("Round")}, .Finger = "Round"},
             {.Does = TraceDots("Round", 0.6f), .Hears = "LineDraw", .Sees = {At("Wolfing_2", "Round", 1)}},
             // Tracing starts the idle count again.
             {.Does = Idle(3), .Unheard = "MOM_20"},
             {.Does = Idle(2), .Hears = "MOM_20"},
             {.Does = TraceDots("Round"),
              .Ends = true,
              .Closing = {"MOM_21", "WOLFLING_22"},
              .Hears = "LineDraw",
              .Silenced = "LineDraw"},
         });
}

} // namespace wolf_rules_test
