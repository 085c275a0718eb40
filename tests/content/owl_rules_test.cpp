#include "content/game_rules.h"
#include "engine/collision/collision.h"

#include <fmt/ranges.h>

namespace owl_rules_test {

using namespace tests;
using namespace engine;

/// Whether that animal has come out from behind its stump.
bool IsOut(GameRules& rules, const std::string& animal)
{
    const Node* node = rules.NodeOf(animal);
    return node->IsActive() && node->Position().y > rules.NodeOf("Out1")->Position().y - 0.05f;
}

/// Waits until one of the animals is out, and taps it.
Gesture TapWhenOut(std::vector<std::string> animals)
{
    return Do(fmt::format("tap the {} when it peeps out", fmt::join(animals, " or the ")), [animals](GameRules& rules) {
        std::string out;
        rules.WaitUntil(
            [&] {
                for (const std::string& animal : animals) {
                    if (IsOut(rules, animal))
                        out = animal;
                }
                return !out.empty();
            },
            240);
        // A moment after it is up.
        rules.Wait(0.3f);
        if (!out.empty())
            rules.TapWorld(rules.AimAt(out));
    });
}

/// The finger's tip lies on the owl where it is seen, above the stump that it peeps out of, and a touch there catches
/// it.
Sight FingerOnTheOwl()
{
    return Holds("the finger's tip on the owl", [](GameRules& rules) {
        const Vec2 tip = rules.NodeOf("Frame/Finger")->Position();
        const bool isBehindStump =
            std::ranges::any_of(std::array{"Stumps/Stump1", "Stumps/Stump2", "Stumps/Stump3"},
                                [&](const char* stump) { return IsOnPicture(*rules.NodeOf(stump), tip); });
        const Node* owl = rules.NodeOf("Owl");
        return IsOnPicture(*owl, tip) && !isBehindStump && Collision::FirstAt2D(tip).GetNode() == owl;
    });
}

TEST_F(GameRules, OwlPeepsOut)
{
    Play({.Scene = "Owl", .Checkpoint = "t2_c7_a3_p2_Owl_catch", .Node = "Stumps", .Seconds = 3, .AnyRow = "PlayerTap"},
         {
             // The first owl waits until it is caught, and nothing else is judged meanwhile; a child who waits hears
             // the task again, round after round.
             {.Does = Idle(8),
              .Shows = "0/5",
              .Hears = "MOM_15",
              .Sees = {FingerOnTheOwl()},
              .Finger = "Owl",
              .Rungs = {IdleRung(5), IdleRung(7)}},
             {.Does = Idle(12), .Hears = "MOM_15", .Finger = "Owl", .Rungs = {IdleRung(9), IdleRung(12), IdleRung(7)}},
             {.Does = TapNothing(), .Shows = "0/5", .Unheard = "WrongAction"},
             {.Does = Tap("Owl"), .Shows = "1/5", .Hears = {"RightAction", "OWL_OWL_1"}, .Seconds = 4},
             // Waiting for the owl, the child hears the task again.
             {.Does = TapWhenOut({"Owl"}),
              .Shows = "2/5",
              .Hears = {"OWL_OWL_1", "RightAction", "MOM_15"},
              .Rungs = {IdleRung(5), IdleRung(7), IdleRung(9)},
              .Seconds = 4},
             // The squirrel and the hare are not owls.
             {.Does = TapWhenOut({"Squirrel", "Hare"}),
              .Shows = "2/5",
              .Hears = "MOM_15",
              .Unheard = "RightAction",
              .Rungs = {IdleRung(5), IdleRung(7), IdleRung(9), IdleRung(12)},
              .Seconds = 4},
             {.Does = TapNothing(), .Shows = "2/5", .TriedAgain = true},
             {.Does = TapWhenOut({"Owl"}),
              .Shows = "3/5",
              .Hears = {"MOM_15", "RightAction", "OWL_OWL_1"},
              .Rungs = {IdleRung(5), IdleRung(7), IdleRung(9), IdleRung(12)},
              .Seconds = 4},
             // A child who waits hears the task again 7 s after the tap, whoever peeps out meanwhile,
             {.Does = Idle(6.5f), .Hears = "MOM_15", .Finger = "Owl", .Rungs = {IdleRung(5), IdleRung(7), IdleRung(9)}},
             // and again while the child goes on waiting.
             {.Does = Idle(13), .Hears = "MOM_15", .Rungs = {IdleRung(5), IdleRung(7), IdleRung(9), IdleRung(12)}},
             {.Does = TapWhenOut({"Owl"}),
              .Shows = "4/5",
              .Hears = {"RightAction", "OWL_OWL_1"},
              .Rungs = {IdleRung(12)},
              .Seconds = 4},
             {.Does = Idle(25), .Hears = "MOM_15", .Rungs = {IdleRung(5), IdleRung(7), IdleRung(9), IdleRung(12)}},
             {.Does = WrongTaps(8), .Hears = "WrongAction", .Rungs = {WrongRung(8)}, .TriedAgain = true},
             {.Does = TapWhenOut({"Owl"}), .Ends = true, .Shows = "5/5", .Hears = {"OWL_OWL_1", "RightAction"}},
         });
}

/// The piece lies where the scene laid it out.
Sight WhereItLay(std::string piece, Vec2 laidAt)
{
    return Holds(piece + " where it lay", [=](GameRules& rules) {
        return glm::distance(Vec2(rules.NodeOf(piece)->LocalPosition()), laidAt) < 0.05f;
    });
}

TEST_F(GameRules, PictureOfTheOwls)
{
    Play(
        {.Scene = "Owl", .Checkpoint = "t2_c7_a3_p4_Owl_puzzle", .Node = "Puzzle", .Seconds = 2, .AnyRow = "PlayerTap"},
        {
            {.Does = Listen("MOM_21_2")},
            // Carried to the grass, a piece whose turn it is not goes back to where it was taken, and the others stay
            // where they lie, the one the child wants among them.
            {.Does =
                 PutPicture("Pieces/Moon", "on the grass below the frame",
                            [](GameRules& rules) { return Vec2(rules.NodeOf("Frame")->Position()) - Vec2(0, 4.3f); }),
             .Unheard = "RightAction",
             .Sees = {WhereItLay("Pieces/Moon", {-7.5f, -2.6f}), WhereItLay("Pieces/Eyes", {7.4f, 2.6f}),
                      WhereItLay("Pieces/Leaves", {7.3f, -0.1f})},
             .TriedAgain = true},
            // Carried over its own place, a piece goes in, whichever is asked for, and the task is asked again.
            {.Does = Drag("Pieces/Leaves", "Frame/Leaves"),
             .Hears = {"RightAction", "MOM_21_2"},
             .Sees = {At("Pieces/Leaves", "Frame/Leaves")},
             .Praised = true},
            {.Does = Listen("MOM_21_2")},
            // Tapped out of its turn, a piece does not go in.
            {.Does = Tap("Pieces/Moon"), .Sees = {NotAt("Pieces/Moon", "Frame/Moon")}, .TriedAgain = true},
            {.Does = Tap("Pieces/Eyes"),
             .Hears = {"RightAction", "MOM_21_3"},
             .Sees = {At("Pieces/Eyes", "Frame/Eyes")},
             .Praised = false},
            {.Does = Listen("MOM_21_3")},
            {.Does = Tap("Pieces/Moon"),
             .Hears = {"MOM_21_4", "RightAction"},
             .Sees = {At("Pieces/Moon", "Frame/Moon")},
             .Praised = true},
            {.Does = Listen("MOM_21_4")},
            {.Does = Tap("Pieces/Owlet"),
             .Hears = {"MOM_21_5", "RightAction"},
             .Sees = {At("Pieces/Owlet", "Frame/Owlet")},
             .Praised = false},
            {.Does = Listen("MOM_21_5")},
            {.Does = Tap("Pieces/Stars"),
             .Hears = {"MOM_21_6", "RightAction"},
             .Sees = {At("Pieces/Stars", "Frame/Stars")},
             .Praised = true},
            {.Does = Listen("MOM_21_6")},
            {.Does = Idle(15), .Hears = "MOM_21_6", .Rungs = {IdleRung(5), IdleRung(7), IdleRung(9)}},
            // The task comes in place of every third try-again.
            {.Does = WrongTaps(5), .Hears = "MOM_21_6", .Rungs = {WrongRung(5)}, .TriedAgain = true},
            {.Does = WrongTaps(3), .Hears = "WrongAction", .Rungs = {WrongRung(8)}, .TriedAgain = true},
            {.Does = Tap("Pieces/Feet"),
             .Ends = true,
             .Hears = "RightAction",
             .Sees = {At("Pieces/Feet", "Frame/Feet")}},
        });
}

TEST_F(GameRules, ConcertAtNight)
{
    Play({.Scene = "Owl",
          .Checkpoint = "gameplay_Owl_animalconcert",
          .Node = "Concert",
          .Seconds = 0.2f,
          .AnyRow = "PlayerTap"},
         {
             // A child who only waits is shown a singer at five seconds, and at ten the finger taps one, who sings;
             // the concert does not end before the child has played.
             {.Does = Idle(5.5f), .Finger = "Deer", .Rungs = {IdleRung(5)}},
             {.Does = Idle(40), .Hears = {"Deer_22", "OWL_OWL_22"}, .Rungs = {IdleRung(10)}},
             {.Does = Tap("Owl"), .Hears = "OWL_OWL_22"},
             // A singer takes no new tap until its song is over.
             {.Does = Tap("Owl"), .Unheard = "OWL_OWL_22"},
             {.Does = Tap("Frogs/Frog1"), .Hears = "OWL_FROG_22"},
             {.Does = Tap("Frogs/Frog2"), .Hears = "OWL_FROG_22"},
             {.Does = Tap("Frogs/Frog3"), .Hears = "OWL_FROG_22"},
             // With every voice singing, the deer moves without its song, and is free again after it.
             {.Does = Tap("Deer"), .Unheard = "Deer_22", .Seconds = 3},
             {.Does = Tap("Deer"), .Hears = "Deer_22"},
             // Taps on nothing are quiet; the fifth shows a singer.
             {.Does = WrongTaps(5), .Finger = "Frogs/Frog2", .Rungs = {WrongRung(5)}},
             {.Does = Idle(8), .Finger = "Frogs/Frog2", .Rungs = {IdleRung(5)}},
             // The concert lasts its time, and then it is over.
             {.Does = Idle(20), .Hears = "OWL_FROG_22", .Rungs = {IdleRung(10)}},
             {.Does = Idle(12), .Ends = true, .Hears = {"EndAnimalPart", "RightAction2", "star"}},
         });
}

} // namespace owl_rules_test
