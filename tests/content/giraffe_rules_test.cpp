#include "content/game_rules.h"

namespace giraffe_rules_test {

using namespace tests;
using namespace engine;

Sight HeardPraise()
{
    return Holds("a praise", [](GameRules& rules) {
        return std::ranges::any_of(rules.Heard(true),
                                   [](const std::string& clip) { return clip.starts_with("MOTHER_CA_"); });
    });
}

/// A leaf on its way down, high enough for Tumo to get under it in time from where he stands: he walks a little
/// faster than the quickest leaf falls.
const Node* FallingLeaf(GameRules& rules)
{
    const Vec2 basket(rules.NodeOf("Tumo/Basket")->Position());
    for (const Node* leaf : rules.NodeOf("Pool")->Children()) {
        const Vec2 at(leaf->Position());
        if (leaf->IsActive() && at.y > basket.y + 2 + std::abs(at.x - basket.x) && at.y < 20)
            return leaf;
    }
    return nullptr;
}

/// Waits for a leaf to fall, taps the ground under it, and waits until it is caught.
Gesture CatchALeaf()
{
    return Do("tap the ground under a falling leaf", [](GameRules& rules) {
        const Node* leaf = nullptr;
        rules.WaitUntil([&] { return (leaf = FallingLeaf(rules)) != nullptr; }, 30);
        if (!leaf)
            return ADD_FAILURE() << "no leaf falls";
        const std::string count = GameRules::CounterText();
        rules.TapWorld({leaf->Position().x, -4.6f});
        rules.WaitUntil([&] { return GameRules::CounterText() != count; }, 20);
    });
}

TEST_F(GameRules, GiraffeLeavesInTheBasket)
{
    Play({.Scene = "Giraffe",
          .Checkpoint = "t3_c10_a2_p2_Giraffe_catch",
          .Node = "Leaves",
          .Seconds = 0.5f,
          .AnyRow = {"PlayerTap", "step_*"}},
         {
             {.Does = Listen("GF_MOM_12_1"), .Shows = "0/5", .Rungs = {IdleRung(4)}},
             {.Does = CatchALeaf(), .Shows = "1/5", .Hears = {"RightAction", "ONE"}},
             // No leaf falls where Tumo stands, so none is caught while the child waits. The falling leaves pulse at
             // 5 s, the finger shows where the next one falls at 12 s, and at 13 s the ladder begins again.
             {.Does = Idle(8), .Shows = "1/5", .Rungs = {IdleRung(4), IdleRung(5)}},
             {.Does = Idle(4.5f), .Finger = "Points", .Rungs = {IdleRung(12)}},
             {.Does = Idle(1), .Rungs = {IdleRung(13)}},
             // The sixth leaf lost in a row brings the task again.
             {.Does = Idle(8), .Hears = "GF_MOM_12_1", .Rungs = {IdleRung(4), IdleRung(5)}},
             {.Does = CatchALeaf(), .Shows = "2/5", .Hears = {"RightAction", "TWO"}},
             {.Does = CatchALeaf(), .Shows = "3/5", .Hears = {"RightAction", "THREE"}},
             {.Does = CatchALeaf(), .Shows = "4/5", .Hears = {"RightAction", "FOUR"}},
             {.Does = CatchALeaf(),
              .Ends = true,
              .Closing = {"FIVE", "GF_MOM_13"},
              .Shows = "5/5",
              .Hears = "RightAction",
              .Praised = true},
         });
}

TEST_F(GameRules, GiraffeByAge)
{
    Play({.Scene = "Giraffe",
          .Checkpoint = "t3_c10_a2_p4_Giraffe_agespots",
          .Node = "ByAge",
          .Seconds = 3,
          .AnyRow = "PlayerTap"},
         {
             {.Does = Listen("GF_MOM_18")},
             {.Does = Tap("Young/Older"), .Unheard = "RightAction", .Sees = {HeardTryAgain()}, .TriedAgain = true},
             {.Does = TapNothing(), .Hears = "WrongAction", .Unheard = "RightAction"},
             {.Does = Tap("Young/Baby"), .Hears = {"GF_MOM_20", "RightAction"}},
             {.Does = Listen("GF_MOM_21")},
             {.Does = Idle(7.5f), .Hears = "GF_MOM_21", .Finger = false, .Rungs = {IdleRung(7)}},
             {.Does = Idle(10.5f), .Finger = "Young/Older", .Rungs = {IdleRung(12), IdleRung(17), IdleRung(18)}},
             {.Does = Tap("Young/Baby"), .Unheard = "RightAction", .TriedAgain = true},
             {.Does = WrongTaps(5), .Hears = "WrongAction", .Rungs = {WrongRung(5)}},
             {.Does = WrongTaps(2), .Hears = "GF_MOM_21", .Rungs = {WrongRung(7)}, .TriedAgain = true},
             {.Does = WrongTaps(2), .Hears = "WrongAction", .Rungs = {WrongRung(9)}, .TriedAgain = true},
             {.Does = Tap("Young/Older"), .Ends = true, .Closing = {"GF_MOM_22", "GF_MOM_24"}, .Hears = "RightAction"},
         });
}

TEST_F(GameRules, GiraffeFlowersByColour)
{
    Play({.Scene = "Giraffe",
          .Checkpoint = "gameplay_giraffe_flowers",
          .Node = "Flowers",
          .Seconds = 2,
          .Task = "GF_MOM_26",
          .AnyRow = "PlayerTap"},
         {
             {.Does = Listen("GF_MOM_26")},
             {.Does = Idle(15), .Rungs = {IdleRung(5), IdleRung(7), IdleRung(12)}, .TaskAgain = true},
             // The finger shows the first flower of the colour asked for, and the ladder starts again.
             {.Does = Idle(2.5f), .Finger = "Tulip1", .Rungs = {IdleRung(17)}},
             {.Does = Idle(1), .Rungs = {IdleRung(18)}},
             {.Does = Tap("Hibiscus1"), .Unheard = "RightAction", .TriedAgain = true},
             {.Does = Tap("Sunflower1"), .Hears = "WrongAction", .Unheard = "RightAction"},
             {.Does = WrongTaps(1), .Rungs = {WrongRung(3)}},
             {.Does = WrongTaps(2), .Hears = "WrongAction", .Rungs = {WrongRung(5)}, .TriedAgain = true},
             {.Does = WrongTaps(2), .Hears = "GF_MOM_26*", .Rungs = {WrongRung(7)}},
             {.Does = WrongTaps(2),
              .Hears = "GF_MOM_26*",
              .Finger = "Tulip1",
              .Rungs = {WrongRung(9)},
              .TriedAgain = true},
             {.Does = Tap("Tulip1"), .Hears = "RightAction", .Praised = false},
             // The first tap on a flower picked already asks for the rest.
             {.Does = Tap("Tulip1"), .Hears = "GF_MOM_26_1"},
             {.Does = Tap("Tulip2"), .Hears = "RightAction", .Praised = false},
             // Each group picked in full is praised, the last one too, before the closing line.
             {.Does = Tap("Tulip3"), .Hears = {"RightAction", "GF_MOM_27"}, .Seconds = 4, .Praised = true},
             {.Does = Listen("GF_MOM_27")},
             {.Does = Tap("Sunflower1"), .Hears = "RightAction", .Praised = false},
             {.Does = Tap("Sunflower2"),
              .Ends = true,
              .Closing = {"GF_MOM_28"},
              .Hears = "RightAction",
              .Praised = true},
         });
}

} // namespace giraffe_rules_test
