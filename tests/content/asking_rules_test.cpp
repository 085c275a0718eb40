#include "content/game_rules.h"

namespace asking_rules_test {

using namespace tests;

TEST_F(GameRules, AskingForOneThingAfterAnother)
{
    Play({"ExampleAsking", "example", "Ask"},
         {
             {.Does = Listen("CAT"), .Finger = true},
             // Only the thing asked for answers; every second wrong answer in a row brings the task again.
             {.Does = Tap("Dog"),
              .Unheard = "CAT_FOUND",
              .Sees = {HeardTryAgain(), Plays("Cat", "No"), Plays("Mouse", "Idle_say_no")},
              .Seconds = 0.5f},
             {.Does = Tap("Mouse"), .Hears = "CAT", .Unheard = "CAT_FOUND", .Finger = false},
             {.Does = Listen()},
             // A tap on nothing is no answer, but the third wrong move shows the way.
             {.Does = TapNothing(), .Unheard = "CAT", .Finger = true},
             {.Does = Tap("Cat"),
              .Shows = "1/2",
              .Hears = "CAT_FOUND",
              .Sees = {Plays("Cat", "Idle_Talk")},
              .Finger = false,
              .Seconds = 0.5f},
             {.Does = Listen("DOG")},
             {.Does = Idle(9), .Hears = "DOG", .Finger = true},
             // The count of wrong answers starts again with each right one.
             {.Does = Tap("Mouse"), .Unheard = "DOG", .Sees = {Plays("Cat", "No")}, .Seconds = 0.5f},
             {.Does = Tap("Dog"), .Ends = true, .Closing = {"DOG_FOUND"}},
         });
}

} // namespace asking_rules_test
