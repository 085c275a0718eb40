#include "content/game_rules.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "minigame/finger.h"

namespace helicopter_rules_test {

using namespace tests;
using namespace engine;
namespace Eyes = playtest::Eyes;

/// Presses at a world point, moves the finger there in steady steps, and lifts it.
void Carry(GameRules& rules, Vec2 from, Vec2 to, int steps = 20)
{
    playtest::Hands& finger = rules.Hands();
    finger.Press(Eyes::ToScreen(from));
    finger.WaitFrames(2);
    for (int step = 1; step <= steps; ++step) {
        finger.MoveTo(Eyes::ToScreen(from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps))));
        finger.WaitFrames();
    }
    finger.Lift();
    finger.WaitFrames(2);
}

// ---- The repair yard

/// A spare rotor on the board: `Rotor` or `Tail`, of a colour; the board moves them about between helicopters.
Node* DetailOf(GameRules& rules, std::string_view kind, std::string_view color)
{
    for (int anchor = 1; anchor <= 3; ++anchor)
        for (Node* detail : rules.NodeOf(fmt::format("{}{}", kind == "Rotor" ? "R" : "T", anchor))->Children())
            if (detail->GetName() == color)
                return detail;
    ADD_FAILURE() << "there is no " << color << " " << kind << " on the board";
    return nullptr;
}

/// Drags a spare rotor to the slot of a helicopter, and lets go there.
Gesture Fit(std::string kind, std::string color, std::string slot)
{
    return Do(fmt::format("the {} {} onto {}", color, kind, slot), [=](GameRules& rules) {
        const Node* detail = DetailOf(rules, kind, color);
        ASSERT_TRUE(detail);
        Carry(rules, detail->Position(), rules.NodeOf(slot)->Position());
    });
}

/// Holds a spare rotor while it pulses, moves it away and lets go of it at once.
Gesture LetGoWhilePulsing(std::string kind, std::string color)
{
    return Do(fmt::format("the {} {} let go in its pulse", color, kind), [=](GameRules& rules) {
        const Node* detail = DetailOf(rules, kind, color);
        ASSERT_TRUE(detail);
        const Vec2 from = detail->Position();
        playtest::Hands& finger = rules.Hands();
        finger.Press(Eyes::ToScreen(from));
        finger.WaitFrames(2);
        finger.MoveTo(Eyes::ToScreen(from + Vec2(2.5f, -1)));
        finger.WaitFrames(2);
        // Held still, it pulses at five idle seconds, for half a second.
        rules.Wait(5.15f);
        finger.Lift();
        finger.WaitFrames(2);
    });
}

/// Waits for the hint finger to come, once one that shows may have gone, and gives where its tip first stands.
Vec2 WhereTheFingerComes(GameRules& rules, bool afterOneShown = false)
{
    const SkeletonRenderer* hand = rules.NodeOf("Frame/Finger")->Attached<minigame::Finger>()->SkeletonComponent();
    if (afterOneShown) {
        EXPECT_TRUE(rules.WaitUntil([hand] { return hand->Alpha() == 0; }, 5)) << "the finger stays";
    }
    EXPECT_TRUE(rules.WaitUntil([hand] { return hand->Alpha() > 0; }, 12)) << "no finger";
    return rules.NodeOf("Frame/Finger")->Position();
}

/// Whether a touch at that point takes the thing on that node first, as the screen shows it now.
bool TouchReaches(GameRules& rules, Vec2 point, const std::string& path)
{
    return playtest::Thing(rules.NodeOf(path)->Attached<Collider2D>()).IsReachedAt(point);
}

