#include "content/game_rules.h"
#include "playtest/player/eyes.h"
#include "templates/picture_puzzle/puzzle_generator.h"

namespace elephant_rules_test {

using namespace tests;
using namespace engine;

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
    return Holds("the finger on " + path, [path](GameRules& rules) {
        const Node* finger = rules.NodeOf("Frame/Finger");
        const Node* node = rules.NodeOf(path);
        if (!finger || !node) {
            ADD_FAILURE() << "there is no " << (finger ? path : "finger");
            return false;
        }
        return glm::distance(Vec2(finger->Position()), Vec2(node->Position())) < 0.3f;
    });
}

/// On the flower's face, where its drooping head is drawn now.
Gesture TapHead(std::string flower)
{
    return Do("tap the head of " + flower, [flower](GameRules& rules) {
        auto* skeleton = rules.NodeOf(flower)->Attached<SkeletonRenderer>();
        rules.TapWorld(Vec2(skeleton->BoneToWorld("face")[3]));
    });
}

std::vector<Move> Repeated(int times, const Move& move)
{
    return std::vector<Move>(static_cast<size_t>(times), move);
}

TEST_F(GameRules, ElephantInTheBushes)
{
    std::vector<Move> moves{
        {.Does = Listen("LP_MOM_4")},
        // The bushes are not the elephant.
        {.Does = TapNothing(), .Unheard = "RightAction"},
        {.Does = Idle(12.5f), .Hears = "LP_MOM_4", .Sees = {Plays("Dad", "Idle_Nose")}, .Finger = false},
        {.Does = Idle(6), .Sees = {FingerOn("FindTheElephant/Point")}, .Finger = true},
        // When the finger has gone, ten wrong taps bring it back.
        {.Does = Idle(3), .Finger = false},
    };
    for (const Move& move : Repeated(9, {.Does = TapNothing(), .Unheard = "RightAction", .Finger = false}))
        moves.push_back(move);
    moves.push_back({.Does = TapNothing(), .Finger = true});
    moves.push_back({.Does = Tap("Dad"), .Ends = true, .Hears = "RightAction", .Sees = {HeardPraise()}});
    Play({"Elephant", "t3_c10_a1_p3_Elephant_intro_1", "FindTheElephant", 1}, moves);
}

TEST_F(GameRules, ElephantWatersTheFlowerNamed)
{
    constexpr float watering = 9;
    std::vector<Move> moves{
        {.Does = Listen("LP_MOM_15")},
        // Another flower shakes its head and stays dry.
        {.Does = Tap("Blue"), .Unheard = "RightAction", .Sees = {Plays("Red", "Idle"), HeardTryAgain()}},
        // The head that hangs beside its stem answers as the stem does.
        {.Does = TapHead("Red"),
         .Hears = "RightAction",
         .Sees = {HeardPraise(), Plays("Red", "Idle_Good")},
         .Seconds = watering},
        {.Does = Listen("LP_MOM_16")},
        {.Does = Idle(7.5f), .Hears = "LP_MOM_16", .Finger = false},
        {.Does = Idle(9), .Sees = {FingerOn("Yellow")}, .Finger = true},
        // The trunk's shower is heard, and is over once the elephant is back.
        {.Does = Tap("Yellow"), .Hears = "WATER", .Sees = {Plays("Yellow", "Idle_Good")}, .Seconds = watering},
        {.Does = Listen("LP_MOM_17"), .Silenced = "WATER"},
        // The fourth wrong tap of the game says the task again.
        {.Does = TapNothing(), .Unheard = "LP_MOM_17", .Seconds = 5},
        {.Does = TapNothing(), .Unheard = "LP_MOM_17", .Seconds = 5},
        {.Does = TapNothing(), .Hears = "LP_MOM_17", .Seconds = 5},
    };
    // A wrong tap answers with a try-again, however many come: the flower's line comes back with the hints alone.
    for (const Move& move : Repeated(4, {.Does = TapNothing(), .Unheard = "LP_MOM_17", .Seconds = 5}))
        moves.push_back(move);
    // The wrong taps count over the whole game: the fifteenth brings the finger, on the flower named.
    for (const Move& move : Repeated(6, {.Does = TapNothing(), .Finger = false, .Seconds = 0.5f}))
        moves.push_back(move);
    moves.push_back({.Does = TapNothing(), .Sees = {FingerOn("Blue")}, .Finger = true, .Seconds = 1});
    moves.insert(
        moves.end(),
        {
            {.Does = Tap("Blue"), .Hears = "RightAction", .Seconds = watering},
            {.Does = Listen("LP_MOM_18")},
            {.Does = Tap("Pink"), .Hears = "RightAction", .Sees = {Plays("Blue", "Idle_Good")}, .Seconds = watering},
            {.Does = Listen("LP_MOM_19")},
            {.Does = Tap("White"), .Ends = true, .Hears = "RightAction", .Sees = {Plays("White", "Idle_Good")}},
        });
    Play({"Elephant", "t3_c10_a1_p4_Elephant_flowers", "Flowers", 2}, moves);
}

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

