#include "content/game_rules.h"
#include "engine/render/renderer.h"

namespace dog_rules_test {

using namespace tests;
using engine::Vec2;

TEST_F(GameRules, FindTheDog)
{
    Play({.Scene = "Dog",
          .Checkpoint = "t1_c1_a2_p2_dog_intro",
          .Node = "FindDog",
          .Task = "MOM_02",
          .AnyRow = "PlayerTap"},
         {
             {.Does = TapNothing(), .Unheard = "RightAction", .TriedAgain = true},
             // From the last tap the doghouse pulses at 5 s, the finger shows it at 8 s, the task comes at 13 s and the
             // ladder starts again at 14 s.
             {.Does = Idle(6.5f), .Finger = "Doghouse/Front", .Rungs = {IdleRung(5), IdleRung(8)}},
             {.Does = Idle(5.5f), .Rungs = {IdleRung(13), IdleRung(14)}, .TaskAgain = true},
             // Tumo and the bowl are no doghouse: each is a wrong tap, quiet while the task still plays.
             {.Does = Tap("Bowl"), .Unheard = "RightAction", .TriedAgain = false},
             {.Does = Tap("Friends/Tumo"), .Unheard = "RightAction", .TriedAgain = false},
             {.Does = WrongTaps(2),
              .Hears = "WrongAction",
              .Finger = false,
              .Rungs = {WrongRung(5)},
              .TriedAgain = true},
             {.Does = WrongTaps(2), .Rungs = {WrongRung(7)}, .TaskAgain = true},
             // The third try-again in a row is the task again.
             FingerAndTaskAtTheNinthWrongTap("Doghouse/Front", {}, 1),
             {.Does = Tap("Doghouse"), .Ends = true, .Hears = {"RightAction", "DOG_03"}},
         });
}

TEST_F(GameRules, SelectTheDogBySize)
{
    Play({.Scene = "Dog", .Checkpoint = "t1_c1_a2_p3_dog_size", .Node = "SelectDogBySize", .AnyRow = "PlayerTap"},
         {
             {.Does = Listen("MOM_10")},
             {.Does = Idle(15), .Hears = "MOM_10", .Rungs = {IdleRung(5), IdleRung(9), IdleRung(14)}},
             // The small dog is asked for later.
             {.Does = Tap("DogSmall"), .Unheard = "KID_11"},
             {.Does = TapNothing(), .Unheard = "KID_11", .TriedAgain = true},
             {.Does = Tap("DogBig"), .Hears = {"RightAction", "KID_11"}},
             {.Does = Listen("MOM_12")},
             {.Does = Tap("DogBig"), .Unheard = "KID_13", .TriedAgain = true},
             {.Does = Tap("DogSmall"), .Hears = {"KID_13", "RightAction"}},
             {.Does = Listen(), .Hears = "MOM_20"},
             {.Does = Tap("Friends/Dog"), .Hears = {"MOM_21", "RightAction"}},
             {.Does = Listen(), .Hears = "MOM_22"},
             {.Does = Tap("DogSmall"), .Hears = {"MOM_23", "RightAction"}},
             {.Does = Listen(), .Hears = "MOM_24"},
             {.Does = WrongTaps(5), .Hears = {"MOM_24", "WrongAction"}, .Rungs = {WrongRung(5)}, .TriedAgain = true},
             {.Does = WrongTaps(2), .Hears = "WrongAction", .Rungs = {WrongRung(7)}, .TriedAgain = true},
             {.Does = WrongTaps(2), .Rungs = {WrongRung(9)}},
             {.Does = Tap("DogBig"), .Ends = true, .Closing = {"KID_11"}, .Hears = "RightAction", .Praised = true},
         });
}

/// Lifts a cover that is still down, with the stick under it or not, as a child who guesses. Until the dog is back
/// from the throw, a tap does nothing, so it taps again a moment later.
Gesture Uncover(bool withTheStick)
{
    return Do(withTheStick ? "lift the cover over the stick" : "lift a cover with nothing under it",
              [withTheStick](GameRules& rules) {
                  for (const std::string place : {"Bush", "Stone", "Hay", "Leaves"}) {
                      const engine::Renderer* cover = rules.NodeOf(place + "/Cover")->Attached<engine::Renderer>();
                      if (cover->Alpha() < 1 || rules.NodeOf(place + "/Stick")->IsActive() != withTheStick)
                          continue;
                      for (int tries = 0; tries < 10 && cover->Alpha() == 1; ++tries) {
                          rules.TapWorld(rules.AimAt(place));
                          rules.Wait(1);
                      }
                      return;
                  }
                  ADD_FAILURE() << "no cover left " << (withTheStick ? "over the stick" : "with nothing under it");
              });
}

TEST_F(GameRules, FindTheStick)
{
    const auto uncovered = [](std::string place) {
        return Holds(place + " uncovered", [place](GameRules& rules) {
            return rules.NodeOf(place + "/Cover")->Attached<engine::Renderer>()->Alpha() == 0;
        });
    };
    const auto covered = [](std::string place) {
        return Holds(place + " covered", [place](GameRules& rules) {
            return rules.NodeOf(place + "/Cover")->Attached<engine::Renderer>()->Alpha() == 1;
        });
    };
    Play({.Scene = "Dog", .Checkpoint = "t1_c1_a2_p4_dog_stick", .Node = "FindStick", .AnyRow = "PlayerTap"},
         {
             // The first time round the child is led from place to place, and the stick is in the last.
             {.Does = Listen("MOM_28_1"),
              .Hears = {"KID_25", "DOG_03", "MOM_26", "MOM_27", "MOM_28"},
              .Finger = "Bush/Cover"},
             {.Does = TapNothing(), .TriedAgain = true},
             {.Does = Idle(8.5f),
              .Hears = "MOM_28_1",
              .Finger = "Bush/Cover",
              .Rungs = {IdleRung(5), IdleRung(7), IdleRung(9), IdleRung(10)}},
             // Only the place the child is led to is taken: any other is a wrong tap and stays covered.
             {.Does = Tap("Hay"), .Sees = {covered("Hay")}, .TriedAgain = true},
             {.Does = WrongTaps(3), .Hears = "WrongAction", .Rungs = {WrongRung(5)}},
             {.Does = WrongTaps(2), .Hears = "MOM_28_1", .Rungs = {WrongRung(7)}, .TriedAgain = true},
             {.Does = WrongTaps(2),
              .Hears = "WrongAction",
              .Finger = "Bush/Cover",
              .Rungs = {WrongRung(9)},
              .Seconds = 1},
             {.Does = Tap("Bush"), .Hears = "MOM_28_2", .Sees = {uncovered("Bush")}},
             {.Does = Tap("Stone"), .Hears = "MOM_28_3"},
             {.Does = Tap("Hay"), .Hears = "MOM_28_4"},
             {.Does = Tap("Leaves"), .Hears = "RightAction"},
             {.Does = Listen("MOM_29"), .Sees = {covered("Bush"), covered("Leaves")}, .Praised = true},
             // Then the stick hides anywhere, and an empty place is a wrong tap that stays uncovered.
             {.Does = Uncover(false), .TriedAgain = true},
             {.Does = Uncover(true), .Hears = "RightAction"},
             {.Does = Listen("MOM_29"), .Praised = true},
             {.Does = Uncover(true), .Ends = true, .Hears = "RightAction", .Praised = true},
         });
}

TEST_F(GameRules, SelectTheReflection)
{
    const Vec2 dogs{0, -1.5f}, cats{0, -1.4f}, tumos{0, -1.95f};
    Play(
        {.Scene = "Dog", .Checkpoint = "t1_c1_a2_p5_dog_lake", .Node = "SelectReflection", .AnyRow = "PlayerTap"},
        {
            {.Does = Listen("MOM_33"), .Hears = {"MOM_30", "MOM_31", "MOM_32", "step_1", "step_2", "step_3"}},
            {.Does = Idle(15), .Hears = "MOM_33", .Rungs = {IdleRung(5), IdleRung(7), IdleRung(9), IdleRung(10)}},
            {.Does = Tap("Friends/Dog"), .Hears = "dog", .Unheard = "RightAction", .TriedAgain = true},
            {.Does = Tap("Friends/Cat", cats), .Hears = "WATER_SPLASH", .Unheard = "RightAction"},
            {.Does = Tap("Friends/Dog", dogs), .Hears = {"RightAction", "MOM_34", "WATER_SPLASH"}, .Praised = true},
            {.Does = Listen("MOM_34")},
            {.Does = Tap("Friends/Tumo", tumos), .Hears = "WATER_SPLASH", .Unheard = "RightAction", .TriedAgain = true},
            {.Does = Tap("Friends/Cat", cats), .Hears = {"RightAction", "MOM_35", "WATER_SPLASH"}, .Praised = true},
            {.Does = Listen("MOM_35")},
            {.Does = WrongTaps(5), .Hears = "MOM_35", .Rungs = {WrongRung(5)}, .TriedAgain = true},
            {.Does = WrongTaps(2), .Hears = "WrongAction", .Rungs = {WrongRung(7)}, .TriedAgain = true},
            {.Does = WrongTaps(2), .Rungs = {WrongRung(9)}},
            {.Does = Tap("Friends/Tumo", tumos),
             .Ends = true,
             .Closing = {"MOM_36"},
             .Hears = {"RightAction", "EndAnimalPart", "RightAction2", "WATER_SPLASH"},
             .Praised = true},
        });
}

} // namespace dog_rules_test