/// Takes a spare rotor off the board and lets go of it in the air: a wrong tap, which here brings the finger. Where
/// the finger comes, a touch must reach that rotor once it is back on the board.
Gesture LetGoInTheAir(std::string kind, std::string color)
{
    return Do(fmt::format("the {} {} let go in the air, and the finger", color, kind), [=](GameRules& rules) {
        const Node* detail = DetailOf(rules, kind, color);
        ASSERT_TRUE(detail);
        const Vec2 from = detail->Position();
        Carry(rules, from, from + Vec2(-2.5f, 1.5f), 6);
        const Vec2 finger = WhereTheFingerComes(rules);
        ASSERT_TRUE(rules.WaitUntil([&] { return glm::length(Vec2(detail->LocalPosition())) < 0.05f; }, 3));
        rules.Hands().WaitFrames(2);
        EXPECT_TRUE(TouchReaches(rules, finger, detail->Path()))
            << "the finger came at (" << finger.x << ", " << finger.y << "), away from the rotor on the board";
    });
}

/// Takes a spare rotor off the board and lets go of it over another, the wrong tap that brings the finger. While it
/// shakes there, before it goes home, a touch where the finger comes must reach the other one, which the finger shows.
Gesture LetGoOver(std::string kind, std::string color, std::string shownKind, std::string shownColor)
{
    return Do(fmt::format("the {} {} let go over the {} {}, and the finger", color, kind, shownColor, shownKind),
              [=](GameRules& rules) {
                  const Node* detail = DetailOf(rules, kind, color);
                  const Node* shown = DetailOf(rules, shownKind, shownColor);
                  ASSERT_TRUE(detail && shown);
                  // Its middle a little beside the other's, so that it lies across the other's middle and more.
                  Carry(rules, detail->Position(), Vec2(shown->Position()) + Vec2(0.8f, 0), 6);
                  const Vec2 finger = WhereTheFingerComes(rules);
                  EXPECT_GT(glm::length(Vec2(detail->LocalPosition())), 1) << "it went home before the finger came";
                  EXPECT_TRUE(TouchReaches(rules, finger, shown->Path()))
                      << "the finger came at (" << finger.x << ", " << finger.y << "), where a touch takes another";
              });
}

/// On the board, where it hangs.
Sight OnTheBoard(std::string kind, std::string color)
{
    return Holds(color + " " + kind + " back on the board", [=](GameRules& rules) {
        const Node* detail = DetailOf(rules, kind, color);
        return detail && glm::length(Vec2(detail->LocalPosition())) < 0.05f;
    });
}

/// Put into its slot, a spare rotor is gone from the board: a touch where it hung takes nothing.
Sight GoneFromTheBoard(std::string kind, std::string color)
{
    return Holds(color + " " + kind + " gone from the board", [=](GameRules& rules) {
        const Node* detail = DetailOf(rules, kind, color);
        return detail && !TouchReaches(rules, detail->Position(), detail->Path());
    });
}

/// All of that helicopter's picture, its skid too, is beyond what a window shows, the widest (21:9) and the tallest
/// (4:3) alike: it has flown off, and waits where nobody sees it.
Sight OutOfEveryWindow(std::string helicopter)
{
    return Holds(helicopter + " out of every window", [=](GameRules& rules) {
        const Rect view = Camera::Main()->ViewBounds();
        const Rect seen = rules.NodeOf(helicopter)->Attached<SkeletonRenderer>()->Bounds();
        return std::ranges::none_of(std::initializer_list<Vec2>{{21, 9}, {4, 3}}, [&](Vec2 shape) {
            const Rect shown = Screen::ShownIn(shape * 100.0f);
            const auto toWorld = [&](Vec2 pixel) { return view.Min + pixel / Screen::Size() * view.Size(); };
            return seen.Overlaps({toWorld(shown.Min), toWorld(shown.Max)});
        });
    });
}

