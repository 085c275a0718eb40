#include "content/game_rules.h"

namespace mouse_rules_test {

using namespace tests;

TEST_F(GameRules, FindTheMouse)
{
    const auto lifted = [](std::string thing) {
        return Holds(thing + " lifted", [thing](GameRules& rules) { return !rules.NodeOf(thing)->IsActive(); });
    };
    Play(
        {"Mouse", "t1_c1_a3_p3_mouse_find", "FindMouse"},
        {
            // The cat asks for the bucket first. A wrong thing brings the soft sound, and every fourth one a try-again.
            {.Does = Tap("Firewood"),
             .Hears = "WrongAction",
             .Sees = {Holds("the firewood still there",
                            [](GameRules& rules) { return rules.NodeOf("Firewood")->IsActive(); })},
             .TriedAgain = false},
            {.Does = TapNothing(), .Unheard = "RightAction"},
            {.Does = Tap("Gloves"), .Hears = "WrongAction", .TriedAgain = false},
            {.Does = Tap("Grass"), .Hears = "WrongAction", .TriedAgain = false},
            {.Does = Tap("Firewood"), .Unheard = "WrongAction", .Seconds = 4, .TriedAgain = true},
            {.Does = Tap("Bucket"), .Hears = "RightAction", .Sees = {lifted("Bucket")}},
            // A right tap starts the idle hints again: the finger taps the gloves once, 15 s after the bucket.
            {.Does = Idle(12), .Finger = false},
            {.Does = Idle(2), .Finger = true},
            // The count goes on over the steps.
            {.Does = Tap("Grass"), .Hears = "WrongAction", .TriedAgain = false},
            {.Does = Tap("Gloves"), .Hears = "RightAction", .Sees = {lifted("Gloves")}},
            {.Does = Tap("Grass"), .Hears = "RightAction"},
            {.Does = Idle(15), .Hears = "CAT_11"},
            {.Does = Tap("Firewood"), .Ends = true, .Hears = "RightAction"},
        });
}

TEST_F(GameRules, CatchTheMouse)
{
    Play({"Mouse", "t1_c1_a3_p4_mouse_catch", "CatchMouse"},
         {
             {.Does = TapNothing(), .Shows = "0/5", .Hears = "WrongAction"},
             {.Does = Tap("Cast/Mouse"), .Shows = "1/5", .Hears = "MOUSE_01"},
             {.Does = TapNothing(), .Shows = "1/5"},
             {.Does = Tap("Cast/Mouse"), .Shows = "2/5"},
             {.Does = Tap("Cast/Mouse"), .Shows = "3/5"},
             {.Does = Tap("Cast/Mouse"), .Shows = "4/5"},
             {.Does = Idle(15), .Hears = "CAT_13"},
             {.Does = Tap("Cast/Mouse"), .Ends = true, .Hears = "MOUSE_01"},
         });
}

TEST_F(GameRules, Food)
{
    Play({"Mouse", "t1_c1_a3_p5_mouse_food", "Food"}, {
                                                          {.Does = Listen("DOG_15")},
                                                          {.Does = Tap("Fish"), .Hears = "WrongAction"},
                                                          {.Does = TapNothing(), .Unheard = "WrongAction"},
                                                          {.Does = Tap("Bones"), .Hears = "RightAction"},
                                                          {.Does = Listen("DOG_16")},
                                                          {.Does = Tap("Bones"), .Hears = "WrongAction"},
                                                          {.Does = Tap("Fish"), .Hears = "RightAction"},
                                                          {.Does = Listen("CAT_18")},
                                                          {.Does = Tap("Cookies"), .Hears = "RightAction"},
                                                          {.Does = Listen("KID_18")},
                                                          {.Does = Idle(15), .Hears = "MOUSE_17"},
                                                          {.Does = Tap("Corn"), .Ends = true, .Closing = {"MOUSE_18"}},
                                                      });
}

TEST_F(GameRules, ClearTheHole)
{
    Play({"Mouse", "t1_c1_a3_p6_mouse_grass", "ClearHole"},
         {
             // The second wrong touch brings a try-again, and the right one the praise.
             {.Does = TapNothing(), .Unheard = "RightAction", .Praised = false, .TriedAgain = false},
             {.Does = TapNothing(), .Unheard = "RightAction", .Praised = false, .TriedAgain = true},
             {.Does = Idle(15), .Hears = "MOUSE_22"},
             {.Does = Tap("Grass"), .Ends = true, .Hears = "RightAction", .Praised = true, .TriedAgain = false},
         });
}

TEST_F(GameRules, KidsAndParents)
{
    Play({"Mouse", "t1_c1_a3_p7_mouse_babies", "Babies"},
         {
             {.Does = Listen("DOG_26")},
             {.Does = Tap("Kitten"), .Hears = "WrongAction"},
             {.Does = Listen()},
             {.Does = Tap("Puppy"), .Hears = "RightAction"},
             {.Does = Listen("CAT_26")},
             {.Does = Tap("Mousekin"), .Hears = "WrongAction"},
             {.Does = Listen()},
             {.Does = Tap("Kitten"), .Hears = "RightAction"},
             {.Does = Listen("MOUSE_26")},
             {.Does = Tap("Mousekin"), .Ends = true, .Closing = {"MOUSE_27"}, .Hears = "RightAction"},
         });
}

} // namespace mouse_rules_test
