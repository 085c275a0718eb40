#include "content/game_rules.h"

#include "content/weather/star/star_fall.h"
#include "engine/scene/scene.h"
#include "playtest/player/eyes.h"

namespace star_rules_test {

using namespace tests;
using namespace engine;
namespace Eyes = playtest::Eyes;

/// Where the last star was caught.
Vec2 Caught{0};

/// Taps a falling star as soon as one is well in view.
Gesture TapAFallingStar()
{
    return Do("tap a falling star", [](GameRules& rules) {
        const auto inView = []() -> const Node* {
            const Rect view = Eyes::View();
            for (const auto* star : FindComponents<content::star::FallingStar>()) {
                const Node* node = star->GetNode();
                const Vec2 at = node->Position();
                if (star->Attached<Collider2D>()->IsEnabled() && at.x > view.Min.x + 1 && at.x < view.Max.x - 1 &&
                    at.y > view.Min.y + 3 && at.y < view.Max.y - 1)
                    return node;
            }
            return nullptr;
        };
        ASSERT_TRUE(rules.WaitUntil([&] { return inView() != nullptr; }, 20)) << "no star came";
        Caught = inView()->Position();
        rules.Hands().Tap(Eyes::ToScreen(Caught));
    });
}

/// The star caught last.
const Node* CaughtStar = nullptr;

/// Taps a star that is coming into the sky, still partly above it, on its part that is in.
Gesture TapAStarComingIn()
{
    return Do("tap a star coming into the sky", [](GameRules& rules) {
        const Rect sky = Camera::Main()->ViewBounds();
        const auto comingIn = [&]() -> const Node* {
            for (const auto* star : FindComponents<content::star::FallingStar>()) {
                const auto* collider = star->Attached<Collider2D>();
                const Rect bounds = collider->WorldShape().Bounds();
                if (collider->IsEnabled() && bounds.Max.y > sky.Max.y + 0.2f && bounds.Min.y < sky.Max.y - 0.4f &&
                    bounds.Min.x > sky.Min.x && bounds.Max.x < sky.Max.x)
                    return star->GetNode();
            }
            return nullptr;
        };
        ASSERT_TRUE(rules.WaitUntil([&] { return comingIn() != nullptr; }, 20)) << "no star came in";
        CaughtStar = comingIn();
        const Rect bounds = CaughtStar->Attached<Collider2D>()->WorldShape().Bounds();
        rules.Hands().Tap(Eyes::ToScreen({bounds.Center().x, sky.Max.y - 0.2f}));
    });
}

/// The star caught last lies wholly in the sky of the fixed screen, where every window shows it.
Sight CaughtStarInTheSky()
{
    return Holds("the star caught wholly in the sky", [](GameRules&) {
        const Rect sky = Camera::Main()->ViewBounds();
        const Rect bounds = CaughtStar->Attached<Collider2D>()->WorldShape().Bounds();
        return sky.Contains(bounds.Min) && sky.Contains(bounds.Max);
    });
}

TEST_F(GameRules, CatchTheFallingStars)
{
    // The stars fall by themselves, each with its sound, whatever the child does.
    Play({.Scene = "Star",
          .Checkpoint = "t5_c18_a3_p2_Star_fall",
          .Node = "Falling",
          .Seconds = 1.5f,
          .AnyRow = {"PlayerTap", "STAR_FALL"}},
         {
             {.Does = Listen("STAR_MOM_12"), .Shows = "0/5", .Hears = "STAR_MOM_11"},
             {.Does = TapNothing(), .Shows = "0/5", .TriedAgain = true},
             {.Does = TapAFallingStar(), .Shows = "1/5", .Hears = {"RightAction", "ONE"}},
             // A star caught stays on the sky, and is caught once.
             {.Does = Do("tap the star caught", [](GameRules& rules) { rules.TapWorld(Caught); }),
              .Shows = "1/5",
              .Hears = "WrongAction",
              .Unheard = "RightAction"},
             // One caught as it comes in glides down into the sky, to stay in sight.
             {.Does = TapAStarComingIn(),
              .Shows = "2/5",
              .Hears = {"RightAction", "TWO"},
              .Sees = {CaughtStarInTheSky()}},
             {.Does = TapAFallingStar(), .Shows = "3/5", .Hears = {"RightAction", "THREE"}, .Praised = false},
             {.Does = TapAFallingStar(), .Shows = "4/5", .Hears = {"RightAction", "FOUR"}, .Praised = false},
             // Counted from the two wrong taps before: a try-again and the wrong sound, then the task.
             {.Does = WrongTaps(3), .Hears = "WrongAction", .Rungs = {WrongRung(5)}, .TriedAgain = true},
             {.Does = WrongTaps(2), .Hears = "STAR_MOM_12", .Rungs = {WrongRung(7)}},
             {.Does = Idle(15), .Hears = "STAR_MOM_12", .Rungs = {IdleRung(5), IdleRung(12)}},
             {.Does = TapAFallingStar(), .Ends = true, .Closing = {"FIVE"}, .Hears = "RightAction", .Praised = true},
         });
}

/// Draws from star to star of the fish, in that order, and lifts.
Gesture TraceStars(std::vector<std::string> stars)
{
    std::string name = "trace the stars";
    for (const std::string& star : stars)
        name += " " + star;
    return Do(name, [stars](GameRules& rules) {
        std::vector<Vec2> points;
        for (const std::string& star : stars)
            points.emplace_back(rules.NodeOf("Fish/Stars/" + star)->Position());
        playtest::Hands& finger = rules.Hands();
        finger.Press(Eyes::ToScreen(points.front()));
        finger.WaitFrames(2);
        for (size_t star = 1; star < points.size(); ++star) {
            for (int step = 1; step <= 4; ++step) {
                finger.MoveTo(Eyes::ToScreen(points[star - 1] +
                                             (points[star] - points[star - 1]) * (static_cast<float>(step) / 4)));
                finger.WaitFrames();
            }
        }
        finger.Lift();
        finger.WaitFrames(2);
    });
}

/// The hint finger is shown within reach of that star.
Sight FingerAt(std::string star)
{
    return Holds("the finger at " + star, [star](GameRules& rules) {
        return glm::distance(Vec2(rules.NodeOf("Frame/Finger")->Position()),
                             Vec2(rules.NodeOf("Fish/Stars/" + star)->Position())) < 1;
    });
}

TEST_F(GameRules, JoinTheStarsOfTheFish)
{
    Play({.Scene = "Star",
          .Checkpoint = "t5_c18_a3_p3_Star_picture",
          .Node = "Picture",
          .Seconds = 1.5f,
          .AnyRow = "PlayerTap"},
         {
             // The stars take touches once the picture is introduced; until the task is said, a wrong one is silent.
             {.Does = Idle(5.5f), .Hears = {"STAR_MOM_13", "STAR_MOM_14"}},
             // Only the big star at the nose begins the line.
             {.Does = Tap("Fish/Stars/C"), .Hears = "STAR_MOM_15", .Unheard = "LineDraw", .TriedAgain = false},
             {.Does = Listen("STAR_MOM_15")},
             {.Does = TraceStars({"B", "C"}), .Unheard = "LineDraw", .TriedAgain = true},
             {.Does = TraceStars({"A", "B", "C"}),
              .Hears = "LineDraw",
              .Unheard = "RightAction",
              .Silenced = "LineDraw"},
             // The line goes on only from where it ends.
             {.Does = TraceStars({"A", "H"}), .Hears = "WrongAction", .Unheard = "LineDraw"},
             // The finger shows the way on from the end of the line.
             {.Does = Idle(5), .Finger = false, .Rungs = {IdleRung(3)}},
             {.Does = Idle(1.7f), .Sees = {FingerAt("C")}, .Finger = "Fish/Stars/C", .Rungs = {IdleRung(8)}},
             // Then the task again; wrong taps bring try-agains, the task and the finger on their ladder.
             {.Does = Idle(3.5f), .Hears = "STAR_MOM_14", .Rungs = {IdleRung(10), IdleRung(11)}},
             {.Does = WrongTaps(5), .Hears = "WrongAction", .Rungs = {WrongRung(5)}, .TriedAgain = true},
             {.Does = WrongTaps(2), .Hears = "STAR_MOM_14", .Rungs = {WrongRung(7)}, .TriedAgain = true},
             {.Does = WrongTaps(2), .Hears = "STAR_MOM_14", .Rungs = {WrongRung(9)}, .TriedAgain = true},
             {.Does = TraceStars({"C", "D", "E", "F", "G", "H", "A"}),
              .Ends = true,
              .Hears = {"LineDraw", "RightAction", "STAR_MOM_18"},
              .Praised = true},
         });
}

TEST_F(GameRules, FindTheBigStarsAndThenTheSmallOnes)
{
    Play({.Scene = "Star",
          .Checkpoint = "t5_c18_a3_p4_Star_guess",
          .Node = "Sizes",
          .Seconds = 1.5f,
          .AnyRow = "PlayerTap"},
         {
             {.Does = Listen("STAR_MOM_22"), .Hears = {"STAR_MOM_19", "STAR_KID_20", "STAR_MOM_21"}},
             // A small star is not a big one.
             {.Does = Tap("Sky/B"), .Unheard = "RightAction", .TriedAgain = true},
             {.Does = Tap("Sky/A"), .Hears = "RightAction"},
             {.Does = Idle(7), .Finger = false, .Rungs = {IdleRung(5)}},
             {.Does = Idle(2.5f), .Finger = "Sky/C", .Rungs = {IdleRung(9)}},
             // A star already chosen is chosen once: the tap is a wrong one.
             {.Does = Tap("Sky/A"), .Unheard = "RightAction", .TriedAgain = true},
             {.Does = Tap("Sky/C"), .Hears = "RightAction"},
             {.Does = Tap("Sky/E"), .Hears = {"RightAction", "STAR_MOM_23"}, .Praised = false},
             {.Does = Listen("STAR_MOM_24")},
             {.Does = Tap("Sky/A"), .Unheard = "RightAction", .TriedAgain = true},
             {.Does = Tap("Sky/B"), .Hears = "RightAction"},
             {.Does = Tap("Sky/D"), .Hears = "RightAction"},
             // Wrong taps, counted from the star chosen twice: the task, a try-again, and the finger.
             {.Does = WrongTaps(4), .Hears = "STAR_MOM_24", .Rungs = {WrongRung(5), WrongRung(7)}, .TriedAgain = true},
             {.Does = WrongTaps(2), .Hears = "WrongAction", .Finger = "Sky/F", .Rungs = {WrongRung(9)}},
             {.Does = Idle(15), .Hears = "STAR_MOM_24", .Rungs = {IdleRung(5), IdleRung(9), IdleRung(12)}},
             {.Does = Tap("Sky/F"), .Ends = true, .Closing = {"STAR_MOM_25"}, .Hears = "RightAction", .Praised = true},
         });
}

} // namespace star_rules_test
