#include "content/game_rules.h"

namespace drop_rules_test {

using namespace tests;
using namespace engine;

/// The helicopter is well over a basket that has no apple yet.
bool IsOverAnEmptyBasket(GameRules& rules)
{
    const float x = rules.NodeOf("Helicopter")->Position().x;
    return std::ranges::any_of(std::array{"Basket1", "Basket2", "Basket3"}, [&](const char* name) {
        Node* basket = rules.NodeOf(name);
        return std::abs(basket->Position().x - x) < 1.5f && !basket->Find("Load")->IsActive();
    });
}

Gesture TapWhenOverABasket()
{
    return Do("tap the helicopter over a basket", [](GameRules& rules) {
        rules.WaitUntil([&] { return IsOverAnEmptyBasket(rules); }, 20);
        Tap("Helicopter").Make(rules);
    });
}

Gesture TapBetweenTheBaskets()
{
    return Do("tap the helicopter with no basket below", [](GameRules& rules) {
        rules.WaitUntil([&] { return std::abs(rules.NodeOf("Helicopter")->Position().x + 9) < 0.5f; }, 20);
        Tap("Helicopter").Make(rules);
    });
}

Gesture WaitForTheFinger()
{
    return Do("wait for the finger", [](GameRules& rules) {
        rules.WaitUntil([&] { return FingerNear("Helicopter", 1.5f).Holds(rules); }, 40);
    });
}

/// Waits until the helicopter has flown past every basket.
Gesture WaitForTheNextPass()
{
    return Do("wait for the helicopter to fly past the baskets", [](GameRules& rules) {
        rules.WaitUntil([&] { return rules.NodeOf("Helicopter")->Position().x > 9; }, 20);
        rules.Wait(0.5f);
    });
}

TEST_F(GameRules, DropAnAppleIntoEachBasket)
{
    Play({.Scene = "ExampleDrop", .Checkpoint = "example", .Node = "Delivery", .Task = "TASK", .AnyRow = "PlayerTap"},
         {
             {.Does = Listen("TASK"), .Shows = "0/3"},
             // Only while it is over a basket does the helicopter drop an apple.
             {.Does = TapBetweenTheBaskets(), .Shows = "0/3", .Seconds = 1, .TriedAgain = true},
             {.Does = TapWhenOverABasket(), .Shows = "1/3", .Hears = "RightAction", .Seconds = 1.5f},
             // The idle clock runs only while an apple can be dropped.
             {.Does = WaitForTheFinger(), .Finger = "Helicopter", .Rungs = {IdleRung(5), IdleRung(9)}, .Seconds = 0.1f},
             {.Does = WaitForTheNextPass(), .Finger = false, .Rungs = {IdleRung(12)}, .TaskAgain = true},
             // A tap beside the helicopter is a wrong move. The task of the seventh waits for the try-again.
             {.Does = WrongTaps(5), .Hears = "WrongAction", .Rungs = {WrongRung(5)}, .TriedAgain = true},
             {.Does = WrongTaps(2), .Hears = "WrongAction", .Rungs = {WrongRung(7)}, .TriedAgain = true},
             {.Does = WrongTaps(2), .Rungs = {WrongRung(9)}, .TriedAgain = true, .TaskAgain = true},
             {.Does = TapWhenOverABasket(), .Shows = "2/3", .Hears = "RightAction", .Seconds = 1.5f},
             {.Does = TapWhenOverABasket(), .Ends = true, .Hears = "RightAction", .Praised = true},
         });
}

} // namespace drop_rules_test