TEST_F(GameRules, MendTheHelicopters)
{
    const std::string red = "Workshop/Red/";
    const std::string orange = "Workshop/Orange/";
    const std::string blue = "Workshop/Blue/";
    Play({.Scene = "Helicopter",
          .Checkpoint = "t6_c23_a1_p2_Helicopter_repair",
          .Node = "Workshop",
          .Seconds = 2,
          .AnyRow = "PlayerTap"},
         {
             {.Does = Listen("MOM_10"), .Hears = {"MOM_07", "MOM_08", "MOM_09"}, .Seconds = 1},
             {.Does = TapNothing(), .TriedAgain = true},
             // A rotor of another colour does not fit, and goes back to the board.
             {.Does = Fit("Rotor", "Orange", red + "Rotor"),
              .Hears = "WrongAction",
              .Unheard = "RightAction",
              .Sees = {OnTheBoard("Rotor", "Orange")},
              .TriedAgain = false},
             // Nor does a little rotor on top.
             {.Does = Fit("Tail", "Red", red + "Rotor"), .Unheard = "RightAction", .Sees = {OnTheBoard("Tail", "Red")}},
             {.Does = Fit("Rotor", "Red", red + "Rotor"),
              .Hears = "RightAction",
              .Sees = {GoneFromTheBoard("Rotor", "Red")},
              .Praised = false},
             // Nine quiet seconds after the last touch.
             {.Does = Idle(7.3f),
              .Hears = "MOM_09",
              .Finger = "T3/Red",
              .Rungs = {IdleRung(5), IdleRung(7), IdleRung(9)}},
             // The seventh wrong tap in a row gives the task again.
             {.Does = WrongTaps(6),
              .Hears = "WrongAction",
              .Unheard = "MOM_09",
              .Rungs = {IdleRung(10), WrongRung(5)},
              .Seconds = 0.5f,
              .TriedAgain = true},
             {.Does = WhenQuiet(TapNothing()), .Hears = "MOM_09", .Rungs = {WrongRung(7)}, .Seconds = 0.5f},
             // Let go while it pulses, a rotor still goes home.
             {.Does = LetGoWhilePulsing("Tail", "Red"),
              .Unheard = "RightAction",
              .Sees = {OnTheBoard("Tail", "Red")},
              .TriedAgain = true},
             // The ninth wrong tap in a row, a rotor let go of, brings the finger onto the rotor to take.
             {.Does = LetGoInTheAir("Tail", "Red"), .Sees = {OnTheBoard("Tail", "Red")}, .Rungs = {WrongRung(9)}},
             // Let go over the rotor to take, a rotor answers no touch until it is home, and the finger shows the
             // one under it where a touch reaches it.
             {.Does = WrongTaps(6), .Hears = "MOM_09", .Rungs = {WrongRung(5)}, .TriedAgain = true},
             {.Does = WhenQuiet(TapNothing()), .Hears = "WrongAction", .Rungs = {WrongRung(7)}},
             {.Does = TapNothing()},
             {.Does = LetGoOver("Rotor", "Orange", "Tail", "Red"),
              .Sees = {OnTheBoard("Rotor", "Orange")},
              .Finger = "T3/Red",
              .Rungs = {WrongRung(9)},
              .TriedAgain = true},
             // Mended, the helicopter starts its engine and flies away, and the next one comes up.
             {.Does = Fit("Tail", "Red", red + "Tail"),
              .Hears = {"MOM_11", "RightAction", "engine"},
              .Sees = {OutOfEveryWindow("Red")},
              .Finger = false,
              .Seconds = 12},
             {.Does = Fit("Tail", "Orange", orange + "Tail"), .Hears = "RightAction"},
             {.Does = Fit("Rotor", "Orange", orange + "Rotor"),
              .Hears = {"MOM_11_1", "RightAction", "engine"},
              .Seconds = 12},
             {.Does = Fit("Rotor", "Blue", blue + "Rotor"), .Hears = "RightAction", .Praised = false},
             {.Does = Fit("Tail", "Blue", blue + "Tail"),
              .Ends = true,
              .Closing = {"MOM_11_2"},
              .Hears = {"RightAction", "engine"},
              .Praised = true},
         });
}

// ---- The fires

