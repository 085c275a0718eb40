#include "content/game_rules.h"
#include "engine/collision/collider.h"

namespace boat_rules_test {

using namespace tests;
using namespace engine;

// ---- The buoys

constexpr float NearLane = -4.3f;
constexpr float FarLane = -2.4f;
/// Where the first buoy floats, and how far apart they come.
constexpr float FirstBuoy = 141;
constexpr float BuoyGap = 13;

const Node* TheBoat(GameRules& rules)
{
    return rules.NodeOf("Boat");
}

bool IsOnTheNearLane(GameRules& rules)
{
    const float y = TheBoat(rules)->Position().y;
    return std::abs(y - NearLane) < std::abs(y - FarLane);
}

Gesture TapTheOtherLane()
{
    return Do("tap the other lane", [](GameRules& rules) {
        const float x = TheBoat(rules)->Position().x + 3;
        rules.TapWorld({x, IsOnTheNearLane(rules) ? FarLane : NearLane});
    });
}

Gesture TapItsOwnLane()
{
    return Do("tap the boat's own lane", [](GameRules& rules) {
        const float x = TheBoat(rules)->Position().x + 3;
        rules.TapWorld({x, IsOnTheNearLane(rules) ? NearLane : FarLane});
    });
}

Sight PassedBuoys(int buoys)
{
    return Holds(fmt::format("the boat has passed {} buoys and no more", buoys), [buoys](GameRules& rules) {
        const float x = TheBoat(rules)->Position().x;
        const float last = FirstBuoy + BuoyGap * static_cast<float>(buoys - 1);
        return x > last && x < last + BuoyGap;
    });
}

TEST_F(GameRules, RoundTheBuoys)
{
    std::vector<Move> moves = {
        // The sky is no lane.
        {.Does = TapAt({131, 3}), .Unheard = "RightAction", .TriedAgain = true},
        // Stopped on the near lane, the mother says to go up.
        {.Does = WaitUntilStill("Boat"), .Hears = "BOAT_MOM_7", .Unheard = "BOAT_MOM_8"},
        {.Does = TapItsOwnLane(), .Unheard = "RightAction", .Seconds = 1},
        {.Does = Idle(7.3f),
         .Finger = false,
         .Rungs = {IdleRung(4), IdleRung(5), IdleRung(7), IdleRung(9)},
         .TaskAgain = true},
        // The finger shows the other lane where the boat is: on the boat, or on Tumo in it as the boat bobs.
        {.Does = Idle(5.6f), .Finger = "Boat/*", .Rungs = {IdleRung(14)}},
        {.Does = TapTheOtherLane(), .Hears = "RightAction", .Finger = false, .Praised = false},
        // Stopped on the far lane, she says to come down.
        {.Does = WaitUntilStill("Boat"), .Hears = "BOAT_MOM_8", .Unheard = "BOAT_MOM_7"},
        {.Does = TapTheOtherLane(), .Hears = "RightAction", .Praised = false},
    };
    moves.push_back({.Does = Do("paddle on, changing lanes when stopped",
                                [](GameRules& rules) {
                                    for (int tries = 0; tries < 14 && rules.IsRunning(); ++tries) {
                                        WaitUntilStill("Boat").Make(rules);
                                        if (rules.IsRunning())
                                            TapTheOtherLane().Make(rules);
                                    }
                                }),
                     .Ends = true,
                     .Hears = {"BOAT_MOM_7", "BOAT_MOM_8", "RightAction"},
                     // The buoys that the boat passed before the child's first lane change were not the child's.
                     .Sees = {PassedBuoys(12)},
                     .Praised = true});
    Play({.Scene = "Boat",
          .Checkpoint = "t6_c10_a2_p2_Boat_buoy",
          .Node = "Race",
          .Task = "BOAT_MOM_6",
          .AnyRow = "PlayerTap"},
         moves);
}

// ---- The fish

const std::vector<std::string> Fishes = {"Fish/Gold",    "Fish/Clown", "Fish/Blue",  "Fish/Yellow",
                                         "Fish/Spotted", "Fish/Red",   "Fish/Green", "Fish/Pink"};

bool CanBeCaught(const Node* fish)
{
    const auto* collider = fish->Attached<Collider2D>();
    return collider && collider->IsEnabled();
}

/// A fish in the air, or one still in the water, in view.
const Node* FindFish(GameRules& rules, bool inTheAir)
{
    const Rect view = playtest::Eyes::View();
    for (const std::string& name : Fishes) {
        const Node* fish = rules.NodeOf(name);
        const Vec2 at = fish->Position();
        const bool inView = at.x > view.Min.x + 1 && at.x < view.Max.x - 1 && fish->LocalScale().x > 0.5f;
        if (inView && CanBeCaught(fish) == inTheAir && (inTheAir ? at.y > -2 : at.y < -3.2f))
            return fish;
    }
    return nullptr;
}

Gesture TapAFish(bool inTheAir)
{
    return Do(inTheAir ? "tap a fish in the air" : "tap a fish still in the water", [inTheAir](GameRules& rules) {
        const Node* fish = nullptr;
        ASSERT_TRUE(rules.WaitUntil([&] { return (fish = FindFish(rules, inTheAir)) != nullptr; }, 20));
        // The middle of its body lies above its origin.
        rules.TapWorld(Vec2(fish->Position()) + Vec2(0, 0.6f));
    });
}

Gesture WaitForALeap()
{
    return Do("wait for a fish to leap", [](GameRules& rules) {
        // A leap that has begun already is not the next one.
        if (const Node* leaping = FindFish(rules, true))
            rules.WaitUntil([&] { return !CanBeCaught(leaping); }, 10);
        rules.WaitUntil([&] { return FindFish(rules, true) != nullptr; }, 10);
        rules.Wait(0.3f);
    });
}

TEST_F(GameRules, CatchTheFish)
{
    const std::vector<std::string> counts = {"ONE", "TWO", "THREE", "FOUR", "FIVE", "SIX", "SEVEN", "EIGHT", "NINE"};
    std::vector<Move> moves = {
        {.Does = TapNothing(), .Shows = "0/10", .TriedAgain = true},
        // Only a fish in the air can be caught.
        {.Does = TapAFish(false), .Shows = "0/10", .Unheard = "ONE"},
        {.Does = TapAFish(true), .Shows = "1/10", .Hears = {"RightAction", "ONE"}, .Seconds = 2},
        {.Does = Idle(7.3f), .Finger = false, .Rungs = {IdleRung(4), IdleRung(7)}, .TaskAgain = true},
        // After nine idle seconds the finger follows the next fish that leaps, whichever it is.
        {.Does = Idle(2), .Rungs = {IdleRung(9)}},
        {.Does = WaitForALeap(), .Finger = "Fish/*"},
        {.Does = TapAFish(true), .Shows = "2/10", .Hears = {"RightAction", "TWO"}, .Finger = false, .Seconds = 2},
        // The wrong taps since the last catch make the next fish pulse, then say the task, then bring the finger. The
        // task of the seventh is not said over a try-again of the same tap, so that one comes when none is due.
        {.Does = WrongTaps(4), .Hears = "WrongAction", .Rungs = {WrongRung(4)}, .Seconds = 0.5f, .TriedAgain = true},
        {.Does = WrongTaps(3), .Rungs = {WrongRung(7)}, .TaskAgain = true},
        {.Does = WrongTaps(2), .Rungs = {WrongRung(9)}, .Seconds = 0.1f, .TriedAgain = true, .TaskAgain = true},
        {.Does = WaitForALeap(), .Finger = "Fish/*"},
    };
    for (size_t catches = 2; catches < counts.size(); ++catches)
        moves.push_back({.Does = TapAFish(true),
                         .Shows = fmt::format("{}/10", catches + 1),
                         .Hears = {"RightAction", counts[catches]},
                         .Seconds = 2,
                         .Praised = false});
    moves.push_back(
        {.Does = TapAFish(true), .Ends = true, .Closing = {"TEN"}, .Hears = "RightAction", .Praised = true});
    Play({.Scene = "Boat",
          .Checkpoint = "t6_c10_a2_p3_Boat_fishing",
          .Node = "Fishing",
          .Task = "BOAT_MOM_9_1",
          .AnyRow = "PlayerTap"},
         moves);
}

// ---- The sails

Sight SailsMoved(bool moved)
{
    return Holds(moved ? "the sails have changed places" : "the sails are where they were", [moved](GameRules& rules) {
        return (glm::distance(Vec2(rules.NodeOf("Sail/Orange")->Position()), Vec2(101.4f, 2.3f)) > 0.3f ||
                glm::distance(Vec2(rules.NodeOf("Sail/Pink")->Position()), Vec2(105.2f, 2.3f)) > 0.3f) == moved;
    });
}

TEST_F(GameRules, GiveTheBoatsTheirSails)
{
    Play({.Scene = "Boat",
          .Checkpoint = "t6_c10_a2_p5_Boat_sails",
          .Node = "Sails",
          .Task = "BOAT_MOM_13",
          .AnyRow = "PlayerTap"},
         {
             {.Does = Listen("BOAT_MOM_14"), .Seconds = 5},
             // A tap on nothing is only a wrong tap; a wrong sail also shakes them and mixes them up.
             {.Does = TapNothing(), .Sees = {SailsMoved(false)}, .TriedAgain = true},
             {.Does = Tap("Sail/Green"),
              .Hears = "WrongAction",
              .Unheard = "RightAction",
              .Sees = {SailsMoved(true)},
              .Seconds = 2.5f},
             // The next boat is asked for as it comes in.
             {.Does = Tap("Sail/Orange"),
              .Hears = {"BOAT_MOM_16", "RightAction"},
              .Seconds = 11,
              .Praised = false,
              .TaskAgain = true},
             {.Does = Idle(7.3f), .Finger = false, .Rungs = {IdleRung(5), IdleRung(7)}, .TaskAgain = true},
             {.Does = Idle(2), .Finger = "Sail/Green", .Rungs = {IdleRung(9)}},
             {.Does = Tap("Sail/Green"),
              .Hears = {"BOAT_MOM_17", "RightAction"},
              .Finger = false,
              .Seconds = 11,
              .TaskAgain = true},
             {.Does = Tap("Sail/Purple"), .Hears = {"BOAT_MOM_18", "RightAction"}, .Seconds = 11, .TaskAgain = true},
             {.Does = Tap("Sail/Black"),
              .Hears = {"BOAT_MOM_19", "RightAction"},
              .Seconds = 11,
              .Praised = false,
              .TaskAgain = true},
             {.Does = WrongTaps(5), .Hears = "WrongAction", .Rungs = {WrongRung(5)}, .TriedAgain = true},
             {.Does = WrongTaps(2), .Rungs = {WrongRung(7)}, .TaskAgain = true},
             {.Does = WrongTaps(2), .Rungs = {WrongRung(9)}, .TriedAgain = true, .TaskAgain = true},
             // The story's next line cuts the praise of the end at once.
             {.Does = Tap("Sail/Pink"),
              .Ends = true,
              .Closing = {"BOAT_MOM_20"},
              .Hears = {"BOAT_MOM_15", "RightAction"},
              .MayBeCut = "MOTHER_CA_",
              .Praised = true},
         });
}

} // namespace boat_rules_test
