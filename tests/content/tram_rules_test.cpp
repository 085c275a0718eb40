#include "content/game_rules.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"

namespace tram_rules_test {

using namespace tests;
using namespace engine;
namespace Eyes = playtest::Eyes;

Sight WireShown(std::string wire)
{
    return Holds("the wire " + wire + " lit",
                 [=](GameRules& rules) { return rules.NodeOf(wire)->Attached<SpriteRenderer>()->GetColor().a > 0.2f; });
}

TEST_F(GameRules, WiresOfTheTrams)
{
    Play({.Scene = "Tram",
          .Checkpoint = "t6_c23_a3_p2_Tram_wires",
          .Node = "Wires",
          .Seconds = 2,
          .Before = {Listen("MOM_14")},
          .Task = "MOM_14",
          .AnyRow = "PlayerTap"},
         {
             // A touch away from the line, on a tram or the sky, counts as a miss and is not answered.
             {.Does = Tap("Trams/Ridden"), .Unheard = "RightAction", .Finger = "Guide0", .TriedAgain = false},
             // Drawing is heard as drawing, and nothing else, until the line is whole.
             {.Does = TraceDots("Guide0", 0.5f), .Hears = "LineDraw", .Silenced = "LineDraw"},
             // The whole line mends the wire, and the tram drives off; the next wire is asked for.
             {.Does = TraceDots("Guide0"),
              .Hears = {"LineDraw", "TRAM_RIDES", "RightAction", "MOM_15"},
              .Silenced = "LineDraw",
              .Seconds = 9},
             {.Does = Idle(3.5f), .Finger = false},
             {.Does = Idle(1.5f), .Sees = {WireShown("Missing1")}, .Rungs = {IdleRung(5)}},
             {.Does = Idle(4.5f), .Finger = "Guide1", .Rungs = {IdleRung(9)}, .TaskAgain = false},
             {.Does = Idle(2.5f), .Rungs = {IdleRung(12)}, .TaskAgain = true},
             {.Does = WrongTaps(5), .Rungs = {WrongRung(5)}},
             {.Does = WrongTaps(2), .Rungs = {WrongRung(7)}, .TaskAgain = true},
             {.Does = WrongTaps(2), .Rungs = {WrongRung(9)}},
             {.Does = TraceDots("Guide1"), .Hears = {"LineDraw", "TRAM_RIDES", "RightAction", "MOM_16"}, .Seconds = 9},
             {.Does = TraceDots("Guide2"),
              .Ends = true,
              .Closing = {"KID_11"},
              .Hears = {"LineDraw", "RightAction"},
              .Sees = {WireShown("Missing2")}},
         });
}

/// Presses on the node, carries it to a point of the world and lets go.
Gesture DragTo(std::string from, Vec2 to)
{
    return Do(fmt::format("drag {} to ({}, {})", from, to.x, to.y), [=](GameRules& rules) {
        rules.Hands().Drag(Eyes::ToScreen(rules.AimAt(from)), Eyes::ToScreen(to), 0.8f, 0.2f);
        rules.Hands().WaitFrames(2);
    });
}

TEST_F(GameRules, WheelsOfTheTram)
{
    Play({.Scene = "Tram",
          .Checkpoint = "t6_c23_a3_p3_Tram_wheels",
          .Node = "Wheels",
          .Seconds = 2,
          .Before = {Listen("MOM_26")},
          .CompletedAs = "",
          .Task = "MOM_26",
          .AnyRow = "PlayerTap"},
         {
             {.Does = TapNothing(), .Sees = {HeardTryAgain()}, .TriedAgain = true},
             // A wheel dropped away from the tram shakes and flies back, and counts as a wrong move.
             {.Does = DragTo("Loose/A", {61, 1.5f}),
              .Hears = "WrongAction",
              .Unheard = "RightAction",
              .Sees = {NotAt("Loose/A", "Places/A")}},
             // The wheels look alike: one dropped on another's free place goes in there, and that one takes its place.
             {.Does = Drag("Loose/C", "Places/A"),
              .Hears = "RightAction",
              .Sees = {At("Loose/C", "Places/A")},
              .Seconds = 1,
              .Praised = false},
             {.Does = Idle(5.5f), .Finger = false, .Rungs = {IdleRung(5)}, .TaskAgain = false},
             {.Does = Idle(2), .Rungs = {IdleRung(7), IdleRung(8)}, .TaskAgain = true},
             {.Does = Idle(3), .Finger = "Line/Start", .Rungs = {IdleRung(10), IdleRung(11)}},
             {.Does = Drag("Loose/A", "Places/C"),
              .Hears = "RightAction",
              .Sees = {At("Loose/A", "Places/C")},
              .Finger = false},
             {.Does = Drag("Loose/B", "Places/B"), .Hears = "RightAction", .Praised = false},
             // The praise after the last wheel is heard before the story goes on.
             {.Does = Idle(15), .Hears = "MOM_26"},
             {.Does = WrongTaps(5), .Hears = "WrongAction", .Rungs = {WrongRung(5)}, .TriedAgain = true},
             {.Does = WrongTaps(2), .Rungs = {WrongRung(7)}, .TriedAgain = false, .TaskAgain = true},
             {.Does = WrongTaps(1), .Rungs = {WrongRung(8)}, .TriedAgain = true},
             // The task comes in place of every third try-again.
             {.Does = WrongTaps(2), .Rungs = {WrongRung(10)}, .TriedAgain = true, .TaskAgain = true},
             {.Does = Drag("Loose/D", "Places/D"), .Ends = true, .Hears = "RightAction", .Praised = true},
         });
}

/// Taps a piece of track until it clicks into its place, at most three times.
Gesture TurnIntoPlace(std::string piece)
{
    return Do("turn " + piece + " into its place", [=](GameRules& rules) {
        for (int tap = 0; tap < 3; ++tap) {
            rules.TapWorld(rules.AimAt(piece));
            rules.Wait(0.8f);
            if (std::ranges::count(rules.Heard(), std::string("RightAction")) > 0)
                return;
        }
    });
}

TEST_F(GameRules, TrackOfTheTram)
{
    Play({.Scene = "Tram",
          .Checkpoint = "t6_c23_a3_p4_Tram_repair",
          .Node = "Track",
          .Seconds = 1,
          .Before = {Listen("MOM_12_2")},
          .CompletedAs = "",
          .Task = "MOM_12_2",
          .AnyRow = "PlayerTap"},
         {
             // While the spotlight is on the first piece, another one does not turn.
             {.Does = Tap("Pieces/P4"), .Unheard = "RightAction", .TriedAgain = true},
             // A straight piece is a quarter turn away: one tap puts it back.
             {.Does = Tap("Pieces/P2"), .Hears = "RightAction"},
             // In its place it turns no more.
             {.Does = Tap("Pieces/P2"), .Hears = "WrongAction", .Unheard = "RightAction"},
             {.Does = Tap("Pieces/P1"), .Unheard = "RightAction"},
             // A wrong touch does not start the idle time again, so it runs from the piece that turned.
             {.Does = Idle(3.5f), .Finger = false, .Rungs = {IdleRung(5)}, .TaskAgain = false},
             {.Does = Idle(1), .Rungs = {IdleRung(7)}, .TaskAgain = true},
             {.Does = Idle(2), .Finger = "Pieces/P3", .Rungs = {IdleRung(9)}},
             {.Does = TurnIntoPlace("Pieces/P3"), .Hears = "RightAction"},
             {.Does = TurnIntoPlace("Pieces/P4"), .Hears = "RightAction"},
             {.Does = TurnIntoPlace("Pieces/P5"), .Hears = "RightAction"},
             {.Does = TurnIntoPlace("Pieces/P6"), .Hears = "RightAction"},
             {.Does = TurnIntoPlace("Pieces/P7"), .Hears = "RightAction"},
             {.Does = TurnIntoPlace("Pieces/P8"), .Hears = "RightAction"},
             {.Does = TurnIntoPlace("Pieces/P9"), .Hears = "RightAction", .Praised = false},
             {.Does = Idle(15), .Hears = "MOM_12_2", .Rungs = {IdleRung(14)}},
             {.Does = WrongTaps(5), .Hears = "WrongAction", .Rungs = {WrongRung(5)}, .TriedAgain = true},
             {.Does = WrongTaps(2), .Rungs = {WrongRung(7)}, .TaskAgain = true},
             {.Does = WrongTaps(2), .Rungs = {WrongRung(9)}, .TriedAgain = true, .TaskAgain = true},
             {.Does = TurnIntoPlace("Pieces/P10"), .Ends = true, .Hears = "RightAction", .Praised = true},
         });
}

/// Drags the first piece of rubbish in view to that place.
Gesture DragRubbish(std::string to)
{
    return Do("drag rubbish to " + to, [=](GameRules& rules) {
        for (const Node* piece : rules.NodeOf("Heap")->Children()) {
            if (!piece->IsActive() || !Eyes::View().Contains(piece->Position()))
                continue;
            rules.Hands().Drag(Eyes::ToScreen(piece->Position()), Eyes::ToScreen(rules.AimAt(to)), 0.8f, 0.2f);
            rules.Hands().WaitFrames(2);
            return;
        }
        ADD_FAILURE() << "no rubbish in view";
    });
}

/// The progress bar in view, filled to that share of the rubbish.
Sight ProgressAt(float share)
{
    return Holds(fmt::format("the progress bar at {:.2f}", share), [=](GameRules& rules) {
        const Node* progress = rules.NodeOf("Progress");
        return progress && progress->Attached<Canvas>()->IsInPlay() &&
               progress->Attached<CanvasGroup>()->Alpha() > 0.9f &&
               std::abs(rules.NodeOf("Progress/Plate/Bar")->Attached<Slider>()->Value() - share) < 0.01f;
    });
}

TEST_F(GameRules, RubbishOnTheRails)
{
    Play({.Scene = "Tram",
          .Checkpoint = "t6_c23_a3_p5_Tram_clean",
          .Node = "Street",
          .Seconds = 2,
          .Before = {Listen("MOM_23")},
          .CompletedAs = "",
          .Task = "MOM_24",
          .AnyRow = "PlayerTap"},
         {
             {.Does = TapNothing(), .Sees = {HeardTryAgain(), ProgressAt(0)}, .TriedAgain = true},
             // Dropped on the road, a piece goes back to its heap.
             {.Does = DragRubbish("TramStop"),
              .Hears = "WrongAction",
              .Unheard = "RightAction",
              .Sees = {ProgressAt(0)}},
             // Each piece in the bin fills the bar by its share of all the rubbish.
             {.Does = DragRubbish("Can/Mouth"), .Hears = "RightAction", .Sees = {ProgressAt(1.0f / 9)}},
             {.Does = Idle(4), .Finger = false, .Rungs = {IdleRung(5)}, .TaskAgain = false},
             {.Does = Idle(1.5f), .Rungs = {IdleRung(7)}, .TaskAgain = true},
             {.Does = Idle(2), .Finger = "Heap/Bottle", .Rungs = {IdleRung(9)}},
             {.Does = DragRubbish("Can/Mouth"), .Hears = "RightAction"},
             // The heap is clear: the bin goes down, the tram rides on and stops before the next heap.
             {.Does = DragRubbish("Can/Mouth"), .Hears = {"RightAction", "TRAM_RIDES"}, .Seconds = 9},
             {.Does = DragRubbish("Can/Mouth"), .Hears = "RightAction"},
             {.Does = DragRubbish("Can/Mouth"), .Hears = "RightAction"},
             {.Does = DragRubbish("Can/Mouth"), .Hears = {"RightAction", "TRAM_RIDES"}, .Seconds = 9},
             {.Does = DragRubbish("Can/Mouth"), .Hears = "RightAction"},
             {.Does = DragRubbish("Can/Mouth"),
              .Hears = "RightAction",
              .Sees = {ProgressAt(8.0f / 9)},
              .Praised = false},
             {.Does = WrongTaps(6),
              .Hears = "WrongAction",
              .Unheard = "MOM_24",
              .Rungs = {WrongRung(5)},
              .TriedAgain = true},
             {.Does = WhenQuiet(TapNothing()), .Hears = "MOM_24", .Rungs = {WrongRung(7)}},
             {.Does = Idle(15), .Hears = "MOM_24", .Rungs = {IdleRung(10)}},
             {.Does = WrongTaps(9),
              .Hears = "WrongAction",
              .Rungs = {WrongRung(9)},
              .TriedAgain = true,
              .TaskAgain = true},
             {.Does = DragRubbish("Can/Mouth"), .Ends = true, .Hears = {"RightAction", "TRAM_RIDES"}, .Praised = true},
         });
}

/// The first animal still waiting in the row, and the tram of its home or of the other one; empty when none waits.
std::optional<std::pair<std::string, std::string>> WaitingAnimal(GameRules& rules, bool toItsHome)
{
    for (const char* home : {"Forest", "Jungle"}) {
        for (const Node* animal : rules.NodeOf(home)->Children()) {
            if (!animal->IsActive() || animal->LocalScale().x < 0.1f)
                continue;
            const bool forest = std::string_view(home) == "Forest";
            return std::pair{fmt::format("{}/{}", home, animal->GetName()),
                             std::string(forest == toItsHome ? "ForestTram" : "JungleTram")};
        }
    }
    ADD_FAILURE() << "no animal waits";
    return std::nullopt;
}

/// Drags the first animal still waiting in the row to the tram of its home, or of the other one.
Gesture DragAnimal(bool toItsHome)
{
    return Do(toItsHome ? "drag an animal to its tram" : "drag an animal to the other tram", [=](GameRules& rules) {
        if (const auto animal = WaitingAnimal(rules, toItsHome)) {
            rules.Hands().Drag(Eyes::ToScreen(rules.AimAt(animal->first)),
                               Eyes::ToScreen(Vec2(rules.NodeOf(animal->second)->Position()) + Vec2(0, 1)), 0.8f, 0.2f);
            rules.Hands().WaitFrames(2);
        }
    });
}

/// Where the middle of an animal's picture goes over its tram: that share of the way up the tram's picture as seen.
Vec2 LowOnTram(GameRules& rules, const std::string& tram, float share)
{
    const Rect seen = rules.BoundsOfPicture(tram);
    return {seen.Center().x, seen.Min.y + seen.Height() * share};
}

/// Puts the first animal still waiting down over its tram, the middle of its picture just above the bottom edge of the
/// tram's, so that it covers the tram's lower half and much of it hangs below, as a child lets go of it there.
Gesture PutAnimalLow()
{
    return Do("put an animal over the lower half of its tram", [](GameRules& rules) {
        if (const auto animal = WaitingAnimal(rules, true)) {
            const std::string tram = animal->second;
            PutPicture(animal->first, "over its tram", [tram](GameRules& rules) {
                return LowOnTram(rules, tram, 0.06f);
            }).Make(rules);
        }
    });
}

/// Takes the first animal still waiting, or goes on holding the one taken, and carries it, without letting go, so that
/// the middle of its picture comes to the point that `where` gives for its tram. `finger` keeps where the finger is,
/// in the world.
Gesture HoldAnimal(std::string name, std::shared_ptr<Vec2> finger,
                   std::function<Vec2(GameRules&, const std::string& tram)> where)
{
    return Do(name, [=](GameRules& rules) {
        if (const auto animal = WaitingAnimal(rules, true)) {
            if (!rules.Hands().IsDown()) {
                *finger = rules.AimAt(animal->first);
                rules.Hands().Press(Eyes::ToScreen(*finger));
                rules.Hands().WaitFrames(2);
            }
            *finger += where(rules, animal->second) - rules.MiddleOfPicture(animal->first);
            rules.Hands().SlideTo(Eyes::ToScreen(*finger), 0.8f);
            rules.Hands().Wait(1);
        }
    });
}

Gesture LetGo()
{
    return Do("let go", [](GameRules& rules) {
        rules.Hands().Lift();
        rules.Hands().WaitFrames(2);
    });
}

/// Whether either tram's glow is shown.
Sight TramLit(bool lit)
{
    return Holds(lit ? "a tram lit" : "no tram lit", [lit](GameRules& rules) {
        const bool any = std::ranges::any_of(std::array{"ForestGlow", "JungleGlow"}, [&](const char* glow) {
            return rules.NodeOf(glow)->Attached<SpriteRenderer>()->GetColor().a > 0.5f;
        });
        return any == lit;
    });
}

TEST_F(GameRules, AnimalsGoHomeByTram)
{
    const auto finger = std::make_shared<Vec2>();
    Play(
        {.Scene = "Tram",
         .Checkpoint = "sort_animals_gameplay",
         .Node = "Sorting",
         .Seconds = 2.5f,
         .Before = {Listen("MOM_29")},
         .CompletedAs = "",
         .Task = "MOM_30",
         .AnyRow = "PlayerTap"},
        {
            {.Does = DragAnimal(false), .Unheard = "RightAction", .Sees = {HeardTryAgain()}, .TriedAgain = true},
            {.Does = DragAnimal(true), .Hears = "RightAction"},
            {.Does = Idle(4), .Finger = false, .Rungs = {IdleRung(5)}, .TaskAgain = false},
            {.Does = Idle(1), .Rungs = {IdleRung(7)}, .TaskAgain = true},
            {.Does = Idle(2), .Finger = "Jungle/Parrot", .Rungs = {IdleRung(9)}},
            // Carried above its tram, the tram stays dark; over the tram's lower edge, half of it below the tram, the
            // tram lights up, and it counts there.
            {.Does = HoldAnimal("carry an animal above its tram", finger,
                                [](GameRules& rules, const std::string& tram) { return LowOnTram(rules, tram, 1.6f); }),
             .Sees = {TramLit(false)}},
            {.Does =
                 HoldAnimal("carry it on to the lower edge of its tram", finger,
                            [](GameRules& rules, const std::string& tram) { return LowOnTram(rules, tram, 0.08f); }),
             .Sees = {TramLit(true)}},
            {.Does = LetGo(), .Hears = "RightAction", .Sees = {TramLit(false)}},
            // Each counts where it covers the lower half of its tram too: the tiger and the squirrel among them.
            {.Does = PutAnimalLow(), .Hears = "RightAction"},
            {.Does = PutAnimalLow(), .Hears = "RightAction"},
            {.Does = PutAnimalLow(), .Hears = "RightAction", .Praised = false},
            {.Does = WrongTaps(6),
             .Hears = "WrongAction",
             .Unheard = "MOM_30",
             .Rungs = {WrongRung(5)},
             .TriedAgain = true},
            {.Does = WhenQuiet(TapNothing()), .Hears = "MOM_30", .Rungs = {WrongRung(7)}},
            {.Does = Idle(15), .Hears = "MOM_30", .Rungs = {IdleRung(10)}},
            {.Does = WrongTaps(9), .Rungs = {WrongRung(9)}, .TriedAgain = true, .TaskAgain = true},
            {.Does = PutAnimalLow(),
             .Ends = true,
             .Hears = {"EndAnimalPart", "RightAction", "RightAction2"},
             .Praised = true},
        });
}

} // namespace tram_rules_test