/// Holds the helicopter and moves it sideways until it is over the fire, then lets go.
Gesture PourOnTheFire()
{
    return Do("pour water on the fire", [](GameRules& rules) {
        const Node* helicopter = rules.NodeOf("Rescue");
        const Node* fire = rules.NodeOf("Fire");
        Vec2 at = rules.AimAt("Rescue");
        playtest::Hands& finger = rules.Hands();
        finger.Press(Eyes::ToScreen(at));
        finger.WaitFrames(2);
        for (int frame = 0; frame < 240 && std::abs(helicopter->Position().x - fire->Position().x) > 0.3f; ++frame) {
            at.x += std::clamp(fire->Position().x - helicopter->Position().x, -0.15f, 0.15f);
            finger.MoveTo(Eyes::ToScreen(at));
            finger.WaitFrames();
        }
        finger.Lift();
        finger.WaitFrames(2);
    });
}

/// Until the next fire has come into view and stands still.
Gesture WaitForTheFire()
{
    return Do("wait for the next fire", [](GameRules& rules) {
        const Node* fire = rules.NodeOf("Fire");
        float before = fire->Position().x;
        int still = 0;
        ASSERT_TRUE(rules.WaitUntil(
            [&] {
                const float now = fire->Position().x;
                still = now == before && Eyes::View().Contains(fire->Position()) ? still + 1 : 0;
                before = now;
                return still > 10;
            },
            30));
    });
}

/// Touches the helicopter, which pours water where it is, and lets go.
Gesture PourWhereItIs()
{
    return Do("pour water where the helicopter is", [](GameRules& rules) { rules.TapWorld(rules.AimAt("Rescue")); });
}

/// Holds the helicopter and carries it sideways by that much in steady steps, as a child's finger goes, without
/// looking where it goes; it must have come along all the way, under the finger.
Gesture CarryTheHelicopterBy(float across)
{
    return Do(fmt::format("carry the helicopter {} across", across), [=](GameRules& rules) {
        const Node* helicopter = rules.NodeOf("Rescue");
        const float before = helicopter->Position().x;
        const Vec2 at = rules.AimAt("Rescue");
        Carry(rules, at, at + Vec2(across, 0), 40);
        EXPECT_NEAR(helicopter->Position().x - before, across, 0.15f) << "it stayed behind the finger";
    });
}

/// Waits for the hint finger, which must come where a touch takes hold of the helicopter.
Gesture FingerOnTheHelicopter()
{
    return Do("the finger comes on the helicopter", [](GameRules& rules) {
        const Vec2 finger = WhereTheFingerComes(rules, true);
        EXPECT_TRUE(TouchReaches(rules, finger, "Rescue"))
            << "the finger came at (" << finger.x << ", " << finger.y << "), off the helicopter";
    });
}

/// Tumo sits in the side window, in front of the inside of the cabin: a touch on either takes hold of the helicopter.
Sight TumoInTheWindowIsTheHelicopters()
{
    return Holds("a touch on Tumo in the window takes the helicopter", [](GameRules& rules) {
        const Rect inside = rules.NodeOf("Rescue/Inside")->Attached<SkeletonPiece>()->Bounds();
        const Node* pilot = rules.NodeOf("Rescue/Pilot/Tumo");
        if (!pilot)
            return false;
        const Rect tumo = pilot->Attached<SkeletonRenderer>()->Bounds();
        return TouchReaches(rules, inside.Center(), "Rescue") && TouchReaches(rules, tumo.Center(), "Rescue");
    });
}

