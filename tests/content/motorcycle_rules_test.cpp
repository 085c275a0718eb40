#include "content/game_rules.h"
#include "engine/core/random.h"

namespace motorcycle_rules_test {

using namespace tests;
using namespace engine;

/// What the ride has counted so far, as the child sees it: the red lights that the motorcycle stopped at by a tap,
/// and the green ones that it rode through without one.
struct Tally {
    int Red = 0;
    int Green = 0;
};

/// The traffic light that the motorcycle comes to next, lit as it is now.
struct LightAhead {
    Node* Light = nullptr;
    std::string Color;
};

constexpr const char* Lights[] = {"RideStreet/Lights/A", "RideStreet/Lights/B", "RideStreet/Lights/C"};

/// Tumo sits on the motorcycle while he rides, and gets off at the end.
float RiderX(GameRules& rules)
{
    const Node* rider = rules.NodeOf("RideHolder/RidersMotorCycle/Seat/Tumo");
    return (rider ? rider : rules.NodeOf("Tumo"))->Position().x;
}

float AfterX(GameRules& rules, const Node* light)
{
    return rules.NodeOf(light->Path() + "/After")->Position().x;
}

/// The next light, once the one before it is behind the motorcycle: only then is it lit for the ride.
LightAhead NextLight(GameRules& rules)
{
    LightAhead ahead;
    const float rider = RiderX(rules);
    for (const char* path : Lights) {
        Node* light = rules.NodeOf(path);
        if (light->Position().x <= rider && rider < AfterX(rules, light))
            return {};
        if (light->Position().x > rider && (!ahead.Light || light->Position().x < ahead.Light->Position().x))
            ahead.Light = light;
    }
    if (!ahead.Light)
        return ahead;
    for (const char* color : {"Red", "Yellow", "Green"})
        if (rules.NodeOf(fmt::format("{}/Head/{}", ahead.Light->Path(), color))->IsActive())
            ahead.Color = color;
    return ahead;
}

/// Taps the sky above the street, which is where a child's finger lands as well as anywhere.
void TapTheScreen(GameRules& rules)
{
    rules.TapWorld({104, 3});
}

/// Rides on to the next light that shows that colour: greens on the way are ridden through (and counted), and reds
/// on the way are let by. At that light, taps or not.
Gesture AtTheNextLight(std::string color, bool tap, Tally& tally)
{
    return Do(fmt::format("ride to the next {} light and {}", color, tap ? "tap" : "let it go by"),
              [=, &tally](GameRules& rules) {
                  for (int lights = 0; lights < 20 && rules.IsRunning(); ++lights) {
                      LightAhead ahead;
                      rules.WaitUntil(
                          [&] {
                              ahead = NextLight(rules);
                              return !rules.IsRunning() || ahead.Color == "Red" || ahead.Color == "Green";
                          },
                          30);
                      if (!ahead.Light)
                          return;
                      const Node* light = ahead.Light;
                      const auto isBehind = [&] { return !rules.IsRunning() || AfterX(rules, light) < RiderX(rules); };
                      // A green light counts as the motorcycle rides past its crossing, while the ride goes on.
                      const auto rideThrough = [&] {
                          const Node* passed = rules.NodeOf(light->Path() + "/Passed");
                          rules.WaitUntil([&] { return !rules.IsRunning() || passed->Position().x < RiderX(rules); },
                                          40);
                          tally.Green += rules.IsRunning();
                          rules.WaitUntil(isBehind, 40);
                      };
                      if (ahead.Color != color) {
                          if (ahead.Color == "Green")
                              rideThrough();
                          else
                              rules.WaitUntil(isBehind, 40);
                          continue;
                      }
                      if (!tap) {
                          if (color == "Green")
                              rideThrough();
                          else
                              rules.WaitUntil(isBehind, 40);
                          return;
                      }
                      // The motorcycle takes taps once it is up to speed: tap until it brakes.
                      rules.WaitUntil(
                          [&] {
                              TapTheScreen(rules);
                              rules.Wait(0.3f);
                              return std::ranges::count(rules.Heard(), "RightAction") > 0 ||
                                     std::ranges::count(rules.Heard(), "MOM_15") > 0 || isBehind();
                          },
                          20);
                      tally.Red += color == "Red";
                      rules.WaitUntil(isBehind, 40);
                      return;
                  }
              });
}

/// Rides on to the end, stopping at every red light and riding through every green one.
Gesture RideToTheEnd(Tally& tally)
{
    return Do("stop at every red light and ride through the green ones", [&tally](GameRules& rules) {
        for (int lights = 0; lights < 30 && rules.IsRunning(); ++lights) {
            LightAhead ahead;
            if (!rules.WaitUntil(
                    [&] {
                        ahead = NextLight(rules);
                        return !rules.IsRunning() || ahead.Color == "Red" || ahead.Color == "Green";
                    },
                    30) ||
                !rules.IsRunning())
                return;
            const std::string color = ahead.Color;
            AtTheNextLight(color, color == "Red", tally).Make(rules);
        }
    });
}

/// The ride ended just as the lights it needs were done, and not before.
Sight EndedAt(const Tally& tally, int red, int green)
{
    return Holds(fmt::format("the end at {} red and {} green lights", red, green), [&tally, red, green](GameRules&) {
        if (tally.Red == red && tally.Green == green)
            return true;
        ADD_FAILURE() << "it ended at " << tally.Red << " red and " << tally.Green << " green lights";
        return false;
    });
}

/// The lights ahead are red or green by chance: the ride is played on several draws of them.
class RideRules : public GameRules, public testing::WithParamInterface<uint64_t> {};

TEST_P(RideRules, RideTheMotorcycle)
{
    Random::Source() = RandomSource(GetParam());
    Tally tally;
    // Which lights come on the way to the one a row rides to is the draw's: each of them may bring the missed red's
    // line, and every few lights passed bring a praise.
    const Clips onTheWay = {"MOM_14", "MOTHER_CA_*"};
    Play({.Scene = "Motorcycle",
          .Checkpoint = "t6_c10_a1_p2_Motorcycle_ride",
          .Node = "Ride",
          .Seconds = 1,
          .AnyRow = "PlayerTap"},
         {
             {.Does = Listen("MOM_13"), .Hears = {"MOM_11", "MOM_12"}},
             // The finger shows the first red light, and follows it.
             // A tap at a green light stops the motorcycle for a word, and counts nothing.
             {.Does = AtTheNextLight("Green", true, tally),
              .Hears = "MOM_15",
              .Unheard = "RightAction",
              .MayHear = onTheWay},
             // A red light that the child lets by stops the motorcycle all the same, and counts nothing either,
             // whatever the light after it shows.
             {.Does = AtTheNextLight("Red", false, tally),
              .Hears = "MOM_14",
              .Unheard = "RightAction",
              .MayHear = onTheWay},
             {.Does = AtTheNextLight("Red", true, tally), .Hears = "RightAction", .MayHear = onTheWay},
             {.Does = AtTheNextLight("Red", false, tally),
              .Hears = "MOM_14",
              .Unheard = "RightAction",
              .MayHear = onTheWay},
             {.Does = RideToTheEnd(tally),
              .Ends = true,
              .Hears = "RightAction",
              .Sees = {EndedAt(tally, 3, 2)},
              .MayHear = onTheWay},
         });
}

INSTANTIATE_TEST_SUITE_P(Draws, RideRules, testing::Values(1, 2, 3, 4, 5, 6));

TEST_F(GameRules, FindTheTwoWheels)
{
    Play({.Scene = "Motorcycle",
          .Checkpoint = "t6_c10_a1_p3_Motorcycle_twowheels",
          .Node = "TwoWheels",
          .Task = "MOM_16",
          .AnyRow = "PlayerTap"},
         {
             {.Does = Listen("MOM_16")},
             // A thing with more wheels only shakes.
             {.Does = Tap("Bus"), .Unheard = "RightAction", .TriedAgain = true},
             {.Does = Tap("Bicycle"), .Hears = "RightAction", .Sees = {NotAt("Bicycle", "Places/Bicycle", 1)}},
             // Where the bicycle stood there is only the street now.
             {.Does = TapAt({4.6f, -26.2f}), .Hears = "WrongAction", .Unheard = "RightAction", .TriedAgain = false},
             {.Does = Idle(9.3f), .Finger = "Scooter", .Rungs = {IdleRung(5), IdleRung(9)}},
             {.Does = Tap("Scooter"), .Hears = "RightAction", .Finger = false, .Praised = false},
             {.Does = Tap("Truck"), .Unheard = "RightAction", .TriedAgain = true},
             // The idle ladder says no task, for the finger at nine starts it again.
             {.Does = Idle(17), .Finger = "Motorcycle", .Rungs = {IdleRung(9)}},
             // Wrong taps meet a try-again, and after two of them the task in its place, or the wrong-action sound,
             // as the game spaces them.
             // The tap on the truck was the first.
             {.Does = WrongTaps(4), .Rungs = {WrongRung(5)}, .Seconds = 0.2f, .TriedAgain = true, .TaskAgain = true},
             // The seventh's task is not said over the try-again that the tap itself brings.
             {.Does = WrongTaps(2), .Hears = "WrongAction", .Rungs = {WrongRung(7)}, .TriedAgain = true},
             {.Does = WrongTaps(2),
              .Hears = "WrongAction",
              .Finger = "Motorcycle",
              .Rungs = {WrongRung(9)},
              .Seconds = 1,
              .TriedAgain = false},
             {.Does = Tap("Motorcycle"), .Ends = true, .Hears = "RightAction", .Praised = true},
         });
}

TEST_F(GameRules, FindTheMotorcyclePairs)
{
    Play({.Scene = "Motorcycle",
          .Checkpoint = "gameplay_choose_two",
          .Node = "Pairs",
          .Seconds = 1.5f,
          .Task = "MOM_20",
          .AnyRow = "PlayerTap"},
         {
             {.Does = Listen("MOM_20"), .Hears = "MOM_19"},
             // Two of different colours are no pair.
             {.Does = Tap("Blue1")},
             {.Does = Tap("Red1"), .Unheard = "RightAction", .TriedAgain = true},
             {.Does = Tap("Blue1")},
             {.Does = Tap("Blue2"), .Hears = "RightAction", .Praised = false},
             // A pair once found answers no more.
             {.Does = Tap("Blue2"), .Hears = "WrongAction", .Unheard = "RightAction", .TriedAgain = false},
             {.Does = Idle(9.3f),
              .Finger = "Red1",
              .Rungs = {IdleRung(5), IdleRung(7), IdleRung(9), IdleRung(10)},
              .TaskAgain = true},
             {.Does = Tap("Yellow2")},
             {.Does = Tap("Yellow1"), .Hears = "RightAction", .Finger = false},
             {.Does = Tap("Red2")},
             {.Does = Idle(15), .TaskAgain = true},
             // The wrong taps since the last pair count on: the two before it and these.
             {.Does = WrongTaps(5), .Hears = "WrongAction", .Rungs = {WrongRung(5), WrongRung(7)}, .TriedAgain = true},
             {.Does = WrongTaps(2), .Finger = "Red1", .Rungs = {WrongRung(9)}, .TriedAgain = false},
             {.Does = Tap("Red1"), .Ends = true, .Hears = "RightAction", .Praised = true},
         });
}

} // namespace motorcycle_rules_test
