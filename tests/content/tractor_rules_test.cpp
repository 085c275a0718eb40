/*
 * Plays the tractor episode's games through scripted tables, where a row makes a gesture and then
 * states what must be heard, seen or hinted. The functions that return a Gesture or a Sight only
 * wrap a lambda, which runs later with the live scene and looks its nodes up at that moment. Rows
 * of one table share a running game, so a row depends on those before it, and wrong taps and quiet
 * seconds add up across rows. Each test starts at its own checkpoint.
 */
#include "content/game_rules.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "templates/picture_puzzle/puzzle_generator.h"

namespace tractor_rules_test {

using namespace tests;
using namespace engine;
namespace Eyes = playtest::Eyes;

/// Presses on a node, carries the finger to the place of another in steady steps, and lets go there.
Gesture Carry(std::string what, std::string to)
{
    // The names are captured by value because the lambda outlives this call. Positions are read
    // when it runs, so a wheel that flew back earlier is picked up from where it is then.
    return Do(fmt::format("carry {} to {}", what, to), [=](GameRules& rules) {
        const Vec2 from = rules.NodeOf(what)->Position();
        const Vec2 place = rules.NodeOf(to)->Position();
        playtest::Hands& finger = rules.Hands();
        finger.Press(Eyes::ToScreen(from));
        finger.WaitFrames(2);
        constexpr int steps = 20;
        for (int step = 1; step <= steps; ++step) {
            // The cast keeps the share from being an integer division, which would give 0 up to
            // the last step. At step 5 of 20 the finger is a quarter of the way, and at step 20
            // the share is 1, so it ends on the place itself.
            finger.MoveTo(Eyes::ToScreen(from + (place - from) * (static_cast<float>(step) / steps)));
            finger.WaitFrames();
        }
        finger.Lift();
        finger.WaitFrames(2);
    });
}

/// Presses on a node and lets go without moving.
Gesture PressAndLetGo(std::string what)
{
    return Do("press " + what + " and let go", [=](GameRules& rules) {
        playtest::Hands& finger = rules.Hands();
        finger.Press(Eyes::ToScreen(Vec2(rules.NodeOf(what)->Position())));
        finger.WaitFrames(3);
        finger.Lift();
        finger.WaitFrames(2);
    });
}

/// Where it waits to be picked up.
Sight AtItsPlace(std::string what, std::string place)
{
    return Holds(what + " at its place", [=](GameRules& rules) {
        // Both positions are cut to two dimensions, so depth does not count. The margin allows for
        // a flight that ends almost on the spot: 0.03 away holds, 0.06 does not.
        return glm::distance(Vec2(rules.NodeOf(what)->Position()), Vec2(rules.NodeOf(place)->Position())) < 0.05f;
    });
}

TEST_F(GameRules, MendTheTractor)
{
    const std::string big = "BigWheelPlace/Wheel";
    const std::string little = "LittleWheelPlace/Wheel";
    // The big wheel has to go in before the little one: carrying the little wheel to the front is
    // refused near the top of the table, and the same gesture ends the game in the last row. The
    // wrong taps add up over three rows, 5, then 2, then 2, which is why they meet the rungs 5, 7
    // and 9.
    Play({.Scene = "Tractor",
          .Checkpoint = "t6_c23_a3_p2_Tractor_repair",
          .Node = "Workshop",
          .Seconds = 2,
          .AnyRow = "PlayerTap"},
         {
             {.Does = Listen("MOM_06_1"), .Hears = "MOM_06"},
             {.Does = TapNothing(), .TriedAgain = true},
             // The little wheel is not asked for yet: on its own place it does not go in, and flies back.
             {.Does = Carry(little, "Tractor/FrontWheel"),
              .Hears = "WrongAction",
              .Unheard = "RightAction",
              .Sees = {AtItsPlace(little, "LittleWheelPlace")}},
             // Nor does it go into the place of the big wheel.
             {.Does = Carry(little, "Tractor/BackWheel"),
              .Unheard = "RightAction",
              .Sees = {AtItsPlace(little, "LittleWheelPlace")}},
             // Let go where it was picked up, it only shakes.
             {.Does = PressAndLetGo(big),
              .Unheard = "RightAction",
              .Sees = {AtItsPlace(big, "BigWheelPlace")},
              .TriedAgain = true},
             // Nine quiet seconds after the last touch.
             {.Does = Idle(9.3f),
              .Hears = "MOM_06_1",
              .Finger = "BigWheelPlace/Wheel",
              .Rungs = {IdleRung(5), IdleRung(7), IdleRung(9), IdleRung(10)}},
             {.Does = Carry(big, "Tractor/BackWheel"),
              .Hears = "RightAction",
              .Finger = false,
              .Seconds = 1,
              .Praised = true,
              .TriedAgain = false},
             {.Does = Listen("MOM_07"), .Hears = "MOM_08"},
             {.Does = Listen("MOM_08")},
             {.Does = WrongTaps(5), .Hears = "MOM_08", .Rungs = {WrongRung(5)}, .TriedAgain = true},
             {.Does = WrongTaps(2), .Hears = "WrongAction", .Rungs = {WrongRung(7)}, .TriedAgain = true},
             {.Does = WrongTaps(2), .Rungs = {WrongRung(9)}},
             {.Does = Carry(little, "Tractor/FrontWheel"),
              .Ends = true,
              .Closing = {"MOM_09"},
              .Hears = "RightAction",
              .Praised = true},
         });
}

TEST_F(GameRules, DifferencesOfTheTractors)
{
    // The T_3 lines follow the number of differences found, not the part tapped, so tapping the
    // parts in another order would still expect T_3_1 first. After the fourth find the wrong taps
    // run on over the rows as 3, 5, 9, 14 and 15, each total being the rung its row expects.
    Play({.Scene = "Tractor",
          .Checkpoint = "t6_c23_a3_p3_Tractor_differencies",
          .Node = "Pictures",
          .Seconds = 1.5f,
          .Before = {Listen("MOM_10")},
          .Task = "MOM_11",
          .AnyRow = "PlayerTap"},
         {
             {.Does = TapNothing(), .Unheard = "T_3_1", .Rungs = {WrongRung(1)}, .TriedAgain = true},
             // Counted in the order of finding, whichever picture is tapped, and shown on the counter.
             {.Does = Tap("LeftTractor/Roof"), .Shows = "1/5", .Hears = {"T_3_1", "RightAction"}},
             // A found difference takes no more taps.
             {.Does = Tap("Tractor/Roof"), .Shows = "1/5", .Hears = "WrongAction", .Unheard = "RightAction"},
             {.Does = Tap("Tractor/Bonnet"), .Shows = "2/5", .Hears = {"T_3_2", "RightAction"}},
             // The idle hints: the task again at seven seconds, the finger at nine.
             {.Does = Idle(7.2f), .Finger = false, .Rungs = {IdleRung(4), IdleRung(5), IdleRung(7)}, .TaskAgain = true},
             {.Does = Idle(2), .Finger = "LeftTractor/Side", .Rungs = {IdleRung(9), IdleRung(10)}},
             {.Does = Tap("LeftTractor/Side"), .Shows = "3/5", .Hears = {"T_3_3", "RightAction"}, .Finger = false},
             {.Does = Tap("Tractor/Fender"), .Shows = "4/5", .Hears = {"T_3_4", "RightAction"}, .Praised = false},
             {.Does = Idle(15), .Hears = "MOM_11"},
             {.Does = WrongTaps(3), .Hears = "WrongAction", .Rungs = {WrongRung(3)}, .TriedAgain = true},
             {.Does = WrongTaps(2), .Rungs = {WrongRung(5)}},
             {.Does = WrongTaps(4), .Rungs = {WrongRung(9)}, .TriedAgain = true, .TaskAgain = true},
             {.Does = WrongTaps(5), .Hears = "WrongAction", .Rungs = {WrongRung(14)}, .TriedAgain = true},
             {.Does = WrongTaps(1), .Rungs = {WrongRung(15)}},
             {.Does = Tap("LeftTractor/Scoop"),
              .Ends = true,
              .Closing = {"T_3_5"},
              .Shows = "5/5",
              .Hears = "RightAction",
              .Praised = true},
         });
}

// ---- The full scoops

const std::vector<std::string> Tractors{"Red", "Green", "Blue"};

float HayOn(GameRules& rules, const std::string& tractor)
{
    return rules.NodeOf(tractor)->Attached<SkeletonRenderer>()->GetSlot("load").Alpha();
}

/// The tractor whose scoop is full of hay, or else one whose scoop is empty.
std::string OneWith(GameRules& rules, bool hay)
{
    // A partly filled scoop counts as empty: at 0.5 the inner comparison is false, which equals
    // hay when hay is false. The first match in the order Red, Green, Blue wins, so with only Red
    // full the empty one returned is Green.
    for (const std::string& tractor : Tractors)
        if ((HayOn(rules, tractor) > 0.99f) == hay)
            return tractor;
    // ADD_FAILURE marks the test as failed without leaving the function, which still owes its
    // caller a name; the ASSERT macros cannot be used where a value is returned.
    ADD_FAILURE() << "no tractor " << (hay ? "with" : "without") << " hay";
    return Tractors.front();
}

Gesture TapTheFullScoop()
{
    // The tractor is picked when the tap is made, since which scoop is full changes during the
    // game.
    return Do("tap the tractor with hay", [](GameRules& rules) { rules.TapWorld(rules.AimAt(OneWith(rules, true))); });
}

Gesture TapAnEmptyScoop()
{
    return Do("tap a tractor without hay",
              [](GameRules& rules) { rules.TapWorld(rules.AimAt(OneWith(rules, false))); });
}

/// Until a scoop has filled, and so much longer.
Gesture WaitForHay(float longer)
{
    return Do("wait for the hay", [longer](GameRules& rules) {
        // A scoop that is already full ends the wait at once. If none fills within the limit,
        // ASSERT_TRUE returns from this lambda, so the extra wait is skipped.
        ASSERT_TRUE(rules.WaitUntil(
            [&] {
                return std::ranges::any_of(Tractors, [&](const std::string& t) { return HayOn(rules, t) > 0.99f; });
            },
            20));
        rules.Wait(longer);
    });
}

TEST_F(GameRules, TapTheFullScoops)
{
    // Three full scoops are tapped, and the third ends the game. The idle rows add up to 7.2 + 2 =
    // 9.2 seconds, past the ninth, when the finger comes. After the second scoop the wrong taps
    // total 6, 7, 9 and 10, which gives the rungs of those rows. The finger must point at Green
    // and later at Blue, so the table also fixes which tractor is full at those times.
    Play({.Scene = "Tractor",
          .Checkpoint = "t6_c23_a3_p4_Tractor_scoop",
          .Node = "Scoops",
          .Seconds = 1.5f,
          .Task = "MOM_13",
          .AnyRow = "PlayerTap"},
         {
             // The first tractor can be tapped a second after its hay shows, while the mother still speaks.
             {.Does = WaitForHay(0.7f), .Hears = {"MOM_12", "MOM_13", "MOM_14"}},
             {.Does = TapTheFullScoop(), .Hears = "RightAction", .Seconds = 0.1f},
             // When she has finished, the game stays closed until the next scoop has filled.
             {.Does = Listen()},
             {.Does = TapNothing(), .Unheard = "WrongAction", .Seconds = 0.1f, .TriedAgain = false},
             {.Does = WaitForHay(1.1f)},
             {.Does = TapNothing(), .Rungs = {WrongRung(1)}, .TriedAgain = true},
             // Another tractor only shakes: it is no wrong tap.
             {.Does = TapAnEmptyScoop(), .Unheard = "WrongAction", .TriedAgain = false},
             // Nine quiet seconds after the last touch.
             {.Does = Idle(7.2f), .Finger = false, .Rungs = {IdleRung(5), IdleRung(7)}, .TaskAgain = true},
             {.Does = Idle(2), .Finger = "Green", .Rungs = {IdleRung(9), IdleRung(10)}},
             {.Does = TapTheFullScoop(), .Hears = "RightAction", .Finger = false, .Seconds = 4, .Praised = false},
             {.Does = WrongTaps(6),
              .Hears = "WrongAction",
              .Unheard = "MOM_13",
              .Rungs = {WrongRung(1), WrongRung(5)},
              .TriedAgain = true},
             {.Does = WhenQuiet(TapNothing()), .Hears = "MOM_13", .Rungs = {WrongRung(7)}},
             {.Does = WrongTaps(2), .Hears = "MOM_13", .Finger = "Blue", .Rungs = {WrongRung(9)}, .TriedAgain = true},
             {.Does = TapNothing(), .Rungs = {WrongRung(10)}},
             {.Does = Idle(15), .Hears = "MOM_13"},
             {.Does = TapTheFullScoop(), .Ends = true, .Hears = "RightAction", .Praised = true},
         });
}

// ---- The pictures

templates::PuzzlePiece* PieceOf(GameRules& rules, size_t index)
{
    // Looked up at each use and not kept, since one Pieces node serves picture after picture.
    return rules.NodeOf("Pieces")->Attached<templates::ProceduralPuzzleGenerator>()->UsedPieces.at(index);
}

Gesture CarryPiece(size_t piece)
{
    return Do(fmt::format("carry piece {} to its place", piece), [piece](GameRules& rules) {
        const Vec2 from = PieceOf(rules, piece)->GetNode()->Position();
        rules.Hands().Drag(Eyes::ToScreen(from), Eyes::ToScreen(PieceOf(rules, piece)->TargetPosition), 0.8f, 0.2f);
        rules.Hands().WaitFrames(2);
    });
}

Gesture CarryPieceBelow(size_t piece)
{
    return Do(fmt::format("carry piece {} below the board", piece), [piece](GameRules& rules) {
        const Vec2 from = PieceOf(rules, piece)->GetNode()->Position();
        // A point straight below the picture's own position: with the picture at (0, 1), the piece
        // is let go at (0, -2.4).
        const Vec2 below = Vec2(rules.NodeOf("Picture")->Position()) - Vec2(0, 3.4f);
        rules.Hands().Drag(Eyes::ToScreen(from), Eyes::ToScreen(below), 0.8f, 0.2f);
        rules.Hands().WaitFrames(2);
    });
}

Sight Installed(size_t piece, bool installed = true)
{
    // The wording follows the expected state: Installed(0, false) reads "piece 0 not in its place"
    // and holds while IsPieceInstalled is false.
    return Holds(fmt::format("piece {} {}in its place", piece, installed ? "" : "not "),
                 [=](GameRules& rules) { return PieceOf(rules, piece)->IsPieceInstalled() == installed; });
}

// Builds the table for one picture of four pieces: the caller's opening rows, a miss, then the
// pieces in order. The name is that of the line expected at the close, not of the picture.
std::vector<Move> APicture(std::string name, std::vector<Move> opening)
{
    std::vector<Move> moves = std::move(opening);
    // Piece 0 is first let go off the board and must stay loose; the loop then carries it again
    // from wherever it lies.
    moves.push_back(
        {.Does = CarryPieceBelow(0), .Unheard = "RightAction", .Sees = {Installed(0, false)}, .TriedAgain = true});
    for (size_t piece = 0; piece < 3; ++piece)
        moves.push_back({.Does = CarryPiece(piece), .Hears = "RightAction", .Sees = {Installed(piece)}});
    // Piece 3 stands outside the loop because the last one put in also ends the game, with the
    // closing line and the praise.
    moves.push_back(
        {.Does = CarryPiece(3), .Ends = true, .Closing = {std::move(name)}, .Hears = "RightAction", .Praised = true});
    return moves;
}

// Started straight at this checkpoint, the picture is introduced with MOM_15 although others come
// before it in the story. The idle rows add up to 9.3 + 5.8 = 15.1 seconds, past the rung of 15,
// and the wrong taps to 6, 7 and 9.
TEST_F(GameRules, TheFirstPictureIsIntroduced)
{
    // The last picture, whose end is the end of the story's games.
    Play({.Scene = "Tractor",
          .Checkpoint = "t6_c23_a3_p13_Tractor_puzzle_tractor",
          .Node = "Puzzle",
          .Task = "MOM_16",
          .AnyRow = "PlayerTap"},
         APicture("MOM_25",
                  {
                      {.Does = Listen("MOM_15"), .Hears = "MOM_16"},
                      {.Does = Listen("MOM_16")},
                      // Its hints run as a later picture's do.
                      {.Does = Idle(9.3f), .Finger = "Pieces", .Rungs = {IdleRung(5), IdleRung(9)}},
                      {.Does = Idle(5.8f), .Hears = "MOM_16", .Rungs = {IdleRung(14), IdleRung(15)}},
                      {.Does = WrongTaps(6), .Hears = "WrongAction", .Rungs = {WrongRung(5)}, .TriedAgain = true},
                      {.Does = WhenQuiet(TapNothing()), .Hears = "MOM_16", .Rungs = {WrongRung(7)}},
                      {.Does = WrongTaps(2),
                       .Hears = "WrongAction",
                       .Finger = "Pieces",
                       .Rungs = {WrongRung(9)},
                       .TriedAgain = true},
                  }));
}

/// Puts the picture on the board together, and waits until the next one is up.
Gesture PutTogetherAndWaitFor(std::string next)
{
    return Do("put the picture together", [next](GameRules& rules) {
        for (size_t piece = 0; piece < 4; ++piece)
            CarryPiece(piece).Make(rules);
        auto* picture = Assets::Load<Sprite>("episodes/tractor/art/" + next);
        // The sprites are compared by pointer, so this relies on the loader giving the same object
        // that the board shows. It turns true only once the next picture has replaced the finished
        // one.
        ASSERT_TRUE(rules.WaitUntil(
            [&] { return rules.NodeOf("Picture")->Attached<SpriteRenderer>()->GetSprite() == picture; }, 30));
        rules.Wait(1.5f);
    });
}

TEST_F(GameRules, ALaterPictureStartsQuietlyAndItsHintsRun)
{
    // The plane is put together before the table starts, so the rows play the tractor, the second
    // picture of this run. That is why MOM_15 must not be heard, and why the closing line is the
    // last picture's. The finger comes after 4 + 5.3 = 9.3 quiet seconds.
    Play({.Scene = "Tractor",
          .Checkpoint = "t6_c23_a3_p10_Tractor_puzzle_plane",
          .Node = "Puzzle",
          .Before = {Listen("MOM_16"), PutTogetherAndWaitFor("tractor")},
          .Task = "MOM_16",
          .AnyRow = "PlayerTap"},
         {
             {.Does = Idle(4), .Unheard = "MOM_15", .Finger = false},
             {.Does = Idle(5.3f), .Finger = "Pieces", .Rungs = {IdleRung(5), IdleRung(9)}},
             {.Does = CarryPiece(0), .Hears = "RightAction", .Finger = false},
             {.Does = CarryPiece(1), .Hears = "RightAction"},
             {.Does = CarryPiece(2), .Hears = "RightAction"},
             {.Does = WrongTaps(6),
              .Hears = "WrongAction",
              .Unheard = "MOM_16",
              .Rungs = {WrongRung(5)},
              .TriedAgain = true},
             {.Does = WhenQuiet(TapNothing()), .Hears = "MOM_16", .Rungs = {WrongRung(7)}},
             {.Does = WrongTaps(2),
              .Hears = "WrongAction",
              .Finger = "Pieces",
              .Rungs = {WrongRung(9)},
              .TriedAgain = true},
             {.Does = Idle(15), .Hears = "MOM_16", .Rungs = {IdleRung(14), IdleRung(15)}},
             {.Does = CarryPiece(3), .Ends = true, .Closing = {"MOM_25"}, .Hears = "RightAction", .Praised = true},
         });
}

} // namespace tractor_rules_test
