/*
 * Plays four passages of the Elephant scene, each from its own checkpoint, as a list of moves that
 * say what is done and what must then be heard, seen or counted. The helpers build gestures and
 * sights as lambdas, which look up nodes and pieces when they run, not when the list is written.
 * Order matters within a list: the moves share one running game, so its wrong taps and found
 * answers carry over from move to move. Lists with repeated or counted taps are built up in a
 * vector first and handed to Play at the end.
 */
#include "content/game_rules.h"
#include "playtest/player/eyes.h"
#include "templates/picture_puzzle/puzzle_generator.h"

namespace elephant_rules_test {

using namespace tests;
using namespace engine;

// Holds if at least one clip heard has a name beginning with "MOTHER_CA_", so it does not matter
// which of those lines the game picked.
Sight HeardPraise()
{
    return Holds("a praise", [](GameRules& rules) {
        return std::ranges::any_of(rules.Heard(true),
                                   [](const std::string& clip) { return clip.starts_with("MOTHER_CA_"); });
    });
}

/// The hint finger stands on that node.
Sight FingerOn(std::string path)
{
    // The path is captured by value, because the lambda runs after this function has returned and
    // its parameter is gone.
    return Holds("the finger on " + path, [path](GameRules& rules) {
        const Node* finger = rules.NodeOf("Frame/Finger");
        const Node* node = rules.NodeOf(path);
        // A missing node is reported by name and the sight fails, instead of a null pointer being
        // read below. If both are missing, the finger is the one named.
        if (!finger || !node) {
            ADD_FAILURE() << "there is no " << (finger ? path : "finger");
            return false;
        }
        // Depth is left out, so only the distance in the plane counts. A finger off by (0.2, 0.2)
        // is about 0.28 away and passes; one off by (0.3, 0.1) is about 0.32 away and fails.
        return glm::distance(Vec2(finger->Position()), Vec2(node->Position())) < 0.3f;
    });
}

/// On the flower's face, where its drooping head is drawn now.
Gesture TapHead(std::string flower)
{
    // The bone is read at the moment of the tap, since the animation moves the head. The last
    // column of the bone's matrix holds its position in the world.
    return Do("tap the head of " + flower, [flower](GameRules& rules) {
        auto* skeleton = rules.NodeOf(flower)->Attached<SkeletonRenderer>();
        rules.TapWorld(Vec2(skeleton->BoneToWorld("face")[3]));
    });
}

std::vector<Move> Repeated(int times, const Move& move)
{
    return std::vector<Move>(static_cast<size_t>(times), move);
}

// Goes through the hints for waiting first, then those for wrong taps, and taps the elephant last
// because that ends the game.
TEST_F(GameRules, ElephantInTheBushes)
{
    // What holds for each of the nine taps in the loop below: no right sound, and no finger yet.
    const Move wrong{.Does = TapNothing(), .Unheard = "RightAction", .Finger = false};
    std::vector<Move> moves{
        {.Does = Listen("LP_MOM_4")},
        // The bushes are not the elephant.
        {.Does = TapNothing(), .Unheard = "RightAction", .TriedAgain = true},
        {.Does = Idle(12.5f),
         .Hears = "LP_MOM_4",
         .Sees = {Plays("Dad", "Idle_Nose")},
         .Finger = false,
         .Rungs = {IdleRung(4), IdleRung(7), IdleRung(12)}},
        {.Does = Idle(6),
         .Sees = {FingerOn("FindTheElephant/Point")},
         .Finger = "Bushes/Big",
         .Rungs = {IdleRung(18), IdleRung(19)}},
        // When the finger has gone, ten wrong taps bring it back.
        {.Does = Idle(3), .Finger = false},
    };
    // Along the way: try-agains, the wrong sound, the trunk's wave, the task again.
    for (int tap = 1; tap <= 9; ++tap) {
        // A fresh copy for each tap, so that what is expected at one tap does not stay on for the
        // next.
        Move move = wrong;
        if (tap == 1 || tap == 6)
            move.TriedAgain = true;
        if (tap == 3)
            move.Hears = "WrongAction";
        // The rung's number equals the loop's own tap, so the wrong tap made before the waiting is
        // not part of this count: with it, the fourth would already fall on tap 3.
        if (tap == 4)
            move.Rungs = {WrongRung(4)};
        if (tap == 5)
            move.Rungs = {WrongRung(5)};
        if (tap == 8)
            move.Hears = "LP_MOM_4";
        moves.push_back(move);
    }
    // The tenth tap after the nine of the loop. It is written out rather than copied from the
    // common move, which expects no finger.
    moves.push_back({.Does = TapNothing(), .Finger = "Bushes/Big", .Rungs = {WrongRung(10)}});
    moves.push_back({.Does = Tap("Dad"), .Ends = true, .Hears = "RightAction", .Praised = true});
    Play({.Scene = "Elephant",
          .Checkpoint = "t3_c10_a1_p3_Elephant_intro_1",
          .Node = "FindTheElephant",
          .Seconds = 1,
          .AnyRow = "PlayerTap"},
         moves);
}

// The flowers are asked for in the order red, yellow, blue, pink, white, and each right tap but
// the last must also bring the line that asks for the next one.
TEST_F(GameRules, ElephantWatersTheFlowerNamed)
{
    // Time given to each of the first four waterings. The fifth ends the game and sets no time of
    // its own.
    constexpr float watering = 9;
    std::vector<Move> moves{
        {.Does = Listen("LP_MOM_15")},
        // Another flower shakes its head and stays dry.
        {.Does = Tap("Blue"), .Unheard = "RightAction", .Sees = {Plays("Red", "Idle")}, .TriedAgain = true},
        // The head that hangs beside its stem answers as the stem does.
        {.Does = TapHead("Red"),
         .Hears = {"RightAction", "WATER", "LP_MOM_16"},
         .Sees = {Plays("Red", "Idle_Good")},
         .Seconds = watering,
         .Praised = true},
        {.Does = Listen("LP_MOM_16")},
        {.Does = Idle(7.5f), .Hears = "LP_MOM_16", .Finger = false, .Rungs = {IdleRung(7)}},
        {.Does = Idle(9),
         .Sees = {FingerOn("Yellow")},
         .Finger = "Flowers/Yellow",
         .Rungs = {IdleRung(12), IdleRung(18), IdleRung(19)}},
        // The trunk's shower is heard, and is over once the elephant is back.
        {.Does = Tap("Yellow"),
         .Hears = {"WATER", "RightAction", "LP_MOM_17"},
         .Sees = {Plays("Yellow", "Idle_Good")},
         .Seconds = watering,
         .Praised = true},
        {.Does = Listen("LP_MOM_17"), .Silenced = "WATER"},
        // The fourth wrong tap of the game says the task again.
        {.Does = TapNothing(), .Unheard = "LP_MOM_17", .Seconds = 5, .TriedAgain = true},
        {.Does = TapNothing(), .Unheard = "LP_MOM_17", .Seconds = 5, .TriedAgain = true},
        {.Does = TapNothing(),
         .Hears = "LP_MOM_17",
         .MayBeCut = "MOTHER_IA_",
         .Rungs = {WrongRung(4)},
         .Seconds = 5,
         .TriedAgain = true},
    };
    // A wrong tap answers with a try-again, however many come: the flower's line comes back with the hints alone.
    for (int tap = 0; tap < 4; ++tap)
        moves.push_back({.Does = TapNothing(), .Unheard = "LP_MOM_17", .Seconds = 5, .TriedAgain = true});
    // The wrong taps count over the whole game: the tenth sounds, the fifteenth brings the finger, on the flower
    // named.
    moves.push_back({.Does = TapNothing(), .Finger = false, .Seconds = 0.5f, .TriedAgain = true});
    // The tenth wrong tap: one on the blue flower, three beside the flowers in the list above,
    // four in the loop and one just before make nine. Adding or dropping a wrong tap earlier moves
    // this rung and the next.
    moves.push_back({.Does = TapNothing(), .Finger = false, .Rungs = {WrongRung(10)}, .Seconds = 0.5f});
    moves.push_back({.Does = TapNothing(), .Finger = false, .Seconds = 0.5f});
    moves.push_back({.Does = TapNothing(), .Finger = false, .Seconds = 0.5f});
    moves.push_back({.Does = TapNothing(), .Hears = "WrongAction", .Finger = false, .Seconds = 0.5f});
    moves.push_back({.Does = TapNothing(), .Finger = false, .Seconds = 0.5f});
    // Five taps after the tenth, so the fifteenth. Blue is the flower asked for at this point, and
    // the finger must stand on it.
    moves.push_back({.Does = TapNothing(),
                     .Sees = {FingerOn("Blue")},
                     .Finger = "Flowers/Blue",
                     .Rungs = {WrongRung(15)},
                     .Seconds = 1});
    // The blue flower's "Idle_Good" is looked for in the move that waters the pink one, while the
    // white flower's is looked for in its own, as no move follows it.
    moves.insert(
        moves.end(),
        {
            {.Does = Tap("Blue"), .Hears = {"RightAction", "WATER", "LP_MOM_18"}, .Seconds = watering, .Praised = true},
            {.Does = Listen("LP_MOM_18")},
            {.Does = Tap("Pink"),
             .Hears = {"RightAction", "WATER", "LP_MOM_19"},
             .Sees = {Plays("Blue", "Idle_Good")},
             .Seconds = watering,
             .Praised = true},
            {.Does = Listen("LP_MOM_19")},
            {.Does = Tap("White"),
             .Ends = true,
             .Hears = {"RightAction", "WATER"},
             .Sees = {Plays("White", "Idle_Good")},
             .Praised = true},
        });
    Play({.Scene = "Elephant",
          .Checkpoint = "t3_c10_a1_p4_Elephant_flowers",
          .Node = "Flowers",
          .Seconds = 2,
          .AnyRow = "PlayerTap"},
         moves);
}

// The right order is big, middle, small, and the small footprint is tapped twice as a wrong answer
// before its turn. The wrong taps at the end are counted for the last footprint alone: 4, then 4 +
// 3 = 7, then 7 + 5 = 12. Had the three earlier misses counted too, the first batch would have
// reached 7 instead of 4.
TEST_F(GameRules, ElephantFootprints)
{
    Play({.Scene = "Elephant",
          .Checkpoint = "t3_c10_a1_p6_Elephant_footprints",
          .Node = "Footprints",
          .Seconds = 2,
          .AnyRow = "PlayerTap"},
         {
             {.Does = Listen("LP_MOM_23_1")},
             {.Does = Tap("Small"), .Unheard = "RightAction", .TriedAgain = true},
             {.Does = TapNothing(), .Hears = "WrongAction", .Unheard = "RightAction"},
             {.Does = Tap("Big"), .Hears = {"RightAction", "LP_MOM_25"}},
             {.Does = Listen("LP_MOM_25")},
             {.Does = Idle(8.5f), .Hears = "LP_MOM_25", .Finger = false, .Rungs = {IdleRung(7), IdleRung(8)}},
             {.Does = Idle(7), .Sees = {FingerOn("Middle")}, .Finger = "Middle", .Rungs = {IdleRung(15)}},
             // The finger rides along when the footprints are shuffled.
             {.Does = Tap("Small"), .Sees = {FingerOn("Middle")}, .Seconds = 1, .TriedAgain = true},
             {.Does = Tap("Middle"), .Hears = {"RightAction", "LP_MOM_27"}},
             {.Does = Listen("LP_MOM_27")},
             {.Does = Idle(16),
              .Hears = "LP_MOM_27",
              .Sees = {FingerOn("Small")},
              .Finger = "Small",
              .Rungs = {IdleRung(16)}},
             {.Does = Idle(16), .Hears = "LP_MOM_27", .Sees = {FingerOn("Small")}, .Finger = "Small"},
             {.Does = WrongTaps(4), .Hears = "LP_MOM_27", .Rungs = {WrongRung(4)}, .TriedAgain = true},
             {.Does = WrongTaps(3), .Hears = "WrongAction", .Rungs = {WrongRung(7)}, .TriedAgain = true},
             {.Does = WrongTaps(5), .Hears = "WrongAction", .Rungs = {WrongRung(12)}},
             {.Does = Tap("Small"), .Ends = true, .Hears = "RightAction", .Sees = {HeardPraise()}, .Praised = true},
         });
}

// Finds the piece anew on each call, so no gesture keeps a pointer from the time the list was
// written. An index past the last used piece throws from at().
templates::PuzzlePiece* PieceOf(GameRules& rules, size_t index)
{
    return rules.NodeOf("Pieces")->Attached<templates::ProceduralPuzzleGenerator>()->UsedPieces.at(index);
}

void CarryTo(GameRules& rules, size_t piece, Vec2 to)
{
    // The drag starts where the piece lies now, which lets a piece be carried again after it was
    // dropped elsewhere.
    const Vec2 from = PieceOf(rules, piece)->GetNode()->Position();
    // The hands work on the screen, so both ends are converted from world positions.
    rules.Hands().Drag(playtest::Eyes::ToScreen(from), playtest::Eyes::ToScreen(to), 0.8f, 0.2f);
    rules.Hands().WaitFrames(2);
}

/// Carries a piece to its place.
Gesture Carry(size_t piece)
{
    return Do(fmt::format("carry piece {} to its place", piece),
              [piece](GameRules& rules) { CarryTo(rules, piece, PieceOf(rules, piece)->TargetPosition); });
}

/// Carries a piece over its place and lets go a little short of it, coming from where it lay: too far to snap in, with
/// most of its picture over its place.
Gesture CarryNear(size_t piece)
{
    return Do(fmt::format("let go of piece {} a little short of its place", piece), [piece](GameRules& rules) {
        const templates::PuzzlePiece* moved = PieceOf(rules, piece);
        const Vec2 place = moved->TargetPosition;
        // The offset points from the place towards where the piece lay. With the place at (2, 1)
        // and the piece at (5, 5), the direction is (0.6, 0.8) and the piece is let go at (2.66,
        // 1.88). The piece must not lie on its place already, as a zero vector has no direction.
        CarryTo(rules, piece, place + 1.1f * glm::normalize(Vec2(moved->GetNode()->Position()) - place));
    });
}

/// Carries a piece to the grass below the picture.
Gesture CarryAway(size_t piece)
{
    return Do(fmt::format("carry piece {} below the picture", piece), [piece](GameRules& rules) {
        // Measured from the picture's own position: with the picture at (0, 1), the piece is
        // dropped at (0, -2.6).
        CarryTo(rules, piece, Vec2(rules.NodeOf("Picture")->Position()) - Vec2(0, 3.6f));
    });
}

// Compares the piece's own state with the one wanted, so passing false checks that a piece stayed
// loose.
Sight Installed(size_t piece, bool installed = true)
{
    return Holds(fmt::format("piece {} {}in its place", piece, installed ? "" : "not "),
                 [=](GameRules& rules) { return PieceOf(rules, piece)->IsPieceInstalled() == installed; });
}

// Piece 0 is first dropped away from its place and later let go near it; the others go straight
// in. Dropping it away is no wrong tap: the counts after it run 5, 5 + 2 = 7 and 7 + 2 = 9.
TEST_F(GameRules, ElephantFamilyPicture)
{
    std::vector<Move> moves{
        {.Does = Listen("LP_MOM_31"), .Hears = "LP_MOM_29"},
        {.Does = Idle(15), .Hears = "LP_MOM_31", .Rungs = {IdleRung(5), IdleRung(9), IdleRung(14), IdleRung(15)}},
        {.Does = CarryAway(0), .Unheard = "RightAction", .Sees = {Installed(0, false)}},
        {.Does = WrongTaps(5), .Hears = "WrongAction", .Rungs = {WrongRung(5)}, .TriedAgain = true},
        {.Does = WrongTaps(2), .Hears = "LP_MOM_31", .Rungs = {WrongRung(7)}, .TriedAgain = true},
        {.Does = WrongTaps(2), .Hears = "WrongAction", .Rungs = {WrongRung(9)}},
        // Let go where the child sees it over its place, it goes in.
        {.Does = CarryNear(0), .Hears = "RightAction", .Sees = {Installed(0)}},
    };
    // Pieces 1 to 4 only. The sixth, piece 5, completes the picture, so its move expects the end
    // and the praise as well.
    for (size_t piece = 1; piece < 5; ++piece)
        moves.push_back({.Does = Carry(piece), .Hears = "RightAction", .Sees = {Installed(piece)}});
    moves.push_back({.Does = Carry(5), .Ends = true, .Hears = "RightAction", .Sees = {HeardPraise()}, .Praised = true});
    // This level is completed under another name than its checkpoint's, which is why CompletedAs
    // is given here.
    Play({.Scene = "Elephant",
          .Checkpoint = "gameplay_pazzle_element",
          .Node = "Puzzle",
          .Seconds = 1,
          .CompletedAs = "t3_c10_a1_Elephant_played",
          .AnyRow = "PlayerTap"},
         moves);
}

} // namespace elephant_rules_test