templates::PuzzlePiece* PieceOf(GameRules& rules, size_t index)
{
    return rules.NodeOf("Pieces")->Attached<templates::ProceduralPuzzleGenerator>()->UsedPieces.at(index);
}

void CarryTo(GameRules& rules, size_t piece, Vec2 to)
{
    const Vec2 from = PieceOf(rules, piece)->GetNode()->Position();
    rules.Hands().Drag(playtest::Eyes::ToScreen(from), playtest::Eyes::ToScreen(to), 0.8f, 0.2f);
    rules.Hands().WaitFrames(2);
}

/// Carries a piece to its place.
Gesture Carry(size_t piece)
{
    return Do(fmt::format("carry piece {} to its place", piece),
              [piece](GameRules& rules) { CarryTo(rules, piece, PieceOf(rules, piece)->TargetPosition); });
}

/// Carries a piece to the grass below the picture.
Gesture CarryAway(size_t piece)
{
    return Do(fmt::format("carry piece {} below the picture", piece), [piece](GameRules& rules) {
        CarryTo(rules, piece, Vec2(rules.NodeOf("Picture")->Position()) - Vec2(0, 3.6f));
    });
}

Sight Installed(size_t piece, bool installed = true)
{
    return Holds(fmt::format("piece {} {}in its place", piece, installed ? "" : "not "),
                 [=](GameRules& rules) { return PieceOf(rules, piece)->IsPieceInstalled() == installed; });
}

TEST_F(GameRules, ElephantFamilyPicture)
{
    std::vector<Move> moves{
        {.Does = Listen("LP_MOM_31"), .Hears = "LP_MOM_29"},
        {.Does = Idle(15), .Hears = "LP_MOM_31", .Rungs = {IdleRung(5), IdleRung(9), IdleRung(14), IdleRung(15)}},
        {.Does = CarryAway(0), .Unheard = "RightAction", .Sees = {Installed(0, false)}},
        {.Does = WrongTaps(5), .Hears = "WrongAction", .Rungs = {WrongRung(5)}, .TriedAgain = true},
        {.Does = WrongTaps(2), .Hears = "LP_MOM_31", .Rungs = {WrongRung(7)}, .TriedAgain = true},
        {.Does = WrongTaps(2), .Hears = "WrongAction", .Rungs = {WrongRung(9)}},
    };
    for (size_t piece = 0; piece < 5; ++piece)
        moves.push_back({.Does = Carry(piece), .Hears = "RightAction", .Sees = {Installed(piece)}});
    moves.push_back({.Does = Carry(5), .Ends = true, .Hears = "RightAction", .Sees = {HeardPraise()}, .Praised = true});
    Play({.Scene = "Elephant",
          .Checkpoint = "gameplay_pazzle_element",
          .Node = "Puzzle",
          .Seconds = 1,
          .CompletedAs = "t3_c10_a1_Elephant_played",
          .AnyRow = "PlayerTap"},
         moves);
}

} // namespace elephant_rules_test
