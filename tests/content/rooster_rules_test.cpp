#include "content/game_rules.h"

namespace rooster_rules_test {

using namespace tests;
using namespace engine;
namespace Eyes = playtest::Eyes;

/// Holds a finger on the hen and keeps it this far ahead of her, towards the grain, for as long as the game lasts.
Gesture LeadTheHen(float seconds, float ahead = 0.8f)
{
    return Do(fmt::format("lead the hen for {} s", seconds), [=](GameRules& rules) {
        const Node* hen = rules.NodeOf("Hen");
        const Vec2 grain = rules.NodeOf("Grain")->Position();
        playtest::Hands& finger = rules.Hands();
        finger.Press(Eyes::ToScreen(rules.AimAt("Hen")));
        finger.WaitFrames(1);
        for (int frames = playtest::Hands::FramesIn(seconds); frames > 0 && rules.IsRunning(); --frames) {
            const Vec2 at = hen->Position();
            finger.MoveTo(Eyes::ToScreen(at + Normalized(grain - at) * ahead + Vec2(0, 1)));
            finger.WaitFrames(1);
        }
        finger.Lift();
        finger.WaitFrames(2);
    });
}

TEST_F(GameRules, LeadTheChickens)
{
    Vec2 start;
    const auto henStays = Holds("the hen where she was", [&](GameRules& rules) {
        return glm::distance(Vec2(rules.NodeOf("Hen")->Position()), start) < 0.2f;
    });
    Vec2 roosterAt;
    const auto rooster = [&](bool still) {
        return Holds(still ? "the rooster standing still" : "the rooster walking again", [&, still](GameRules& rules) {
            return still == (glm::distance(Vec2(rules.NodeOf("Rooster")->Position()), roosterAt) < 0.05f);
        });
    };
    Play({.Scene = "Rooster",
          .Checkpoint = "t1_c4_a2_p4_rooster_chickens",
          .Node = "Breakfast",
          .Seconds = 1,
          .AnyRow = "PlayerTap"},
         {
             {.Does = Listen("MOTHER_05")},
             {.Does =
                  Do("note where the hen stands", [&](GameRules& rules) { start = rules.NodeOf("Hen")->Position(); })},
             // A finger that was not put down on the hen or a chick leads nobody.
             {.Does = Drag("Grain", "Trough"), .Unheard = "LineDraw", .Sees = {henStays}, .TriedAgain = true},
             {.Does = TapNothing(), .Hears = "WrongAction", .Sees = {henStays}},
             // A tap on the rooster stops him for a while.
             {.Does = Do("tap the rooster",
                         [&](GameRules& rules) {
                             rules.TapWorld(rules.AimAt("Rooster"));
                             rules.Wait(0.3f);
                             roosterAt = rules.NodeOf("Rooster")->Position();
                         }),
              .Unheard = "LineDraw",
              .Sees = {henStays, rooster(true)},
              .Seconds = 1.2f},
             {.Does = Idle(1.5f), .Sees = {rooster(false)}},
             {.Does = Idle(7.5f), .Hears = "MOTHER_05", .Rungs = {IdleRung(4), IdleRung(5), IdleRung(7)}},
             {.Does = LeadTheHen(1.5f),
              .Hears = "LineDraw",
              .Sees = {Holds(
                  "the hen further on",
                  [&](GameRules& rules) { return glm::distance(Vec2(rules.NodeOf("Hen")->Position()), start) > 1; })}},
             // A child who waits on hears the task again as the hints begin again.
             {.Does = Idle(15), .Hears = "MOTHER_05", .Rungs = {IdleRung(11)}},
             {.Does = LeadTheHen(60),
              .Ends = true,
              .Hears = {"LineDraw", "MOTHER_07"},
              .Sees = {At("Hen", "Path/Point4", 1)}},
         });
}

} // namespace rooster_rules_test
