#include "content/game_rules.h"

namespace goose_rules_test {

using namespace tests;
using namespace engine;
namespace Eyes = playtest::Eyes;

/// Holds a finger on the flock, a little ahead of it, for as long as the game lasts.
Gesture LeadTheFlock(float seconds)
{
    return Do(fmt::format("lead the flock for {} s", seconds), [=](GameRules& rules) {
        const Node* flock = rules.NodeOf("Flock");
        playtest::Hands& finger = rules.Hands();
        finger.Press(Eyes::ToScreen(flock->Position()));
        finger.WaitFrames(1);
        for (int frames = playtest::Hands::FramesIn(seconds); frames > 0 && rules.IsRunning(); --frames) {
            finger.MoveTo(Eyes::ToScreen(Vec2(flock->Position()) + Vec2(0.6f, 0)));
            finger.WaitFrames(1);
        }
        finger.Lift();
        finger.WaitFrames(2);
    });
}

TEST_F(GameRules, CompareTheGooseAndTheDuck)
{
    Play({"Goose", "t1_c4_a4_p3_goose_compare", "Compare", 3},
         {
             {.Does = Listen("MOTHER_12")},
             // The other bird, or the grass, answers nothing: the question stays.
             {.Does = Tap("Goose"), .Unheard = "MOTHER_13"},
             {.Does = TapNothing(), .Unheard = "MOTHER_13"},
             {.Does = Tap("Duck"), .Hears = "MOTHER_13", .Seconds = 10},
             {.Does = Listen("MOTHER_14")},
             {.Does = Tap("Duck"), .Unheard = "MOTHER_15"},
             {.Does = Tap("Goose"), .Hears = "MOTHER_15", .Seconds = 10},
             {.Does = Listen("MOTHER_16")},
             {.Does = Idle(10), .Finger = true},
             {.Does = Tap("Goose"), .Hears = "MOTHER_17", .Finger = false, .Seconds = 10},
             {.Does = Listen("MOTHER_18")},
             {.Does = Tap("Duck"), .Hears = "DUCK_58", .Seconds = 10},
             {.Does = Listen("MOTHER_20")},
             {.Does = Tap("Goose"), .Hears = "GOOSE_58", .Seconds = 10},
             {.Does = Listen("MOTHER_22")},
             {.Does = Tap("Goose"), .Unheard = "DUCK_58"},
             {.Does = Tap("Duck"), .Ends = true, .Hears = "DUCK_58"},
         });
}

TEST_F(GameRules, LeadTheGeese)
{
    Vec2 start;
    const auto stays = Holds("the flock where it was", [&](GameRules& rules) {
        return glm::distance(Vec2(rules.NodeOf("Flock")->Position()), start) < 0.2f;
    });
    Play({"Goose", "t1_c4_a4_p5_goose_lead", "Flight", 1},
         {
             {.Does = Listen("MOTHER_28")},
             {.Does =
                  Do("note where the flock is", [&](GameRules& rules) { start = rules.NodeOf("Flock")->Position(); })},
             // A cloud puffs up and a tap on the sky does nothing: neither moves the flock.
             {.Does = Tap("Puffs/Cloud2"), .Sees = {stays}},
             {.Does = TapNothing(), .Sees = {stays}},
             {.Does = LeadTheFlock(2),
              .Sees = {Holds("the flock further on",
                             [&](GameRules& rules) { return rules.NodeOf("Flock")->Position().x > start.x + 1; })}},
             {.Does = LeadTheFlock(60), .Ends = true, .Hears = "GOOSE_29"},
         });
}

} // namespace goose_rules_test
