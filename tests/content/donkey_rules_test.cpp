#include "content/game_rules.h"

namespace donkey_rules_test {

using namespace tests;

Sight InBloom(std::string patch)
{
    return Holds(patch + " in bloom",
                 [patch](GameRules& rules) { return rules.NodeOf(patch + "/Flowers/Tulips")->LocalScale().x > 0.99f; });
}

TEST_F(GameRules, WaterTheFlowers)
{
    Play({"Donkey", "t1_c3_a3_p3_donkey_watering", "Watering", 7},
         {
             {.Does = TapNothing(), .Unheard = "RightAction", .Seconds = 1},
             {.Does = Tap("Dry1/Grass"), .Hears = "RightAction", .Sees = {InBloom("Dry1")}},
             // A patch that has its water is not watered again.
             {.Does = Tap("Dry1/Grass"), .Unheard = "RightAction", .Seconds = 1},
             {.Does = Idle(7),
              .Sees = {Holds(
                  "Dry2 still dry",
                  [](GameRules& rules) { return rules.NodeOf("Dry2/Flowers/Tulips")->LocalScale().x < 0.01f; })},
              .Finger = true},
             {.Does = Tap("Dry2/Grass"), .Hears = "RightAction", .Sees = {InBloom("Dry2")}, .Finger = false},
             {.Does = Tap("Dry3/Grass"),
              .Ends = true,
              .Closing = {"MOM_11"},
              .Hears = "RightAction",
              .Sees = {InBloom("Dry3")}},
         });
}

TEST_F(GameRules, FindTheAnimalByItsCall)
{
    constexpr engine::Vec2 body{0, 1};
    Play({"Donkey", "t1_c3_a3_p4_donkey_guesssound", "WhoSaysThat", 11},
         {
             {.Does = Listen("MOM_13")},
             // Left alone, the child sees the finger at 7 s, and hears the call and the task again at 14 s.
             {.Does = Idle(6.5f), .Finger = false},
             {.Does = Idle(1), .Finger = true},
             {.Does = Idle(7), .Hears = "HORSE_12"},
             // The seventh wrong tap in a row gives the task again.
             {.Does = WrongTaps(6), .Unheard = "HORSE_12", .Seconds = 0.5f},
             {.Does = WhenQuiet(TapNothing()), .Hears = "HORSE_12", .Seconds = 0.5f},
             {.Does = Listen("MOM_13_1")},
             // The horse calls first.
             {.Does = Tap("Goat", body), .Unheard = "MOM_18", .Seconds = 2},
             {.Does = TapNothing(), .Seconds = 2},
             {.Does = Tap("Horse", body), .Hears = "MOM_19"},
             // The third wrong animal in a turn counts as found.
             {.Does = Tap("Horse", body), .Unheard = "MOM_18", .Seconds = 2},
             {.Does = Tap("Cow", body), .Unheard = "MOM_18", .Seconds = 2},
             {.Does = Tap("Horse", body), .Hears = "MOM_18"},
             {.Does = Tap("Cow", body), .Hears = "MOM_16"},
             {.Does = Tap("Dog", body), .Hears = "MOM_17"},
             {.Does = Tap("Pig", body), .Hears = "MOM_21"},
             {.Does = Tap("Cat", body), .Hears = "MOM_15"},
             {.Does = Tap("Mouse", {0, 0.6f}), .Hears = "MOM_20"},
             {.Does = Tap("Sheep", body), .Hears = "MOM_22"},
             {.Does = Tap("Donkey", body), .Ends = true, .Closing = {"MOM_23"}},
         });
}

TEST_F(GameRules, TheConcert)
{
    constexpr engine::Vec2 body{0, 1};
    Play({"Donkey", "t1_c3_a3_p4_donkey_concert", "Concert", 2},
         {
             {.Does = Listen("MOM_14")},
             // Left alone, the child sees the finger at 9 s, and hears the task again at 14 s.
             {.Does = Idle(8), .Finger = false},
             {.Does = Idle(1.5f), .Finger = true},
             {.Does = Idle(5), .Hears = "MOM_14"},
             {.Does = Tap("Horse", body), .Hears = "HORSE_12"},
             // Singing is all there is to do, for a minute of play.
             {.Does = Idle(37.5f), .Hears = "MOM_14"},
             {.Does = Tap("Cat", body), .Hears = "CAT_12"},
             {.Does = Idle(10), .Ends = true},
         });
}

} // namespace donkey_rules_test
