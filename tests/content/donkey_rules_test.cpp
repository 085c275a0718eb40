/*
 * Runs three games of the Donkey scene from tables of steps, each pairing a gesture with what must
 * be seen or heard after it. The rows of a table share one running game, so found animals, watered
 * patches, idle time and wrong taps carry over from row to row. Moving, adding or dropping a row
 * therefore shifts what the later ones can expect.
 */
#include "content/game_rules.h"

namespace donkey_rules_test {

using namespace tests;

Sight InBloom(std::string patch)
{
    // The check runs long after InBloom has returned, so the lambda keeps its own copy of the name
    // and looks the node up only then. Above 0.99 the tulips count as grown; the dry check below
    // wants less than 0.01, so a patch still growing passes neither.
    return Holds(patch + " in bloom",
                 [patch](GameRules& rules) { return rules.NodeOf(patch + "/Flowers/Tulips")->LocalScale().x > 0.99f; });
}

TEST_F(GameRules, WaterTheFlowers)
{
    // Wrong taps add up over neighbouring rows: 5, then 5 + 2 = 7, then 7 + 2 = 9, one rung each.
    // The idle waits run a little past the last rung they name, as 14.5 s does for the one at 14.
    // Only the third patch ends the game, so Dry3 has to stay dry until the last row.
    Play({.Scene = "Donkey",
          .Checkpoint = "t1_c3_a3_p3_donkey_watering",
          .Node = "Watering",
          .Seconds = 7,
          .AnyRow = "PlayerTap"},
         {
             {.Does = TapNothing(), .Unheard = "RightAction", .Seconds = 1, .TriedAgain = true},
             {.Does = Tap("Dry1/Grass"), .Hears = "RightAction", .Sees = {InBloom("Dry1")}, .Praised = true},
             // A patch that has its water is not watered again.
             {.Does = Tap("Dry1/Grass"), .Hears = "MOM_09", .Unheard = "RightAction", .Seconds = 1},
             {.Does = Idle(7),
              .Sees = {Holds(
                  "Dry2 still dry",
                  [](GameRules& rules) { return rules.NodeOf("Dry2/Flowers/Tulips")->LocalScale().x < 0.01f; })},
              .Finger = "Dry2",
              .Rungs = {IdleRung(4), IdleRung(7)}},
             {.Does = Tap("Dry2/Grass"),
              .Hears = "RightAction",
              .Sees = {InBloom("Dry2")},
              .Finger = false,
              .Praised = true},
             {.Does = WrongTaps(5), .Hears = "WrongAction", .Rungs = {WrongRung(5)}, .TriedAgain = true},
             {.Does = WrongTaps(2), .Hears = "MOM_07", .Rungs = {WrongRung(7)}, .TriedAgain = true},
             {.Does = WrongTaps(2), .Hears = "WrongAction", .Rungs = {WrongRung(9)}, .TriedAgain = true},
             {.Does = Idle(14.5f), .Hears = "MOM_07", .Rungs = {IdleRung(14)}},
             {.Does = Tap("Dry3/Grass"),
              .Ends = true,
              .Closing = {"MOM_11"},
              .Hears = "RightAction",
              .Sees = {InBloom("Dry3")},
              .Praised = true},
         });
}

// A right tap is answered with the call of the next animal, so the rows must follow the order of
// the calls: horse, goat, cow, dog, pig, cat, mouse, sheep, donkey. Praise is expected at the cow,
// the cat and the donkey, the third, sixth and ninth found; the goat counts among them although it
// was never tapped in its own turn.
TEST_F(GameRules, FindTheAnimalByItsCall)
{
    constexpr engine::Vec2 body{0, 1};
    // The idle rows add up to 6.5, 7.5 and 14.5 s, passing the rungs at 4, 7 and 14. The wrong
    // taps of the first turn make 6, then 7, then 8 with the goat and 9 with the last miss. In the
    // goat's turn the horse, the cow and the horse again are the three wrong animals that move the
    // game on to the cow.
    Play(
        {.Scene = "Donkey",
         .Checkpoint = "t1_c3_a3_p4_donkey_guesssound",
         .Node = "WhoSaysThat",
         .Seconds = 11,
         .AnyRow = "PlayerTap"},
        {
            {.Does = Listen("MOM_13"), .Hears = "HORSE_12"},
            // Left alone, the child sees the finger at 7 s, and hears the call and the task again at 14 s.
            {.Does = Idle(6.5f), .Finger = false, .Rungs = {IdleRung(4)}},
            {.Does = Idle(1), .Finger = "Horse", .Rungs = {IdleRung(7)}},
            {.Does = Idle(7), .Hears = "HORSE_12", .Rungs = {IdleRung(14)}},
            // The seventh wrong tap in a row gives the task again.
            {.Does = WrongTaps(6),
             .Hears = "WrongAction",
             .Unheard = "HORSE_12",
             .Rungs = {WrongRung(5)},
             .Seconds = 0.5f,
             .TriedAgain = true},
            {.Does = WhenQuiet(TapNothing()), .Hears = "HORSE_12", .Rungs = {WrongRung(7)}, .Seconds = 0.5f},
            {.Does = Listen("MOM_13_1")},
            // The horse calls first.
            {.Does = Tap("Goat", body), .Unheard = "MOM_18", .Seconds = 2, .TriedAgain = true},
            {.Does = TapNothing(), .Hears = "WrongAction", .Rungs = {WrongRung(9)}, .Seconds = 2},
            {.Does = Tap("Horse", body), .Hears = {"MOM_19", "GOAT_12", "RightAction"}},
            // The third wrong animal in a turn counts as found.
            {.Does = Tap("Horse", body), .Unheard = "MOM_18", .Seconds = 2, .TriedAgain = true},
            {.Does = Tap("Cow", body), .Unheard = "MOM_18", .Seconds = 2},
            {.Does = Tap("Horse", body), .Hears = {"MOM_18", "COW_12", "RightAction"}},
            {.Does = Tap("Cow", body), .Hears = {"MOM_16", "DOG_12", "RightAction"}, .Praised = true},
            {.Does = Tap("Dog", body), .Hears = {"MOM_17", "PIG_12", "RightAction"}},
            {.Does = Tap("Pig", body), .Hears = {"MOM_21", "CAT_12", "RightAction"}},
            {.Does = Tap("Cat", body), .Hears = {"MOM_15", "MOUSE_12", "RightAction"}, .Praised = true},
            {.Does = Tap("Mouse", {0, 0.6f}), .Hears = {"MOM_20", "RightAction", "SHEEP_12"}},
            {.Does = Tap("Sheep", body), .Hears = {"MOM_22", "DONKEY_02", "RightAction"}},
            {.Does = Tap("Donkey", body), .Ends = true, .Closing = {"MOM_23"}, .Hears = "RightAction", .Praised = true},
        });
}

TEST_F(GameRules, TheConcert)
{
    constexpr engine::Vec2 body{0, 1};
    // The waits before the first song add up to 8, 9.5 and 14.5 s, which puts the finger between
    // the first two. From the horse's song on, 52 s are too few to end the game, and 52 + 10 = 62
    // s pass the minute. Were the 14.5 s before it counted too, the end would come within the long
    // wait, at 66.5 s, and the cat would have no turn.
    Play({.Scene = "Donkey",
          .Checkpoint = "t1_c3_a3_p4_donkey_concert",
          .Node = "Concert",
          .Seconds = 2,
          .AnyRow = "PlayerTap"},
         {
             {.Does = Listen("MOM_14")},
             // Left alone, the child sees the finger at 9 s, and hears the task again at 14 s.
             {.Does = Idle(8), .Finger = false, .Rungs = {IdleRung(7)}},
             {.Does = Idle(1.5f), .Finger = "Mouse", .Rungs = {IdleRung(9)}},
             {.Does = Idle(5), .Hears = "MOM_14", .Rungs = {IdleRung(14)}},
             // Singing is all there is to do, for a minute of play from the first song on: the time waited before
             // it is no play.
             {.Does = Tap("Horse", body), .Hears = "HORSE_12"},
             {.Does = Idle(52), .Hears = "MOM_14"},
             {.Does = Tap("Cat", body), .Hears = "CAT_12"},
             {.Does = Idle(10), .Ends = true, .Hears = {"EndAnimalPart", "RightAction2", "star"}, .Praised = true},
         });
}

} // namespace donkey_rules_test
