#include "content/game_rules.h"
#include "engine/render/sprite_renderer.h"
#include "playtest/player/eyes.h"

namespace tutorial_rules_test {

using namespace engine;
using namespace tests;

/// Waits for Tumo to ask, then taps the thing, as the child who listens.
Gesture SelectWhenAsked(std::string path)
{
    return Do("taps " + path + " when asked", [path](GameRules& rules) {
        ASSERT_TRUE(rules.WaitUntil([] { return IsGameOnNodeRunning("Select"); }, 60));
        rules.Wait(0.5f);
        rules.TapWorld(rules.AimAt(path));
        ASSERT_TRUE(rules.WaitUntil([] { return !IsGameOnNodeRunning("Select"); }, 5));
    });
}

/// The dots of the line from Tumo to the pets, from Tumo's end.
std::vector<Vec2> DotsToThePets(GameRules& rules)
{
    std::vector<Vec2> dots;
    for (const SpriteRenderer* dot : rules.NodeOf("ToPets")->FindAllBelow<SpriteRenderer>())
        dots.emplace_back(dot->GetNode()->Position());
    std::ranges::sort(dots, [](Vec2 a, Vec2 b) { return a.x > b.x; });
    return dots;
}

/// Draws along the dots up to that share of them, and lifts.
Gesture Trace(float share)
{
    return Do(fmt::format("draws along {:.0f}% of the dots", share * 100), [share](GameRules& rules) {
        const std::vector<Vec2> dots = DotsToThePets(rules);
        const auto last = static_cast<size_t>(share * static_cast<float>(dots.size() - 1));
        rules.Hands().Press(playtest::Eyes::ToScreen(dots.front()));
        for (size_t i = 1; i <= last; ++i) {
            rules.Hands().MoveTo(playtest::Eyes::ToScreen(dots[i]));
            rules.Hands().WaitFrames(2);
        }
        rules.Hands().Lift();
        rules.Hands().WaitFrames(2);
    });
}

Sight HeardTryAgain(bool heard)
{
    return Holds(heard ? "a try-again phrase" : "no try-again phrase", [heard](GameRules& rules) {
        const auto heardNow = rules.Heard();
        return heard ==
               std::ranges::any_of(heardNow, [](const std::string& clip) { return clip.starts_with("MOTHER_IA"); });
    });
}

const Vec2 InTheSky{-1, 3.6f};

TEST_F(GameRules, TapWhatTumoNames)
{
    // The first turn: the cat.
    Play({.Scene = "Tutorial", .Checkpoint = "", .Node = "Select", .Seconds = 2, .AnyRow = "PlayerTap"},
         {
             {.Does = TapNothing(), .Unheard = "WrongAction"}, // a tap on nothing is not heard
             {.Does = Tap("Dog"), .Hears = "WrongAction"},     // the dog answers, but it is not the cat
             {.Does = Tap("Dog"), .Hears = "WrongAction", .Unheard = "OB_KID_1"}, // nor is it held against the child
             {.Does = Tap("Ball"), .Hears = "WrongAction", .Unheard = "OB_KID_1"},
             {.Does = Tap("Ball"),
              .Hears = {"WrongAction", "OB_KID_1"},
              .Rungs = {WrongRung(2)}}, // the second miss: Tumo asks again
             {.Does = Idle(15), .Hears = "OB_KID_1", .Rungs = {IdleRung(6), IdleRung(13)}},

             // After the hints have started again, the fifth miss shows the cat.
             {.Does = Repeat(5, Tap("Ball")),
              .Hears = {"WrongAction", "OB_KID_1"},
              .Finger = "Cat",
              .Rungs = {WrongRung(2), WrongRung(5)}},
             {.Does = Tap("Cat"), .Ends = true, .Hears = "RightAction"},
         });
}

TEST_F(GameRules, TraceTheDotsToThePets)
{
    Play({.Scene = "Tutorial",
          .Checkpoint = "",
          .Node = "Trace",
          .Seconds = 2,
          .Before = {SelectWhenAsked("Cat"), SelectWhenAsked("Ball")},
          .AnyRow = "PlayerTap"},
         {
             {.Does = Idle(4)}, // the demonstration is over
             // A stray tap counts going down and up.
             {.Does = TapAt(InTheSky), .Sees = {HeardTryAgain(true)}, .Rungs = {WrongRung(2)}, .TriedAgain = true},
             // Starting on the line forgives.
             {.Does = Trace(0.5f), .Hears = "LineDraw", .Sees = {HeardTryAgain(false)}, .TriedAgain = false},
             {.Does = TapAt(InTheSky),
              .Sees = {HeardTryAgain(true)},
              .Finger = false,
              .Rungs = {WrongRung(2)},
              .TriedAgain = true},
             // The fifth miss shows the way.
             {.Does = TapAt(InTheSky), .Finger = "ToPets", .Rungs = {WrongRung(5)}, .Seconds = 0.5f},
             {.Does = Idle(4)},
             {.Does = Idle(4), .Finger = "ToPets", .Rungs = {IdleRung(7)}},
             {.Does = Trace(1), .Ends = true, .Hears = "LineDraw", .Silenced = "LineDraw"},
         });
}

} // namespace tutorial_rules_test