TEST_F(GameRules, PutOutTheFires)
{
    Play({.Scene = "Helicopter",
          .Checkpoint = "t6_c23_a1_p3_Helicopter_extinguish",
          .Node = "Fires",
          .Seconds = 4,
          .Task = "MOM_14",
          .AnyRow = "PlayerTap"},
         {
             {.Does = Listen("MOM_13"),
              .Hears = "KID_12",
              .Sees = {TumoInTheWindowIsTheHelicopters()},
              .Rungs = {IdleRung(5), IdleRung(7)},
              .Seconds = 5,
              .TaskAgain = true},
             {.Does = TapNothing(), .Unheard = "RightAction", .Seconds = 1},
             // Water beside the fire does not put it out, however long it pours.
             {.Does = PourWhereItIs(), .Hears = "water", .Unheard = "RightAction", .Seconds = 5},
             // Carried, it goes where the finger takes it: here over the fire and beyond, too fast to put it out.
             {.Does = CarryTheHelicopterBy(6), .Unheard = "RightAction", .Seconds = 1},
             {.Does = PourOnTheFire(), .Hears = "RightAction", .Seconds = 4, .Praised = false},
             // The idle hints start again with each fire.
             {.Does = WaitForTheFire(), .Finger = false, .Seconds = 0.05f},
             {.Does = Idle(9.3f), .Finger = "Rescue/Pilot/Tumo", .Rungs = {IdleRung(9)}, .TaskAgain = true},
             // Where the finger comes, a touch takes hold of the helicopter as it is drawn.
             {.Does = FingerOnTheHelicopter(),
              .Finger = "Rescue",
              .Rungs = {IdleRung(10)},
              .Seconds = 0.05f,
              .TaskAgain = true},
             {.Does = PourOnTheFire(), .Hears = {"RightAction", "water"}, .Finger = false, .Seconds = 12},
             {.Does = WrongTaps(5),
              .Hears = "WrongAction",
              .Rungs = {WrongRung(5)},
              .TriedAgain = true,
              .TaskAgain = true},
             {.Does = WrongTaps(2), .Hears = "WrongAction", .Rungs = {WrongRung(7)}, .TriedAgain = true},
             {.Does = WrongTaps(2), .Rungs = {WrongRung(9)}, .TriedAgain = true, .TaskAgain = true},
             {.Does = PourOnTheFire(), .Ends = true, .Closing = {"MOM_15"}, .Hears = {"RightAction", "water"}},
         });
}

// ---- The fuel pad

Sight NotRed()
{
    return Holds("a helicopter that is not red", [](GameRules& rules) {
        const std::vector<std::string>& skins = rules.NodeOf("Rescue")->Attached<SkeletonRenderer>()->Skins();
        return std::ranges::find(skins, "Red") == skins.end();
    });
}

/// Each hose, hung up or stretched to the tank, runs into a pump: its picture meets a pump's and goes no lower.
Sight HosesJoinedToThePumps()
{
    return Holds("every hose joined to a pump", [](GameRules& rules) {
        std::vector<Rect> pumps;
        for (const Node* each : rules.NodeOf("Fuel")->Children())
            if (const auto* pump = each->Attached<SpriteRenderer>(); pump && each->GetName().starts_with("Pumps"))
                pumps.push_back(pump->Bounds());
        return std::ranges::all_of(
            std::initializer_list<const char*>{"Red", "Yellow", "Green", "Blue"}, [&](const char* name) {
                const Rect hose = rules.NodeOf(fmt::format("Fuel/{}", name))->Attached<SkeletonRenderer>()->Bounds();
                return std::ranges::any_of(
                    pumps, [&](const Rect& pump) { return pump.Overlaps(hose) && hose.Min.y >= pump.Min.y; });
            });
    });
}

TEST_F(GameRules, FillUpTheHelicopters)
{
    Play({.Scene = "Helicopter",
          .Checkpoint = "t6_c23_a1_p4_Helicopter_fuel",
          .Node = "Fuel",
          .Seconds = 2,
          .AnyRow = "PlayerTap"},
         {
             {.Does = Listen("MOM_16")},
             {.Does = TapNothing(), .TriedAgain = true},
             {.Does = Tap("Fuel/Yellow"), .Hears = "WrongAction", .Unheard = "RightAction"},
             // The helicopter itself is no wrong answer.
             {.Does = Tap("Rescue"), .Unheard = "WrongAction", .TriedAgain = false},
             // Nine quiet seconds after the last touch.
             {.Does = Idle(7.3f), .Finger = "Red", .Rungs = {IdleRung(5), IdleRung(9)}},
             {.Does = Idle(8), .Hears = "MOM_16", .Rungs = {IdleRung(14), IdleRung(15)}},
             // Filled up, it flies away, and the next lands: never red like the first.
             {.Does = Tap("Fuel/Red"),
              .Hears = {"RightAction", "click", "fuel"},
              .Sees = {HosesJoinedToThePumps()},
              .Finger = false,
              .Seconds = 2.5f},
             {.Does = Idle(9.5f), .Hears = {"MOM_17", "click", "engine"}, .Sees = {NotRed(), HosesJoinedToThePumps()}},
             {.Does = Listen("MOM_17")},
             {.Does = Tap("Fuel/Yellow"), .Hears = {"RightAction", "MOM_18", "click", "engine", "fuel"}, .Seconds = 12},
             {.Does = Listen("MOM_18")},
             {.Does = Tap("Fuel/Green"),
              .Hears = {"RightAction", "MOM_19", "click", "engine", "fuel"},
              .Seconds = 12,
              .Praised = false},
             {.Does = Listen("MOM_19")},
             {.Does = WrongTaps(5), .Hears = "WrongAction", .Rungs = {WrongRung(5)}, .TriedAgain = true},
             {.Does = WrongTaps(2), .Hears = "MOM_19", .Rungs = {WrongRung(7)}},
             {.Does = WrongTaps(2), .Hears = "MOM_19", .Rungs = {WrongRung(9)}, .TriedAgain = true},
             {.Does = Tap("Fuel/Blue"),
              .Ends = true,
              .Hears = {"RightAction", "click", "fuel"},
              .Seconds = 20,
              .Praised = true},
         });
}

