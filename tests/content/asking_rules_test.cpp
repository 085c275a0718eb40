#include "content/game_rules.h"

namespace asking_rules_test {

using namespace tests;

TEST_F(GameRules, AskingForOneThingAfterAnother)
{
    Play(
        {.Scene = "ExampleAsking", .Checkpoint = "example", .Node = "Ask", .AnyRow = "PlayerTap"},
        {
            {.Does = Listen("CAT"), .Finger = "Cat"},
            // Only the thing asked for answers; every second wrong answer in a row brings the task again.
            {.Does = Tap("Dog"),
             .Unheard = "CAT_FOUND",
             .Sees = {HeardTryAgain(), Plays("Cat", "No"), Plays("Mouse", "Idle_say_no")},
             .Rungs = {AnswersRung(1)},
             .Seconds = 0.5f,
             .TriedAgain = true},
            {.Does = Tap("Mouse"), .Hears = "CAT", .Unheard = "CAT_FOUND", .Finger = false, .Rungs = {AnswersRung(2)}},
            {.Does = Listen()},
            // A tap on nothing is no answer, but the third wrong move shows the way.
            {.Does = TapNothing(), .Hears = "WrongAction", .Unheard = "CAT", .Finger = "Cat", .Rungs = {WrongRung(3)}},
            {.Does = Tap("Cat"),
             .Shows = "1/2",
             .Hears = "CAT_FOUND",
             .Sees = {Plays("Cat", "Idle_Talk")},
             .Finger = false,
             .Seconds = 0.5f},
            {.Does = Listen("DOG")},
            {.Does = Idle(9), .Hears = "DOG", .Finger = "Dog", .Rungs = {IdleRung(5), IdleRung(7), IdleRung(9)}},
            {.Does = Idle(4.5f), .Rungs = {IdleRung(13)}}, // a child who waits on: the hints begin again
            // The count of wrong answers starts again with each right one.
            {.Does = Tap("Mouse"), .Unheard = "DOG", .Sees = {Plays("Cat", "No")}, .Seconds = 0.5f, .TriedAgain = true},
            {.Does = Tap("Dog"), .Ends = true, .Closing = {"DOG_FOUND"}, .Praised = true},
        });
}

} // namespace asking_rules_test
