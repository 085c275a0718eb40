#include "content/game_rules.h"

#include <map>
#include <set>

namespace bus_rules_test {

using namespace tests;
using namespace engine;
namespace Eyes = playtest::Eyes;

/// Traces a door's ring of dots in their order, from the top corner round, up to that share of them, and lifts.
Gesture TraceDoor(std::string door, float share = 1)
{
    return TraceRing(std::move(door), share);
}

TEST_F(GameRules, DoorsOfTheBus)
{
    Play({.Scene = "Bus",
          .Checkpoint = "",
          .Node = "Doors",
          .Seconds = 3,
          .Before = {Listen("MOM_03")},
          .AnyRow = {"PlayerTap", "LineDraw"}},
         {
             {.Does = TapNothing(), .TriedAgain = true},
             {.Does = TraceDoor("Front", 0.5f), .Unheard = "RightAction"},
             {.Does = TraceDoor("Front"), .Hears = "RightAction", .Seconds = 0.1f, .Praised = true},
             // The idle time runs from the end of the praise.
             {.Does = Listen()},
             // The finger shows the door that is still to be drawn, not the one just done.
             {.Does = Idle(8.3f),
              .Sees = {FingerNear("Back", 3.5f)},
              .Finger = "Doors/Back/Dot1",
              .Rungs = {IdleRung(8)}},
             // Then the task again; and on wrong taps, try-agains and the task again.
             {.Does = Idle(3), .Hears = "MOM_03", .Rungs = {IdleRung(10), IdleRung(11)}},
             {.Does = WrongTaps(7), .Hears = {"WrongAction", "MOM_03"}, .Rungs = {WrongRung(7)}, .TriedAgain = true},
             {.Does = WrongTaps(2), .Hears = "MOM_03", .Rungs = {WrongRung(9)}, .TriedAgain = true},
             {.Does = TraceDoor("Back"), .Ends = true, .Hears = "RightAction", .Praised = true},
         });
}

/// Which way the mother last asked the bus to go, as a turn from its heading: 1 left, 0 straight on, -1 right (and 2
/// for back).
int AskedTurn(GameRules& rules)
{
    // The request, or the explanation of it that follows the first of each kind and comes back as a hint.
    static int asked = 0;
    for (const std::string& clip : rules.Heard(true)) {
        if (clip.starts_with("MOM_05"))
            asked = 0;
        else if (clip.starts_with("MOM_06"))
            asked = 1;
        else if (clip.starts_with("MOM_07"))
            asked = -1;
    }
    return asked;
}

/// Presses on the bus and swipes it along the road, that way of its heading, by so much.
Gesture SwipeBus(std::string name, std::function<int(GameRules&)> turn, float length = 3, Vec2 from = {})
{
    return Do(name, [=](GameRules& rules) {
        const Node* bus = rules.NodeOf("TopBus");
        const Vec2 heading = glm::normalize(Vec2(bus->Right()));
        const Vec2 left{-heading.y, heading.x};
        const int way = turn(rules);
        const Vec2 direction = way == 2 ? -heading : way == 0 ? heading : way > 0 ? left : -left;
        const Vec2 start = Vec2(bus->Position()) + from;
        playtest::Hands& finger = rules.Hands();
        finger.Press(Eyes::ToScreen(start));
        finger.WaitFrames(2);
        for (int step = 1; step <= 6; ++step) {
            finger.MoveTo(Eyes::ToScreen(start + direction * (length * static_cast<float>(step) / 6)));
            finger.WaitFrames();
        }
        finger.Lift();
        finger.WaitFrames(2);
    });
}

/// Listens until the mother has said where to go, and remembers it. The first request of each way comes with its
/// explanation, and only the first: the row names the explanation, whichever way it explains.
Gesture ListenWhereTo(std::shared_ptr<std::set<std::string>> explained)
{
    Gesture listen = Do("listen where to go", [explained](GameRules& rules) {
        Listen().Make(rules);
        std::string request, explanation;
        for (const std::string& clip : rules.Heard(true)) {
            if (clip == "MOM_05" || clip == "MOM_06" || clip == "MOM_07")
                request = clip;
            else if (clip == "MOM_05_1" || clip == "MOM_06_1" || clip == "MOM_07_1")
                explanation = clip;
        }
        // The first request is made as the game comes on.
        if (request.empty() && !explanation.empty())
            request = explanation.substr(0, explanation.size() - 2);
        AskedTurn(rules);
        if (request.empty())
            return;
        const bool isFirst = explained->insert(request).second;
        EXPECT_EQ(explanation, isFirst ? request + "_1" : "") << "the explanation after " << request;
    });
    listen.Line = "MOM_05_1|MOM_06_1|MOM_07_1";
    return listen;
}

/// The drives made so far, by the way asked.
using Drives = std::map<int, int>;

Gesture SwipeAsAsked(std::shared_ptr<Drives> drives)
{
    return Do("swipe the bus the way the mother asks", [drives](GameRules& rules) {
        const int way = AskedTurn(rules);
        SwipeBus("", [way](GameRules&) { return way; }).Make(rules);
        ++(*drives)[way];
    });
}

/// Five drives each way.
bool IsTripDone(const Drives& drives)
{
    return drives.size() == 3 && std::ranges::all_of(drives, [](const auto& way) { return way.second >= 5; });
}

/// Drives on the way asked at each crossing until the trip is over, which it is once the bus has driven five times
/// each way and not before: how many drives that takes is the mother's pick of the ways.
Gesture DriveOnUntilTheTripIsOver(std::shared_ptr<Drives> drives, std::shared_ptr<std::set<std::string>> explained)
{
    Gesture drive = Do("drive on the way asked until the trip is over", [=](GameRules& rules) {
        constexpr int MostDrives = 12;
        for (int drive = 0; drive < MostDrives; ++drive) {
            SwipeAsAsked(drives).Make(rules);
            rules.Wait(2);
            if (!rules.IsRunning())
                break;
            EXPECT_FALSE(IsTripDone(*drives)) << "the trip goes on after five drives each way";
            ListenWhereTo(explained).Make(rules);
        }
        EXPECT_TRUE(IsTripDone(*drives)) << "the trip is over before five drives each way";
    });
    drive.Line = "MOM_05|MOM_06|MOM_07|MOM_05_1|MOM_06_1|MOM_07_1";
    return drive;
}

/// The bus is still at the crossing where the trip begins.
Sight BusAtTheStart()
{
    return Holds("the bus at the first crossing", [](GameRules& rules) {
        return glm::distance(Vec2(rules.NodeOf("TopBus")->Position()), Vec2(rules.NodeOf("Points/P11")->Position())) <
               0.1f;
    });
}

TEST_F(GameRules, TripThroughTown)
{
    const auto explained = std::make_shared<std::set<std::string>>();
    const auto drives = std::make_shared<Drives>();
    // Each way the mother asks for, whichever she picks at a crossing.
    const Clips drove = {"RightAction", "MOM_05|MOM_06|MOM_07"};
    std::vector<Move> moves{
        {.Does = ListenWhereTo(explained)},
        // Too short a swipe, even the right way, does not drive.
        {.Does = SwipeBus("a very short swipe the way asked", AskedTurn, 0.3f),
         .Unheard = "RightAction",
         .Sees = {BusAtTheStart()},
         .TriedAgain = true},
        // Nor does a swipe that begins away from the bus, or goes back the way the bus came.
        {.Does = SwipeBus("a swipe that begins beside the bus", AskedTurn, 3, {0, 2.5f}),
         .Hears = "WrongAction",
         .Unheard = "RightAction",
         .Sees = {BusAtTheStart()}},
        {.Does = SwipeBus("a swipe back the way the bus came", [](GameRules&) { return 2; }),
         .Unheard = "RightAction",
         .Sees = {BusAtTheStart()},
         .Seconds = 0.5f,
         .TriedAgain = true},
        // The idle time runs from the last swipe: the explanation again, then the finger from the bus the way asked.
        {.Does = Idle(9.2f),
         .Hears = "MOM_05_1|MOM_06_1|MOM_07_1",
         .Finger = "TopBus",
         .Rungs = {IdleRung(7), IdleRung(9)}},
        // The three wrong swipes count too: the explanation at the seventh wrong move, the finger at the ninth. Taps
        // leave the idle clock running, so that the explanation and the finger of the idle come among them again.
        {.Does = WrongTaps(4),
         .Hears = "MOM_05_1|MOM_06_1|MOM_07_1",
         .Rungs = {WrongRung(7), IdleRung(10)},
         .TriedAgain = true},
        FingerAtTheNinthWrongTap("TopBus", "WrongAction", 0.3f),
    };
    // The drives, whichever way the mother asks for at each crossing.
    for (int drive = 1; drive < 15; ++drive) {
        moves.push_back({.Does = SwipeAsAsked(drives), .Hears = drove, .Seconds = 2});
        moves.push_back({.Does = ListenWhereTo(explained)});
    }
    moves.push_back(
        {.Does = DriveOnUntilTheTripIsOver(drives, explained), .Ends = true, .Hears = "RightAction", .Praised = true});
    Play(
        {.Scene = "Bus", .Checkpoint = "t6_c21_a3_p3_Bus_intro_2", .Node = "Trip", .Seconds = 3, .AnyRow = "PlayerTap"},
        moves);
}

TEST_F(GameRules, MendTheBuses)
{
    Play({.Scene = "Bus",
          .Checkpoint = "bus_repair_gameplay",
          .Node = "Workshop",
          .Seconds = 9,
          .Task = "MOM_16",
          .AnyRow = "PlayerTap"},
         {
             {.Does = Listen("MOM_16"), .Hears = "MOM_15"},
             {.Does = TapNothing(),
              .Sees = {HeardTryAgain()},
              .Rungs = {IdleRung(5), IdleRung(7), IdleRung(9)},
              .TriedAgain = true,
              .TaskAgain = true},
             // Only the broken part answers.
             {.Does = Tap("Bus1", {1.5f, 0}), .Unheard = "RightAction", .TriedAgain = true, .TaskAgain = true},
             {.Does = Tap("Bus1/Part"), .Hears = {"MOM_17", "MOM_18", "MOM_19", "RightAction"}},
             {.Does = Listen("MOM_19")},
             {.Does = Idle(6.5f), .TaskAgain = false},
             {.Does = Idle(3), .Finger = "Bus2", .TaskAgain = true},
             {.Does = Tap("Bus2/Part"), .Hears = {"MOM_20", "MOM_21", "RightAction"}, .Finger = false, .Praised = true},
             {.Does = Listen("MOM_21")},
             {.Does = Tap("Bus3/Part"), .Hears = {"MOM_22", "MOM_23", "RightAction"}},
             {.Does = Listen("MOM_23")},
             {.Does = WrongTaps(5),
              .Hears = "WrongAction",
              .Rungs = {WrongRung(5)},
              .TriedAgain = true,
              .TaskAgain = true},
             {.Does = WrongTaps(2),
              .Hears = "WrongAction",
              .Rungs = {WrongRung(7)},
              .TriedAgain = true,
              .TaskAgain = true},
             {.Does = WrongTaps(2),
              .Hears = "WrongAction",
              .Rungs = {WrongRung(9)},
              .TriedAgain = true,
              .TaskAgain = true},
             {.Does = Idle(10.5f), .Rungs = {IdleRung(10)}, .TaskAgain = true},
             // The praise of the bus's drive-away cuts its line short.
             {.Does = Tap("Bus4/Part"),
              .Ends = true,
              .Closing = {"MOM_25"},
              .Hears = {"MOM_24", "RightAction"},
              .MayBeCut = "MOM_24",
              .Praised = true},
         });
}

} // namespace bus_rules_test
