#include "content/game_rules.h"
#include "content/holidays/halloween/create_location.h"
#include "engine/render/renderer.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "playtest/player/eyes.h"

namespace halloween_rules_test {

using namespace engine;
using namespace tests;
namespace Eyes = playtest::Eyes;

/// The pieces that wait on the location's panel, by slot, as the child first sees them.
std::vector<std::string>& PiecesOnThePanel(GameRules& rules)
{
    static std::vector<std::string> names;
    if (names.empty() || !rules.NodeOf("Pieces/" + names.front())) {
        names.clear();
        for (int slot = 0; slot < 3; ++slot) {
            for (const Node* piece : rules.NodeOf(fmt::format("Panel/Slot{}", slot))->Children())
                names.push_back(piece->GetName());
        }
    }
    return names;
}

/// Where a piece is now: on its slot, or in the landscape.
std::string PlaceOfPiece(GameRules& rules, int slot)
{
    const std::string& name = PiecesOnThePanel(rules).at(static_cast<size_t>(slot));
    const std::string onPanel = fmt::format("Panel/Slot{}/{}", slot, name);
    return rules.NodeOf(onPanel) ? onPanel : "Pieces/" + name;
}

/// Carries the piece of one slot onto the faint picture of the piece of another (its own, when they are the same).
Gesture CarryPiece(int slot, int ontoPictureOf)
{
    return Do(fmt::format("carry the piece of slot {} onto the picture of slot {}", slot, ontoPictureOf),
              [=](GameRules& rules) {
                  const std::string piece = PlaceOfPiece(rules, slot);
                  const std::string picture =
                      "Targets/" + PiecesOnThePanel(rules).at(static_cast<size_t>(ontoPictureOf));
                  const Vec2 from = rules.AimAt(piece);
                  const Vec2 to = rules.NodeOf(picture)->Attached<Renderer>()->Bounds().Center();
                  rules.Hands().Drag(Eyes::ToScreen(from), Eyes::ToScreen(to), 0.8f, 0.1f);
                  rules.Hands().WaitFrames(2);
              });
}

Gesture TapPiece(int slot)
{
    return Do(fmt::format("tap the piece of slot {}", slot),
              [slot](GameRules& rules) { rules.TapWorld(rules.AimAt(PlaceOfPiece(rules, slot))); });
}

/// The piece stands on its own picture in the landscape, or waits on its slot.
/// The piece waits in that slot of the panel, and all it draws lies within the slot's box, clear of its neighbours
/// and inside the tray.
bool IsWithinItsSlot(GameRules& rules, const Node& piece, int slot)
{
    constexpr float slack = 0.02f;
    const Node* place = piece.Parent();
    if (place->GetName() != fmt::format("Slot{}", slot))
        return false;
    auto& slots = rules.NodeOf("Panel")->Attached<content::halloween::Panel>()->PanelPoints();
    const Vec2 halfBox = slots.at(static_cast<size_t>(slot)).Size().value_or(Vec2(0)) / 2.0f;
    const Vec2 middle = place->Position();
    return std::ranges::all_of(piece.FindAllBelow<Renderer>(), [&](const Renderer* renderer) {
        const Rect drawn = renderer->Bounds();
        return glm::all(glm::greaterThanEqual(drawn.Min, middle - halfBox - slack)) &&
               glm::all(glm::lessThanEqual(drawn.Max, middle + halfBox + slack));
    });
}

Sight PieceInPlace(int slot, bool placed)
{
    return Holds(fmt::format("the piece of slot {} {}", slot, placed ? "in its place" : "on the panel"),
                 [=](GameRules& rules) {
                     const std::string& name = PiecesOnThePanel(rules).at(static_cast<size_t>(slot));
                     const Node* piece = rules.NodeOf(PlaceOfPiece(rules, slot));
                     const Node* picture = rules.NodeOf("Targets/" + name);
                     const bool there = glm::distance(Vec2(piece->Position()), Vec2(picture->Position())) < 0.1f;
                     return placed ? there : IsWithinItsSlot(rules, *piece, slot);
                 });
}

TEST_F(GameRules, MakeTheNight)
{
    Play({.Scene = "Halloween",
          .Checkpoint = "Halloween_p1_location",
          .Node = "Location",
          .Seconds = 2,
          .Task = "HW_MOM_2",
          .AnyRow = "PlayerTap"},
         {
             // The panel comes with the mother's words; until she has said what to do, nothing can be taken.
             {.Does = CarryPiece(0, 0),
              .Hears = "HW_MOM_1",
              .Unheard = "RightAction",
              .Sees = {PieceInPlace(0, false)},
              .Seconds = 1},
             {.Does = Listen("HW_MOM_2")},
             {.Does = TapNothing(), .Unheard = "RightAction", .TriedAgain = true},
             // Onto the picture of another piece: it shakes and goes back to the panel.
             {.Does = CarryPiece(0, 1),
              .Hears = "WrongAction",
              .Unheard = "RightAction",
              .Sees = {PieceInPlace(0, false)},
              .Seconds = 2.5f},
             {.Does = TapPiece(1), .Unheard = "RightAction", .Sees = {PieceInPlace(1, false)}, .TriedAgain = true},
             {.Does = CarryPiece(0, 0), .Hears = "RightAction", .Sees = {PieceInPlace(0, true)}, .Finger = false},
             // A piece in its place stays there.
             {.Does = CarryPiece(0, 1), .Unheard = "RightAction", .Sees = {PieceInPlace(0, true)}, .TriedAgain = true},
             {.Does = Idle(4.5f), .Finger = false, .Rungs = {IdleRung(5)}},
             {.Does = Idle(1.5f), .Finger = "Panel/Slot2/ThickPine", .Rungs = {IdleRung(8)}, .TaskAgain = false},
             {.Does = Idle(2.5f), .Rungs = {IdleRung(10)}, .TaskAgain = true},
             {.Does = CarryPiece(1, 1), .Hears = "RightAction", .Finger = false, .Praised = false},
             {.Does = WrongTaps(5), .Rungs = {WrongRung(5)}, .TriedAgain = true, .TaskAgain = true},
             {.Does = WrongTaps(2), .Hears = "WrongAction", .Rungs = {WrongRung(7)}, .TaskAgain = true},
             {.Does = WrongTaps(2), .Hears = "WrongAction", .Rungs = {WrongRung(9)}, .TriedAgain = true},
             {.Does = Idle(11.5f), .Rungs = {IdleRung(11)}, .TaskAgain = true},
             {.Does = CarryPiece(2, 2), .Ends = true, .Hears = "RightAction", .Praised = true},
         });
}

TEST_F(GameRules, CarveThePumpkin)
{
    Play({.Scene = "Halloween",
          .Checkpoint = "Halloween_p3_cutpumpkins",
          .Node = "Kitchen/Pumpkins",
          .Seconds = 1,
          .Task = "HW_MOM_10",
          .AnyRow = "PlayerTap"},
         {
             {.Does = Listen("HW_MOM_10")},
             {.Does = TapNothing(), .Unheard = "RightAction", .TriedAgain = true},
             {.Does = TraceRing("Pumpkin/Eyes/Left", 0.5f), .Hears = "LineDraw", .Unheard = "RightAction"},
             {.Does = TraceRing("Pumpkin/Eyes/Left"), .Hears = {"RightAction", "LineDraw"}, .Unheard = "HW_MOM_11"},
             // The finger shows the eye that is still to be cut, not the one just done.
             {.Does = Idle(6.5f), .Finger = false, .Rungs = {IdleRung(3)}},
             {.Does = Idle(0.8f),
              .Sees = {FingerNear("Pumpkin/Eyes/Right", 1.2f)},
              .Finger = "Pumpkin/Eyes/Right",
              .Rungs = {IdleRung(8)},
              .TaskAgain = false},
             {.Does = Idle(2), .Rungs = {IdleRung(10)}, .TaskAgain = true},
             // The seventh wrong tap in a row gives the task, when no answer to it has the floor.
             {.Does = WrongTaps(6),
              .Hears = "WrongAction",
              .Rungs = {IdleRung(11), WrongRung(5)},
              .Seconds = 0.5f,
              .TriedAgain = true,
              .TaskAgain = false},
             {.Does = WhenQuiet(TapNothing()), .Rungs = {WrongRung(7)}, .Seconds = 0.5f, .TaskAgain = true},
             {.Does = TraceRing("Pumpkin/Eyes/Right"), .Hears = {"HW_MOM_11", "LineDraw", "RightAction"}, .Seconds = 6},
             {.Does = TraceRing("Pumpkin/Nose/Nose"), .Hears = {"HW_MOM_12", "LineDraw", "RightAction"}, .Seconds = 6},
             {.Does = WrongTaps(9), .Rungs = {WrongRung(9)}, .TriedAgain = true, .TaskAgain = true},
             {.Does = TraceRing("Pumpkin/Mouth/Mouth"),
              .Ends = true,
              .Closing = {"HW_MOM_13"},
              .Hears = {"LineDraw", "RightAction"},
              .Praised = false},
         });
}

/// The cookie of that colour is the one on the table.
Sight CookieShown(std::string cookie)
{
    return Holds("the " + cookie + " cookie on the table",
                 [cookie](GameRules& rules) { return rules.NodeOf("Cookies/" + cookie)->IsActive(); });
}

TEST_F(GameRules, DecorateTheCookies)
{
    Play({.Scene = "Halloween",
          .Checkpoint = "Halloween_p5_cookies",
          .Node = "Kitchen/Sweets",
          .Seconds = 1,
          .Task = "HW_MOM_27",
          .AnyRow = "PlayerTap"},
         {
             {.Does = Tap("Bowls/Bone"), .Unheard = "RightAction", .Seconds = 0.3f},
             {.Does = Listen("HW_MOM_27"), .Hears = {"HW_MOM_25", "HW_MOM_26"}},
             {.Does = Tap("Cookies/Orange"), .Unheard = "RightAction", .TriedAgain = true},
             {.Does = Tap("Bowls/Bone"), .Hears = "RightAction"},
             // A while after the last sweet, the cookie is done as it is, without praise unless it is the last.
             {.Does = Idle(6), .Hears = "RightAction", .Sees = {CookieShown("Purple")}, .Praised = false},
             {.Does = Idle(1)},
             {.Does = Tap("Bowls/Spider"), .Hears = "RightAction"},
             {.Does = Tap("Bowls/Worm"), .Hears = "RightAction"},
             {.Does = Tap("Bowls/Ghost"), .Hears = "RightAction"},
             {.Does = Tap("Bowls/Teeth"), .Hears = "RightAction", .Praised = false},
             // Its last free spot: praise, and the next cookie.
             {.Does = Tap("Bowls/Web"),
              .Hears = "RightAction",
              .Sees = {CookieShown("Green")},
              .Seconds = 3,
              .Praised = true},
             // Waiting: the bowls pulse at 5 s, the finger shows one at 8 s, the task comes at 10 s and at 11 s the
             // ladder begins again.
             {.Does = Idle(7.5f), .Finger = false, .Rungs = {IdleRung(5)}},
             {.Does = Idle(1), .Finger = "Bowls", .Rungs = {IdleRung(8)}, .TaskAgain = false},
             {.Does = Idle(1.5f), .Rungs = {IdleRung(10)}, .TaskAgain = true},
             {.Does = Idle(1), .Rungs = {IdleRung(11)}},
             // Taps beside the bowls: the bowls pulse at the fifth, the task comes at the seventh and the finger at the
             // ninth. The first come while the task still plays, so no try-again is heard then; the third try-again
             // since the task is the task again.
             {.Does = WrongTaps(3), .TriedAgain = false},
             {.Does = WrongTaps(2), .Hears = "WrongAction", .Rungs = {WrongRung(5)}, .TriedAgain = true},
             {.Does = WrongTaps(2), .Rungs = {WrongRung(7)}, .TaskAgain = true},
             FingerAndTaskAtTheNinthWrongTap("Bowls", {}, 1),
             {.Does = Tap("Bowls/Web"), .Hears = "RightAction", .Finger = false},
             {.Does = Idle(6), .Ends = true, .Hears = "RightAction", .Praised = true},
         });
}

/// Drags a sweet from the panel to the friend at the door, again and again, until the friend has as many as the
/// counter asks for.
Gesture GiveAllTheSweets()
{
    return Do("give the friend every sweet asked for", [](GameRules& rules) {
        rules.WaitUntil([] { return GameRules::CounterText().starts_with("0/"); }, 10);
        for (int given = 0; given < 4; ++given) {
            const std::string count = GameRules::CounterText();
            if (count.empty() || count.front() == count.back())
                return;
            rules.Hands().Drag(Eyes::ToScreen(rules.AimAt("Left/P0/Candy")), Eyes::ToScreen(rules.AimAt("Friend")),
                               0.8f, 0.1f);
            rules.WaitUntil([count] { return GameRules::CounterText() != count; }, 3);
            rules.Wait(3);
        }
    });
}

/// Carries a sweet to the side of the room, away from the friend, and lets go.
Gesture DragSweetAway(std::string sweet)
{
    return Do("carry " + sweet + " away from the friend", [sweet](GameRules& rules) {
        const Vec2 from = rules.AimAt(sweet);
        rules.Hands().Drag(Eyes::ToScreen(from), Eyes::ToScreen(from + Vec2(3, -1)), 0.8f, 0.1f);
        rules.Hands().WaitFrames(2);
    });
}

/// Presses where nothing answers, beside the door, and slides the finger along, as a child who misses.
Gesture SlideBesideTheDoor()
{
    return Do("slide a finger over the floor beside the door", [](GameRules& rules) {
        const Vec2 from = Vec2(rules.NodeOf("Friend")->Position()) + Vec2(-5.5f, 0.5f);
        rules.Hands().Drag(Eyes::ToScreen(from), Eyes::ToScreen(from + Vec2(2, 0)), 0.8f, 0.1f);
        rules.Hands().WaitFrames(2);
    });
}

/// The friend at the door wears another of Tumo's costumes than Tumo does.
Sight FriendInAnotherCostume()
{
    return Holds("the friend in a costume that Tumo does not wear", [](GameRules& rules) {
        const auto costume = [&rules](std::string_view who) {
            return rules.NodeOf(who)->Attached<SkeletonRenderer>()->Skins().front();
        };
        return costume("Friend") != costume("Tumo");
    });
}

/// The counter asks for a sweet or more, and none is given yet.
Sight NoSweetGivenYet()
{
    return Holds("a count of 0 sweets given", [](GameRules&) { return GameRules::CounterText().starts_with("0/"); });
}

/// Both trays of sweets are put away: beside the fixed screen a wide window would show them waiting.
Sight TraysPutAway()
{
    return Holds("both trays of sweets put away", [](GameRules& rules) {
        return !rules.NodeOf("Left")->IsActive() && !rules.NodeOf("Right")->IsActive();
    });
}

TEST_F(GameRules, TrickOrTreat)
{
    const Clips given{"RightAction", "HW_GUEST_36*", "HW_GUEST_38", "knock"};
    Play({.Scene = "Halloween",
          .Checkpoint = "Halloween_p7_Trick-or-Treating",
          .Node = "Door",
          .Task = "HW_MOM_33",
          .AnyRow = "PlayerTap"},
         {
             {.Does = Listen("knock"), .Hears = "HW_MOM_33", .Sees = {TraysPutAway()}},
             {.Does = Listen("HW_MOM_33")},
             // Waiting before the closed door: it pulses at 5 s, the finger shows it at 9 s, the task comes again at
             // 14 s and at 15 s the ladder begins again.
             {.Does = Idle(9.5f), .Finger = "DoorCenter/Leaf", .Rungs = {IdleRung(5), IdleRung(9)}},
             {.Does = Idle(5.5f), .Rungs = {IdleRung(14), IdleRung(15)}, .TaskAgain = true},
             {.Does = Listen()},
             {.Does = TapNothing(), .Unheard = "HW_GUEST_34", .TriedAgain = true},
             // Taps beside the door: it pulses at the fifth, the task comes at the seventh and the finger at the
             // ninth.
             // Taps that come close together find the try-again and the soft sound not yet due, so the seventh is the
             // ladder's own task.
             {.Does = WrongTaps(4), .Hears = "WrongAction", .Rungs = {WrongRung(5)}, .Seconds = 0.1f},
             {.Does = WrongTaps(2), .Rungs = {WrongRung(7)}, .TaskAgain = true},
             FingerAtTheNinthWrongTap("DoorCenter/Leaf", "WrongAction", 1),
             {.Does = Tap("DoorCenter/Leaf"), .Hears = "HW_GUEST_34", .Sees = {FriendInAnotherCostume()}, .Seconds = 4},
             {.Does = Listen("HW_MOM_35"), .Sees = {NoSweetGivenYet()}},
             // A sweet that is not given to the friend goes back to its place.
             {.Does = DragSweetAway("Left/P1/Lollipop"),
              .Unheard = "RightAction",
              .Sees = {At("Left/P1/Lollipop", "Left/P1")},
              .Seconds = 2.5f,
              .TriedAgain = true},
             // A tap on the friend is no sweet: the friend answers it, and it is a wrong move, answered gently: here
             // by the task, which the third try-again since the task gives.
             {.Does = Tap("Friend"),
              .Hears = "HW_MOM_35",
              .Unheard = "RightAction",
              .Sees = {Plays("Friend", "Idle_Halloween_Tap")},
              .Seconds = 0.5f},
             {.Does = GiveAllTheSweets(), .Hears = given, .Seconds = 6, .Praised = true},
             {.Does = Listen("knock")},
             // Through the closed door nothing is handed out: the trays go with the friend, and come with the next.
             {.Does = Drag("Left/P0/Candy", "Friend"),
              .Unheard = "RightAction",
              .Sees = {TraysPutAway()},
              .TriedAgain = true},
             {.Does = Tap("DoorCenter/Leaf"), .Hears = "HW_GUEST_34", .Sees = {FriendInAnotherCostume()}, .Seconds = 4},
             {.Does = Listen("HW_GUEST_34")},
             // Nor is anything held from then on, to jump with the next slide of a finger, while the trays come in.
             {.Does = SlideBesideTheDoor(), .Sees = {At("Left/P0/Candy", "Left/P0")}, .Seconds = 1.5f},
             {.Does = GiveAllTheSweets(), .Hears = given, .Seconds = 6, .Praised = true},
             {.Does = Listen("knock")},
             {.Does = Tap("DoorCenter/Leaf"), .Hears = "HW_GUEST_34", .Sees = {FriendInAnotherCostume()}, .Seconds = 4},
             {.Does = GiveAllTheSweets(),
              .Ends = true,
              .Closing = {"HW_GUEST_38"},
              .Hears = {"RightAction", "HW_GUEST_36*"},
              .Praised = true},
         });
}

} // namespace halloween_rules_test
