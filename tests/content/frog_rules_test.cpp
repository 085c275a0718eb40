#include "content/game_rules.h"
#include "engine/render/sprite_renderer.h"

namespace frog_rules_test {

using namespace tests;
using namespace engine;

TEST_F(GameRules, FindTheFrogs)
{
    Play(
        {.Scene = "Frog", .Checkpoint = "t2_c7_a2_p2_Frog_find", .Node = "Hiding", .Seconds = 6, .AnyRow = "PlayerTap"},
        {
            {.Does = Listen("MOM_8")},
            {.Does = TapNothing(), .Unheard = "one", .TriedAgain = true},
            // Every third find from the first is praised.
            {.Does = Tap("Frogs/Frog2"), .Hears = {"one", "FROG_4", "RightAction"}, .Praised = true},
            // A frog found already is not found again.
            {.Does = Tap("Frogs/Frog2"), .Unheard = "two", .TriedAgain = true},
            {.Does = Tap("Frogs/Frog5"), .Hears = {"two", "FROG_4", "RightAction"}, .Praised = false},
            // The idle time runs on while a frog is being found.
            {.Does = Idle(8), .Hears = "MOM_8", .Finger = "Bushes/Bush1", .Rungs = {IdleRung(7), IdleRung(9)}},
            {.Does = Idle(5), .Rungs = {IdleRung(13)}}, // a child who waits on: the hints begin again
            {.Does = Tap("Frogs/Frog1"),
             .Hears = {"three", "FROG_4", "RightAction"},
             .Finger = false,
             .Praised = false},
            {.Does = Tap("Frogs/Frog4"), .Hears = {"four", "FROG_4", "RightAction"}, .Praised = true},
            {.Does = WrongTaps(8), .Hears = "MOM_8", .Rungs = {WrongRung(8)}, .TriedAgain = true},
            {.Does = Tap("Frogs/Frog3"), .Ends = true, .Closing = {"five"}, .Hears = {"FROG_4", "RightAction"}},
        });
}

const Node* SwimmingFrog(GameRules& rules)
{
    return rules.NodeOf("Frog_1");
}

/// Taps the water of the other lane, a little ahead of the frog.
Gesture TapTheOtherLane()
{
    return Do("tap the other lane", [](GameRules& rules) {
        const float near = rules.NodeOf("Near")->Position().y;
        const float far = rules.NodeOf("Far")->Position().y;
        const Vec2 frog = SwimmingFrog(rules)->Position();
        const bool isNear = std::abs(frog.y + 1 - near) < std::abs(frog.y + 1 - far);
        rules.TapWorld({frog.x + 3, (isNear ? far : near) - 0.5f});
    });
}

Gesture TapItsOwnLane()
{
    return Do("tap the frog's own lane", [](GameRules& rules) {
        const Vec2 frog = SwimmingFrog(rules)->Position();
        rules.TapWorld({frog.x + 3, frog.y + 0.5f});
    });
}

Sight SwamPast(int obstacles)
{
    return Holds(fmt::format("the frog has swum past {} obstacles", obstacles), [obstacles](GameRules& rules) {
        // The first obstacle stands this far ahead of the frog, and one follows every 20 units.
        return SwimmingFrog(rules)->Position().x > 62 + 20 * static_cast<float>(obstacles - 1);
    });
}

TEST_F(GameRules, SwimAlongTheCoast)
{
    std::vector<Move> moves = {
        // Above the water is no lane.
        {.Does = TapAt({49, -26}), .Unheard = "RightAction", .TriedAgain = true},
        // Each time the frog stops, the mother asks for the other lane.
        {.Does = WaitUntilStill("Frog_1"), .Hears = "MOM_36"},
        {.Does = TapItsOwnLane(), .Unheard = "RightAction", .Rungs = {IdleRung(5)}, .Seconds = 3},
        // Waiting, the child hears the task again.
        {.Does = Idle(9.5f), .Hears = "MOM_36", .Rungs = {IdleRung(7), IdleRung(9), IdleRung(14)}},
        {.Does = TapTheOtherLane(), .Hears = "RightAction"},
    };
    for (int lane = 0; lane < 4; ++lane) {
        moves.push_back({.Does = WaitUntilStill("Frog_1"), .Hears = "MOM_36"});
        moves.push_back({.Does = TapTheOtherLane(), .Hears = "RightAction"});
    }
    moves.push_back({.Does = Do("swim on, changing lanes when stopped",
                                [](GameRules& rules) {
                                    for (int tries = 0; tries < 12 && rules.IsRunning(); ++tries) {
                                        WaitUntilStill("Frog_1").Make(rules);
                                        if (rules.IsRunning())
                                            TapTheOtherLane().Make(rules);
                                    }
                                }),
                     .Ends = true,
                     // The frog's last stop asks for a lane as the game ends, and the end cuts it.
                     .Hears = "MOM_36",
                     .MayBeCut = "MOM_36",
                     .Sees = {SwamPast(8)}});
    Play(
        {.Scene = "Frog", .Checkpoint = "t2_c7_a2_p4_Frog_coast", .Node = "Coast", .Seconds = 2, .AnyRow = "PlayerTap"},
        moves);
}

Sight Gone(std::string item, bool isGone)
{
    return Holds(fmt::format("the {} {}", item, isGone ? "gone" : "still there"), [=](GameRules& rules) {
        const Node* node = rules.NodeOf(item);
        const auto* picture = node->Attached<SpriteRenderer>();
        const bool gone = node->LocalScale().x < 0.05f || (picture && picture->GetColor().a < 0.05f);
        return gone == isGone;
    });
}

TEST_F(GameRules, WarmAndCold)
{
    Play({.Scene = "Frog",
          .Checkpoint = "t2_c7_a2_p6_Frog_warm_cold",
          .Node = "WarmAndCold",
          .Seconds = 3,
          .AnyRow = "PlayerTap"},
         {
             {.Does = Listen("MOM_27")},
             // Something cold, when something warm is asked for, stays.
             {.Does = Tap("Snowman"), .Unheard = "MOM_33", .Sees = {Gone("Snowman", false)}, .TriedAgain = true},
             {.Does = TapNothing(), .Hears = "WrongAction", .Unheard = "MOM_33"},
             {.Does = Tap("Sun"), .Hears = {"MOM_33", "MOM_28", "RightAction"}, .Seconds = 4},
             {.Does = Listen("MOM_28")},
             {.Does = Tap("Iron"), .Unheard = "MOM_34", .Sees = {Gone("Iron", false)}, .TriedAgain = true},
             {.Does = Tap("Snowman"), .Hears = {"MOM_34", "MOM_29", "RightAction"}, .Seconds = 6},
             {.Does = Listen("MOM_29")},
             {.Does = Idle(9.5f), .Hears = "MOM_29", .Finger = "Iron", .Rungs = {IdleRung(7), IdleRung(9)}},
             {.Does = Idle(4), .Rungs = {IdleRung(13)}}, // a child who waits on: the hints begin again
             // A wrong thing takes the finger away.
             {.Does = Tap("IceCream"), .Unheard = "MOM_33", .Finger = false, .Seconds = 0.2f, .TriedAgain = true},
             {.Does = Tap("Iron"), .Hears = {"MOM_33", "MOM_30", "RightAction"}, .Seconds = 5},
             {.Does = Listen("MOM_30")},
             // The snowman has gone, and answers no longer.
             {.Does = Tap("Snowman"), .Hears = "MOM_30", .Unheard = "MOM_34"},
             {.Does = Tap("IceCream"), .Hears = {"MOM_34", "MOM_31", "RightAction"}, .Seconds = 6},
             {.Does = Listen("MOM_31")},
             {.Does = Tap("Cat"), .Hears = {"MOM_33", "MOM_32", "RightAction"}, .Seconds = 8},
             {.Does = Listen("MOM_32")},
             {.Does = WrongTaps(8), .Hears = "WrongAction", .Rungs = {WrongRung(8)}, .TriedAgain = true},
             {.Does = Tap("Frog_4"),
              .Ends = true,
              .Closing = {"MOM_34"},
              .Hears = {"FROG_4", "EndAnimalPart", "RightAction", "RightAction2"}},
         });
}

} // namespace frog_rules_test
