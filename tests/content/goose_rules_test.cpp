#include "content/game_rules.h"

namespace goose_rules_test {

using namespace tests;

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

} // namespace goose_rules_test
