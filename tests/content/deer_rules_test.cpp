/*
 * Plays the three deer games move by move: the puzzle, the antlers and the fawn's spots. Each test
 * hands Play a checkpoint, a game node and an ordered list of moves, where a move pairs a gesture
 * with what should be heard, seen or hinted after it. The order matters, because pieces placed,
 * spots found and hint rungs reached carry over from one move to the next. The helpers between the
 * tests build the gestures and sights that the antlers and the spots need.
 */
#include "content/game_rules.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton_renderer.h"

#include <algorithm>

namespace deer_rules_test {

using namespace tests;
using namespace engine;
namespace Eyes = playtest::Eyes;

// Asks for Head, Tail, Sun, Tulips, Butterfly and Mushroom in turn. Sun and Mushroom are also
// tapped too early and must not land in the frame, then land when their turn comes. The wrong taps
// near the end add up: five and then three reach the rung at eight.
TEST_F(GameRules, PictureOfTheDeer)
{
    // Each piece in the order that the mother asks for it; any other one flies back.
    Play(
        {.Scene = "Deer",
         .Checkpoint = "t2_c7_a1_p2_Deer_puzzle",
         .Node = "Puzzle",
         .Seconds = 2,
         .AnyRow = "PlayerTap"},
        {
            {.Does = Listen("MOM_10")},
            {.Does = Tap("Pieces/Sun"), .Sees = {NotAt("Pieces/Sun", "Frame/Sun")}, .TriedAgain = true},
            {.Does = TapNothing(), .Hears = "WrongAction", .Sees = {NotAt("Pieces/Head", "Frame/Head")}},
            {.Does = Tap("Pieces/Head"),
             .Hears = {"RightAction", "MOM_11"},
             .Sees = {At("Pieces/Head", "Frame/Head")},
             .Praised = true},
            {.Does = Listen("MOM_11")},
            {.Does = Tap("Pieces/Mushroom"), .Sees = {NotAt("Pieces/Mushroom", "Frame/Mushroom")}, .TriedAgain = true},
            {.Does = Listen()},
            {.Does = Tap("Pieces/Tail"), .Hears = {"MOM_12", "RightAction"}, .Sees = {At("Pieces/Tail", "Frame/Tail")}},
            {.Does = Listen("MOM_12")},
            {.Does = Idle(9.5f),
             .Hears = "MOM_12",
             .Finger = "Pieces/Sun",
             .Rungs = {IdleRung(5), IdleRung(7), IdleRung(9)}},
            {.Does = Tap("Pieces/Sun"),
             .Hears = {"MOM_13", "RightAction"},
             .Sees = {At("Pieces/Sun", "Frame/Sun")},
             .Finger = false,
             .Praised = true},
            {.Does = Listen("MOM_13")},
            {.Does = Tap("Pieces/Tulips"),
             .Hears = {"MOM_14", "RightAction"},
             .Sees = {At("Pieces/Tulips", "Frame/Tulips")}},
            {.Does = Listen("MOM_14")},
            {.Does = Tap("Pieces/Butterfly"),
             .Hears = {"MOM_15", "RightAction"},
             .Sees = {At("Pieces/Butterfly", "Frame/Butterfly")},
             .Praised = true},
            {.Does = Listen("MOM_15")},
            {.Does = WrongTaps(5), .Hears = "MOM_15", .Rungs = {WrongRung(5)}, .TriedAgain = true},
            {.Does = WrongTaps(3), .Hears = "WrongAction", .Rungs = {WrongRung(8)}, .TriedAgain = true},
            {.Does = Tap("Pieces/Mushroom"),
             .Ends = true,
             .Hears = "RightAction",
             .Sees = {At("Pieces/Mushroom", "Frame/Mushroom")}},
        });
}

/// The dots of a guide line, from its start at the bottom to its tip.
std::vector<Vec2> DotsOf(GameRules& rules, const std::string& line)
{
    std::vector<Vec2> dots;
    for (const Node* dot : rules.NodeOf(line)->Children())
        dots.emplace_back(dot->Position());
    // The children may stand in any order in the scene, so height alone decides. This holds for
    // lines that climb all the way; a line that dips would be traced out of order.
    std::ranges::sort(dots, {}, [](Vec2 dot) { return dot.y; });
    return dots;
}

/// Traces a line from its start through a share of its dots, and lifts the finger.
Gesture Trace(std::string line, float share = 1)
{
    // The gesture runs later, when Play reaches its move, so it copies the line's name and the
    // share instead of referring to them. The dots are read only then, from the scene as it
    // stands.
    return Do(fmt::format("trace {} of {}", share, line), [=](GameRules& rules) {
        const std::vector<Vec2> dots = DotsOf(rules, line);
        // The index of the last dot to reach, rounded down. With 12 dots a share of 0.5 gives 5.5
        // and so dot 5, the sixth; a share of 1 gives dot 11, the tip. The line needs at least one
        // dot.
        const auto last = static_cast<size_t>(share * static_cast<float>(dots.size() - 1));
        playtest::Hands& finger = rules.Hands();
        finger.Press(Eyes::ToScreen(dots.front()));
        finger.WaitFrames(2);
        // Stops early if the game ends under the finger; the finger is still lifted below, so no
        // touch is left over for the next move.
        for (size_t dot = 1; dot <= last && rules.IsRunning(); ++dot) {
            // Four moves to each gap, at a quarter, a half, three quarters and the whole of it, so
            // that the finger glides along the line instead of jumping from dot to dot.
            for (int step = 1; step <= 4; ++step) {
                finger.MoveTo(
                    Eyes::ToScreen(dots[dot - 1] + (dots[dot] - dots[dot - 1]) * (static_cast<float>(step) / 4)));
                finger.WaitFrames();
            }
        }
        // Past the tip, which confirms the end.
        finger.MoveTo(Eyes::ToScreen(dots[last] + Vec2(0, 0.2f)));
        // Frames for the game to take in the last position before the finger leaves; the two after
        // the lift do the same for the release.
        finger.WaitFrames(2);
        finger.Lift();
        finger.WaitFrames(2);
    });
}

// Compares the height the antler is drawn at with the full height of its sprite. For a full height
// of 10, grown means above 9.5 and not grown below 6. Anything between satisfies neither, so an
// antler stuck at 7 fails whichever is expected.
Sight Grown(std::string antler, bool isGrown)
{
    return Holds(fmt::format("the {} antler {}", antler, isGrown ? "grown" : "not grown"), [=](GameRules& rules) {
        const auto* sprite = rules.NodeOf(antler)->Attached<SpriteRenderer>();
        const float full = sprite->GetSprite()->Size().y;
        return isGrown ? sprite->Size().y > 0.95f * full : sprite->Size().y < 0.6f * full;
    });
}

// Each antler is first traced in part, 0.4 of the near line and 0.5 of the far one, and must stay
// short. The full trace that follows begins again at the bottom dot. Only the far antler, the
// second, ends the game.
TEST_F(GameRules, AntlersGrow)
{
    Play({.Scene = "Deer",
          .Checkpoint = "t2_c7_a1_p4_Deer_antlers",
          .Node = "Antlers",
          .Seconds = 3,
          .AnyRow = "PlayerTap"},
         {
             {.Does = Listen("MOM_19")},
             // Away from the line's start, or lifted half way, no antler grows to its end.
             {.Does = TapNothing(), .Sees = {Grown("Horns/Near", false)}},
             {.Does = Trace("NearLine", 0.4f), .Hears = "LineDraw", .Sees = {Grown("Horns/Near", false)}},
             {.Does = Idle(4.5f),
              .Hears = "MOM_19",
              .Sees = {Holds("the fawn sad",
                             [](GameRules& rules) {
                                 // Compares the name of the animation playing at the moment of the
                                 // check, so it has to match the rig's own name exactly.
                                 return rules.NodeOf("Fawn")->Attached<SkeletonRenderer>()->CurrentAnimation() ==
                                        "Idle_Sad";
                             })},
              .Rungs = {IdleRung(4), IdleRung(7)}},
             {.Does = Idle(4), .Rungs = {IdleRung(11)}}, // a child who waits on: the hints begin again
             // Each antler traced to its tip is praised.
             {.Does = Trace("NearLine"),
              .Hears = "LineDraw",
              .Sees = {Grown("Horns/Near", true)},
              .Seconds = 4,
              .Praised = true},
             {.Does = Trace("FarLine", 0.5f), .Hears = "LineDraw", .Sees = {Grown("Horns/Far", false)}},
             {.Does = Trace("FarLine"),
              .Ends = true,
              .Closing = {"MOM_20"},
              .Hears = "LineDraw",
              .Sees = {Grown("Horns/Far", true)},
              .Praised = true},
         });
}

// Spots are numbered from 1, as their nodes are named, and the tests use 1 to 10.
Gesture TapSpot(int index)
{
    return Tap(fmt::format("Spots/Spot{}", index));
}

TEST_F(GameRules, SpotsOfTheFawn)
{
    // Ten spots are counted as two rounds of five, so spot 6 is "one" again and spot 10 is "five".
    // The last "five" is expected as the closing line, since that tap also ends the game.
    std::vector<Move> moves = {
        {.Does = TapNothing(), .Unheard = "one", .TriedAgain = true},
        {.Does = TapSpot(1), .Hears = "one"},
        // A spot found already is not found again.
        {.Does = TapSpot(1), .Unheard = "two", .TriedAgain = true},
        {.Does = TapSpot(2), .Hears = "two"},
        {.Does = TapSpot(3), .Hears = "three"},
        {.Does = TapSpot(4), .Hears = "four"},
        // The mother praises the first five before the counting goes on.
        {.Does = TapSpot(5), .Hears = {"MOM_32", "five"}, .Seconds = 6},
        // The counting starts again at one.
        {.Does = TapSpot(6), .Hears = "one"},
        // The idle time runs on through the counting.
        {.Does = Idle(7.5f),
         .Hears = "MOM_26_1",
         .Finger = "Fawn_2",
         .Rungs = {IdleRung(4), IdleRung(5), IdleRung(7), IdleRung(9)}},
        {.Does = Idle(4.5f), .Rungs = {IdleRung(13)}}, // a child who waits on: the hints begin again
        {.Does = TapSpot(7), .Hears = "two"},
        {.Does = TapSpot(8), .Hears = "three"},
        {.Does = TapSpot(9), .Hears = "four"},
        {.Does = WrongTaps(5), .Hears = "MOM_26_1", .Rungs = {WrongRung(5)}, .TriedAgain = true},
        {.Does = WrongTaps(3), .Hears = "WrongAction", .Rungs = {WrongRung(8)}, .TriedAgain = true},
        {.Does = TapSpot(10), .Ends = true, .Closing = {"five"}},
    };
    // No task line is set here, so the moves that expect the mother to ask again name MOM_26_1
    // themselves.
    Play({.Scene = "Deer",
          .Checkpoint = "t2_c7_a1_p6_Deer_spots",
          .Node = "Fawn_2/Spots",
          .Seconds = 2.5f,
          .AnyRow = "PlayerTap"},
         moves);
}

} // namespace deer_rules_test