// ---- The parcels

/// A parcel in view of that colour, nearest the middle: the node of its picture, or null.
const Node* ParcelOf(GameRules& rules, Color color)
{
    const Rect view = Eyes::View();
    // On the belt, not falling away.
    const float belt = rules.NodeOf("Conveyor/Parts/Part1/A")->Position().y;
    const Node* nearest = nullptr;
    for (const SpriteRenderer* parcel : rules.NodeOf("ParcelPool")->FindAllBelow<SpriteRenderer>()) {
        const Vec2 at = parcel->GetNode()->Position();
        if (parcel->GetColor() != color || at.x < view.Min.x + 1.5f || at.x > view.Max.x - 1.5f ||
            std::abs(at.y - belt) > 0.2f)
            continue;
        if (!nearest || std::abs(at.x) < std::abs(nearest->Position().x))
            nearest = parcel->GetNode();
    }
    return nearest;
}

const Color Pink = *Color::Parse("#ff9ccc");
const Color Green = *Color::Parse("#7dd66a");

/// Takes a parcel of that colour off the belt by the middle of its picture, and lets go there over that helicopter's
/// place: by default where its body is.
Gesture ParcelTo(Color color, std::string helicopter, float above = 0.8f)
{
    return Do(fmt::format("a parcel onto the {}, {} over its place", helicopter, above), [=](GameRules& rules) {
        // While nobody speaks, so that what the catch brings is heard.
        ASSERT_TRUE(rules.WaitUntil([&] { return ParcelOf(rules, color) && !rules.IsSomeoneSpeaking(); }, 30))
            << "no such parcel";
        const Vec2 parcel = Vec2(ParcelOf(rules, color)->Position()) + Vec2(0, 0.6f);
        Carry(rules, parcel, Vec2(rules.NodeOf(helicopter)->Position()) + Vec2(0, above));
    });
}

/// Takes a parcel off the belt and lets it go just over the belt, below where any helicopter reaches.
Gesture ParcelToNowhere()
{
    return Do("a parcel let go just over the belt", [](GameRules& rules) {
        ASSERT_TRUE(rules.WaitUntil([&] { return ParcelOf(rules, Pink) != nullptr; }, 20));
        const Vec2 parcel = Vec2(ParcelOf(rules, Pink)->Position()) + Vec2(0, 0.6f);
        Carry(rules, parcel, parcel + Vec2(1, 0.5f));
    });
}

