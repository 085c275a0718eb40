/*
 * Plays the three timed games of the goat episode from their checkpoints, each as a script of
 * moves. A row pairs a gesture with what must follow, such as clips heard or not heard, the
 * counter, the pointing finger or the hint rungs reached. The order of the rows matters, because
 * opened heaps, eaten apples and seconds waited carry over from one row to the next.
 */
#include "content/game_rules.h"

namespace goat_rules_test {

using namespace tests;

// The heap name is captured by value because the check runs after this function has returned, when
// a reference to the parameter would dangle. Only the horizontal distance counts, and it must be
// under 0.05: with the heap at x 3, a goat at 3.04 passes and one at 3.06 does not, whatever their
// heights.
Sight GoatOutOf(std::string heap)
{
    return Holds("the goat in front of " + heap, [heap](GameRules& rules) {
        return std::abs(rules.NodeOf("Goat")->Position().x - rules.NodeOf(heap)->Position().x) < 0.05f;
    });
}

// What a heap hides depends on the order of opening, not on the heap: the first fresh one gives
// the cat, the second the mouse, the third the goat. The rows open 1, 3 and 2, so the goat has to
// stand at Heap2 in the end.
TEST_F(GameRules, FindTheGoat)
{
    Play({.Scene = "Goat", .Checkpoint = "t1_c3_a1_p3_goat_find", .Node = "Barn", .Seconds = 10, .AnyRow = "PlayerTap"},
         {
             {.Does = TapNothing(), .Hears = "WrongAction", .Seconds = 1},
             {.Does = Tap("Heap1"), .Hears = {"CAT_09", "RightAction"}, .TriedAgain = true},
             // An opened heap shows its animal again, and hides no new one.
             {.Does = Tap("Heap1"), .Hears = {"CAT_09", "WrongAction"}, .Unheard = "MOUSE_10"},
             {.Does = Tap("Heap3"), .Hears = {"MOUSE_10", "RightAction"}, .TriedAgain = true},
             {.Does = Tap("Heap3"), .Hears = {"MOUSE_10", "WrongAction"}, .Unheard = "GOAT_11"},
             // The heaps shake and the mother asks again; the ladder begins again 4 s later.
             {.Does = Idle(7), .Hears = "MOTHER_07", .Rungs = {IdleRung(7), IdleRung(11)}},
             // The third fresh heap always hides the goat, who comes out.
             {.Does = Tap("Heap2"),
              .Ends = true,
              .Closing = {"GOAT_11"},
              .Hears = {"Barn", "RightAction"},
              .Sees = {GoatOutOf("Heap2")}},
         });
}

// Three rounds of one, two and three apples take six basket taps in all, and the counter starts
// from zero in each round. A tap on the goat or a kid leaves the count as it was.
TEST_F(GameRules, FeedTheGoatAndHerKids)
{
    Play({.Scene = "Goat",
          .Checkpoint = "t1_c3_a1_p5_goat_apple",
          .Node = "Apples",
          .Seconds = 4.5f,
          .AnyRow = "PlayerTap"},
         {
             {.Does = Listen("GOAT_18"), .Shows = "0/1"},
             {.Does = TapNothing(), .Shows = "0/1", .Hears = "WrongAction", .Finger = "Basket", .Seconds = 1},
             {.Does = Tap("Goat", {0, 1}), .Shows = "0/1", .Rungs = {IdleRung(2)}},
             {.Does = Tap("Basket"), .Hears = "RightAction"},
             {.Does = Listen("GOAT_19"), .Shows = "0/2", .Hears = "GOAT_21"},
             {.Does = Tap("WhiteGoatling", {0, 0.6f}), .Shows = "0/2"},
             {.Does = Tap("Basket"), .Shows = "1/2", .Hears = "RightAction"},
             // The kid asks for more; a tap on the basket cuts it short, and a tap on the kid while it catches the
             // apple lets it still eat both.
             {.Does = Idle(2.5f), .Hears = "GOATLING_24"},
             {.Does = Do("tap the basket, and the kid as it catches the apple",
                         [](GameRules& rules) {
                             rules.TapWorld(rules.AimAt("Basket"));
                             // The pause places the second tap at the catch; with another length
                             // the row could pass without testing that moment.
                             rules.Wait(2.3f);
                             rules.TapWorld(rules.AimAt("WhiteGoatling") + engine::Vec2(0, 0.6f));
                         }),
              .Hears = "RightAction",
              .Seconds = 1},
             {.Does = Listen("GOAT_20"), .Shows = "0/3", .Hears = "GOATLING_22"},
             {.Does = TapNothing(), .Shows = "0/3", .Hears = "WrongAction"},
             {.Does = Tap("Basket"), .Shows = "1/3", .Hears = "RightAction"},
             {.Does = Tap("BlackGoatling", {0, 0.6f}), .Shows = "1/3", .Hears = "GOATLING_24"},
             {.Does = Tap("Basket"), .Shows = "2/3", .Hears = "RightAction"},
             {.Does = Idle(5.5f), .Hears = {"GOATLING_24", "GOATLING_26"}, .Rungs = {IdleRung(5)}},
             // The ladder begins again 4 s later.
             {.Does = Idle(4), .Rungs = {IdleRung(9)}},
             {.Does = Tap("Basket"), .Ends = true, .Closing = {"GOATLING_23", "GOAT_27"}, .Hears = "RightAction"},
         });
}

// Four jumps end the game, and the double tap counts as one of them. Waits add up across rows: 5 s
// and then 4.5 s make 9.5 s, which passes the rung at 9.
TEST_F(GameRules, JumpOnTheCow)
{
    Play({.Scene = "Goat", .Checkpoint = "t1_c3_a1_p6_goat_cow", .Node = "Cow", .Seconds = 7, .AnyRow = "PlayerTap"},
         {
             {.Does = TapNothing(), .Unheard = "GOATLING_27", .Seconds = 1},
             {.Does = Tap("BlackGoatling", {0, 0.6f}),
              .Hears = "MOTHER_28",
              .Unheard = "GOATLING_27",
              .Rungs = {IdleRung(5)}},
             {.Does = Tap("Cow", {0, 1}),
              .Hears = {"GOATLING_27", "RightAction"},
              .Sees = {At("WhiteGoatling", "Pasture/WhiteHome")}},
             // A tap during a jump is none.
             {.Does = Do("tap the cow twice, the second time during the jump",
                         [](GameRules& rules) {
                             rules.TapWorld(rules.AimAt("Cow") + engine::Vec2(0, 1));
                             // Short enough that the kid is still in the air when the second tap
                             // lands.
                             rules.Wait(0.4f);
                             rules.TapWorld(rules.AimAt("Cow") + engine::Vec2(0, 1));
                         }),
              .Hears = {"GOATLING_27", "RightAction"},
              .Sees = {At("BlackGoatling", "Pasture/BlackHome")}},
             {.Does = Idle(5), .Hears = "MOTHER_28", .Finger = "Cow"},
             // A child who waits on is told again.
             {.Does = Idle(4.5f), .Rungs = {IdleRung(9)}},
             {.Does = Tap("Cow", {0, 1}), .Hears = {"GOATLING_27", "RightAction"}, .Finger = false},
             {.Does = WrongTaps(5), .Hears = "MOTHER_28", .Rungs = {WrongRung(5)}},
             {.Does = Tap("Cow", {0, 1}), .Ends = true, .Closing = {"GOATLING_27"}, .Hears = "RightAction"},
         });
}

} // namespace goat_rules_test
