#include "content/game_rules.h"

namespace sheep_rules_test {

using namespace engine;
using namespace tests;

/// The cloud that has the colour of the sheep of that turn, and one that has not.
std::string RightCloud(int turn)
{
    return fmt::format("Clouds/Cloud{}", turn % 3 + 1);
}

std::string WrongCloud(int turn)
{
    return fmt::format("Clouds/Cloud{}", (turn + 1) % 3 + 1);
}

TEST_F(GameRules, MatchTheSheep)
{
    Play({.Scene = "Sheep",
          .Checkpoint = "t1_c3_a2_p3_sheep_cloud",
          .Node = "Flock",
          .Seconds = 5,
          .AnyRow = "PlayerTap"},
         {
             {.Does = Idle(1.5f), .Shows = "0/6"},
             {.Does = TapNothing(), .Shows = "0/6"},
             {.Does = Tap(WrongCloud(0)), .Shows = "0/6", .Unheard = "RightAction", .TriedAgain = true},
             {.Does = Tap("Sheep/Sheep1"), .Shows = "0/6"},
             {.Does = Tap(RightCloud(0)), .Shows = "1/6", .Praised = true},
             {.Does = Tap(RightCloud(1)), .Shows = "2/6", .Hears = "RightAction"},
             {.Does = Tap(WrongCloud(2)), .Shows = "2/6", .TriedAgain = true},
             {.Does = Tap(RightCloud(2)), .Shows = "3/6", .Praised = true},
             // The clouds have taken the next three colours.
             {.Does = Tap(WrongCloud(3)), .Shows = "3/6", .Unheard = "RightAction", .TriedAgain = true},
             {.Does = Tap(RightCloud(3)), .Shows = "4/6", .Hears = "RightAction"},
             {.Does = Tap(RightCloud(4)), .Shows = "5/6", .Praised = true},
             // The task and the finger, and the ladder begins again 4 s later.
             {.Does = Idle(15), .Hears = "MOTHER_04", .Rungs = {IdleRung(7), IdleRung(11)}},
             {.Does = Tap(RightCloud(5)), .Ends = true, .Hears = {"Farm", "RightAction"}},
         });
}

/// Along the line from the row's beginning, lifting the finger at that share of it.
Gesture Knit(float from, float to)
{
    return Do(fmt::format("draw from {} to {} of the row", from, to), [from, to](GameRules& rules) {
        const Vec2 start = rules.NodeOf("Work/Start")->Position(), end = rules.NodeOf("Work/End")->Position();
        rules.Hands().Drag(playtest::Eyes::ToScreen(glm::mix(start, end, from)),
                           playtest::Eyes::ToScreen(glm::mix(start, end, to)), 2.5f * std::abs(to - from), 0.2f);
        rules.Hands().WaitFrames(2);
    });
}

/// The knitted part of the row reaches that share of it.
Sight RowKnitTo(float share)
{
    return Holds(fmt::format("the row knitted to {}", share), [share](GameRules& rules) {
        const float empty = rules.NodeOf("Work/MaskEmpty")->Position().x,
                    full = rules.NodeOf("Work/MaskFull")->Position().x;
        return std::abs(rules.NodeOf("Work/YarnMask")->Position().x - glm::mix(empty, full, share)) < 0.05f;
    });
}

TEST_F(GameRules, KnitTheSweater)
{
    Play({.Scene = "Sheep",
          .Checkpoint = "t1_c3_a2_p5_sheep_sweater",
          .Node = "Knitting",
          .Seconds = 3,
          .AnyRow = "PlayerTap"},
         {
             {.Does = Idle(2.5f), .Shows = "0/3", .Sees = {RowKnitTo(0)}},
             // Lifting the finger halfway starts the row again.
             {.Does = Knit(0, 0.5f),
              .Shows = "0/3",
              .Hears = "LineDraw",
              .Sees = {RowKnitTo(0)},
              .Rungs = {WrongRung(1)},
              .TriedAgain = true},
             // A row begun away from its beginning does not knit.
             {.Does = Knit(0.6f, 1), .Shows = "0/3", .Sees = {RowKnitTo(0)}},
             {.Does = Knit(0, 1),
              .Shows = "1/3",
              .Hears = "LineDraw",
              .Sees = {RowKnitTo(1)},
              .Seconds = 1,
              .Praised = true},
             {.Does = Idle(2.5f), .Sees = {RowKnitTo(0)}},
             {.Does = Knit(1, 0), .Shows = "1/3", .Sees = {RowKnitTo(0)}, .TriedAgain = true},
             {.Does = Knit(0, 1), .Shows = "2/3", .Hears = "LineDraw", .Seconds = 3, .Praised = true},
             {.Does = Idle(15), .Hears = "MOTHER_10", .Rungs = {IdleRung(7), IdleRung(11)}},
             {.Does = WrongTaps(5), .Hears = "MOTHER_10", .Rungs = {WrongRung(5)}, .TriedAgain = true},
             {.Does = Knit(0, 1), .Ends = true, .Hears = "LineDraw", .Praised = true},
         });
}

} // namespace sheep_rules_test
