/*
 * Plays the three games of the Pig scene as scripts of steps: each step makes one gesture and
 * states what must be heard, seen or answered after it. The helpers build the gestures and sights
 * for the snout ring, while the tails and the piglets get by with shared ones. The steps of a
 * script act on one running game, so drawn pieces, wrong answers and waiting time carry over and
 * the order of the steps matters.
 */
#include "content/game_rules.h"
#include "engine/render/renderer.h"

namespace pig_rules_test {

using namespace tests;
using namespace engine;
namespace Eyes = playtest::Eyes;

constexpr float SnoutRadius = 1.5f;

// The offset starts as (0, radius), straight up, and is turned by the negated angle: 90 degrees
// gives (1.5, 0), the rightmost point of the ring. A smaller radius gives a point inside it, as
// the first step of the snout script needs.
Vec2 OnTheSnout(GameRules& rules, float degrees, float radius = SnoutRadius)
{
    return Vec2(rules.NodeOf("Ring")->Position()) + Rotated({0, radius}, -degrees);
}

/// Draws along the ring, clockwise from the top for growing angles, and lifts the finger at the end.
Gesture Trace(int from, int to)
{
    // The gesture runs after this function has returned, so the lambda has to hold copies of both
    // angles.
    return Do(fmt::format("trace from {} to {} degrees", from, to), [=](GameRules& rules) {
        playtest::Hands& finger = rules.Hands();
        finger.Press(Eyes::ToScreen(OnTheSnout(rules, float(from))));
        // The loop ends only on an exact match, so the two angles must lie a multiple of 5 apart.
        // The end itself is not touched: from 0 to 90 the finger stops at 85. The check for a
        // running game cuts the trace short once the last piece has ended play.
        for (int angle = from; angle != to && rules.IsRunning(); angle += to > from ? 5 : -5) {
            finger.MoveTo(Eyes::ToScreen(OnTheSnout(rules, float(angle))));
            // A frame passes at each point, so the game meets the finger every 5 degrees and not
            // just where it ends up.
            finger.WaitFrames();
        }
        finger.Lift();
        finger.WaitFrames(2);
    });
}

Sight PiecesDrawn(size_t count)
{
    return Holds(fmt::format("{} pieces of the snout drawn", count), [count](GameRules& rules) {
        size_t drawn = 0;
        // An inactive child is skipped before its renderer is looked up; an active one must have a
        // Renderer, since the pointer is used unchecked.
        for (const Node* piece : rules.NodeOf("Ring")->Children())
            drawn += piece->IsActive() && piece->Attached<Renderer>()->IsEnabled() ? 1 : 0;
        // Equality, not "at least": a step that should draw nothing fails when an extra piece
        // appears.
        return drawn == count;
    });
}

// The piece counts follow from the angles: 0 to 90 gives 90 / 30 = 3, going on to 300 gives 10,
// and the last trace, which ends at 335, reaches into the twelfth piece and closes the ring.
// Traces that go on start a little before the open end, at 60 and at 270, and the overlap adds
// nothing. The three waits add up to 5.5, 9.5 and 15 s.
TEST_F(GameRules, Snout)
{
    // A piece every 30 degrees.
    Play({.Scene = "Pig", .Checkpoint = "t1_c2_a3_p3_pig_snout", .Node = "Snout", .Seconds = 1, .AnyRow = "PlayerTap"},
         {
             {.Does = Do("tap inside the ring", [](GameRules& rules) { rules.TapWorld(OnTheSnout(rules, 90, 0.3f)); }),
              .Unheard = "LineDraw",
              .Sees = {PiecesDrawn(0)}},
             {.Does = Trace(0, 90), .Hears = "LineDraw", .Sees = {PiecesDrawn(3)}},
             // Across from where the line ends, and back over it: neither draws.
             {.Does = Trace(240, 300), .Hears = "LineDraw", .Sees = {PiecesDrawn(3)}, .TriedAgain = false},
             {.Does = Trace(60, 0),
              .Hears = "LineDraw",
              .Silenced = "LineDraw",
              .Sees = {PiecesDrawn(3)},
              .Rungs = {WrongRung(3)},
              .TriedAgain = true},
             {.Does = Idle(5.5f), .Finger = "Ring", .Rungs = {IdleRung(5)}},
             // For a child who waits on, the hints come round again.
             {.Does = Idle(4), .Rungs = {IdleRung(9)}},
             {.Does = Idle(5.5f), .Finger = "Ring", .Rungs = {IdleRung(5)}},
             {.Does = Trace(60, 300), .Hears = "LineDraw", .Sees = {PiecesDrawn(10)}},
             {.Does = Trace(270, 340),
              .Ends = true,
              .Closing = {"PIG_08"},
              .Hears = {"LineDraw", "RightAction2"},
              .Silenced = "LineDraw",
              .Sees = {PiecesDrawn(12)}},
         });
}

TEST_F(GameRules, Tails)
{
    // A tail is right or wrong only for the animal now asking: the cat's is wrong for the pig and
    // right one turn later. The four wrong answers are the cat's tail for the pig, then those of
    // the pig, the dog and the mouse for the cat. A right tail already brings the next animal's
    // line, which the following step listens for. At the cow, the waits add up to 7.5, 9.5 and
    // 16.5 s, hence rungs 7, 9 and 16.
    Play({.Scene = "Pig", .Checkpoint = "t1_c2_a3_p4_pig_tail", .Node = "Tails", .Seconds = 3, .AnyRow = "PlayerTap"},
         {
             {.Does = Listen("PIG_09")},
             {.Does = Tap("CatTail"), .Hears = "WrongAction", .Rungs = {AnswersRung(1)}},
             {.Does = Tap("Pig"), .Unheard = "RightAction"},
             {.Does = Tap("PigTail"), .Hears = {"RightAction", "CAT_09", "Jump"}, .Praised = true},
             {.Does = Listen("CAT_09")},
             {.Does = Tap("PigTail"), .Hears = "WrongAction"},
             // Wrong tails are counted over the whole game: the fourth brings a try-again in place of the sound.
             {.Does = Tap("DogTail"), .Hears = "WrongAction"},
             {.Does = Tap("MouseTail"),
              .Unheard = "WrongAction",
              .Sees = {HeardTryAgain()},
              .Rungs = {AnswersRung(4)},
              .TriedAgain = true},
             {.Does = Tap("CatTail"), .Hears = {"RightAction", "DOG_09", "Jump"}, .Praised = true},
             {.Does = Listen("DOG_09")},
             {.Does = Tap("DogTail"), .Hears = {"RightAction", "Jump", "MOUSE_09"}, .Praised = true},
             {.Does = Listen("MOUSE_09")},
             {.Does = Tap("MouseTail"), .Hears = {"RightAction", "COW_09", "Jump"}, .Praised = true},
             {.Does = Listen("COW_09")},
             // A child who waits hears the cow ask again, and sees the finger on her tail.
             {.Does = Idle(7.5f), .Hears = "COW_09", .Rungs = {IdleRung(7)}},
             {.Does = Idle(2), .Finger = "CowTail", .Rungs = {IdleRung(9)}},
             // and after a while the count begins again.
             {.Does = Idle(7), .Rungs = {IdleRung(16)}},
             {.Does = Tap("CowTail"), .Hears = {"RightAction", "Jump", "HORSE_09"}, .Praised = true},
             {.Does = Listen("HORSE_09")},
             {.Does = Tap("HorseTail"), .Ends = true, .Hears = {"RightAction", "Jump"}, .Praised = true},
         });
}

// The piglets come in a fixed order, and their mothers are Pig, Black, Spotted and Brown. Black is
// therefore wrong for the first piglet and right for the second. Tapping a piglet, or nothing, is
// no answer either way.
TEST_F(GameRules, Mothers)
{
    // The sight of a piglet still at its starting place, which a wrong mother must not make it
    // leave.
    const auto waiting = [](std::string piglet) { return At("Piglets/" + piglet, "Start"); };
    Play({.Scene = "Pig", .Checkpoint = "t1_c2_a3_p5_pig_piglet", .Node = "Pen", .AnyRow = "PlayerTap"},
         {
             {.Does = Listen("Mother_15")},
             {.Does = Tap("Black"), .Hears = "WrongAction", .Sees = {waiting("Piglet1")}},
             {.Does = Tap("Piglets/Piglet1"), .Unheard = "WrongAction", .Sees = {waiting("Piglet1")}},
             {.Does = TapNothing(), .Unheard = "RightAction"},
             {.Does = Tap("Pig"), .Hears = {"RightAction", "Walk"}},
             {.Does = Listen("Mother_16"), .Hears = "Happy", .Sees = {At("Piglets/Piglet1", "Pig", 3)}},
             {.Does = Listen("Mother_15")},
             {.Does = Tap("Brown"), .Hears = "WrongAction", .Sees = {waiting("Piglet2")}},
             {.Does = Tap("Black"), .Hears = {"RightAction", "Walk"}},
             {.Does = Listen("Mother_17"), .Hears = "Happy"},
             {.Does = Listen("Mother_15")},
             {.Does = Tap("Spotted"), .Hears = {"RightAction", "Walk"}},
             {.Does = Listen("Mother_18"), .Hears = "Happy"},
             {.Does = Listen("Mother_15")},
             {.Does = WrongTaps(7), .Rungs = {WrongRung(7)}},
             {.Does = Idle(7.5f), .Rungs = {IdleRung(7)}},
             {.Does = Tap("Brown"), .Ends = true, .Closing = {"Mother_19"}, .Hears = {"RightAction", "Happy", "Walk"}},
         });
}

} // namespace pig_rules_test