/// Waits for the hint finger to come, which must come on the middle of a parcel's picture on the belt, one of a colour
/// that a helicopter waits for, and not beside it or on the next one along.
Gesture FingerOnAParcel()
{
    return Do("the finger comes on a parcel", [](GameRules& rules) {
        const SkeletonRenderer* hand = rules.NodeOf("Frame/Finger")->Attached<minigame::Finger>()->SkeletonComponent();
        ASSERT_TRUE(rules.WaitUntil([hand] { return hand->Alpha() > 0; }, 12)) << "no finger";
        const Vec2 finger = rules.NodeOf("Frame/Finger")->Position();
        EXPECT_TRUE(std::ranges::any_of(std::array{Pink, Green},
                                        [&](Color color) {
                                            const Node* parcel = ParcelOf(rules, color);
                                            return parcel && glm::distance(finger, Vec2(parcel->Position()) +
                                                                                       Vec2(0, 0.6f)) < 0.4f;
                                        }))
            << "the finger came at (" << finger.x << ", " << finger.y << "), on no parcel";
    });
}

TEST_F(GameRules, SortTheParcelsOntoTheHelicopters)
{
    const std::string pink = "Depot_Helicopters/Pink";
    const std::string green = "Depot_Helicopters/Green";
    Play({.Scene = "Helicopter",
          .Checkpoint = "Helicopter_sort_packages_gameplay",
          .Node = "Parcels",
          .Seconds = 1.5f,
          .Task = "MOM_21",
          .AnyRow = "PlayerTap"},
         {
             {.Does = Listen("MOM_21_1"), .Hears = {"MOM_20", "MOM_21", "MOM_22"}},
             // A parcel on the wrong helicopter does not count.
             {.Does = ParcelTo(Pink, green), .Shows = "0/6", .Unheard = "RightAction", .TriedAgain = true},
             // Nor does one let go before it reaches a helicopter, which falls away.
             {.Does = ParcelToNowhere(), .Shows = "0/6", .Unheard = "RightAction"},
             // A tap on a helicopter makes it wiggle, and counts as a wrong move.
             {.Does = Tap(pink),
              .Shows = "0/6",
              .Hears = "WrongAction",
              .Sees = {Plays(pink, "Fly_Wiggle")},
              .Seconds = 0.3f},
             {.Does = Idle(1.5f)},
             // Each parcel that its helicopter catches counts, and the mother names the helicopter's colour.
             {.Does = ParcelTo(Pink, pink), .Shows = "1/6", .Hears = {"RightAction", "MOM_23"}, .Praised = false},
             {.Does = FingerOnAParcel(),
              .Hears = "MOM_21",
              .Finger = "ParcelPool/*",
              .Rungs = {IdleRung(5), IdleRung(7), IdleRung(9), IdleRung(10)}},
             // The seventh wrong tap in a row gives the task again.
             {.Does = WrongTaps(6),
              .Hears = "WrongAction",
              .Unheard = "MOM_21",
              .Rungs = {WrongRung(5)},
              .Seconds = 0.5f,
              .TriedAgain = true},
             {.Does = WhenQuiet(TapNothing()), .Hears = "MOM_21", .Rungs = {WrongRung(7)}, .Seconds = 0.5f},
             // The eighth meets a try-again, and the ninth the task instead of a third one, with the finger.
             FingerAtTheNinthWrongTap("ParcelPool/*", "MOM_21", 0.5f),
             {.Does = ParcelTo(Pink, pink), .Shows = "2/6", .Hears = {"RightAction", "MOM_23"}, .Finger = false},
             // So does one let go with its picture against the helicopter's feet.
             {.Does = ParcelTo(Pink, pink, 0), .Shows = "3/6", .Hears = {"RightAction", "MOM_23"}},
             {.Does = ParcelTo(Green, green), .Shows = "4/6", .Hears = {"RightAction", "MOM_25"}, .Unheard = "MOM_23"},
             {.Does = ParcelTo(Pink, pink), .Shows = "5/6", .Hears = {"RightAction", "MOM_23"}},
             // Tumo rides in on the belt, and the mother says goodbye. The wait for a green parcel to come along the
             // belt is long enough for the idle ladder to ask again.
             {.Does = ParcelTo(Green, green),
              .Ends = true,
              .Closing = {"MOM_25", "MOM_26"},
              .Hears = {"MOM_21", "RightAction"}},
         });
}

} // namespace helicopter_rules_test
