#include "content/game_rules.h"

#include "engine/scene/scene.h"
#include "minigame/finger.h"
#include "playtest/player/eyes.h"
#include "templates/avoid_obstacles/obstacle.h"

namespace cloud_rules_test {

using namespace tests;
using namespace engine;
namespace Eyes = playtest::Eyes;

/// Waits for the hint finger's stroke, watches it to its end, and makes it as shown: presses where the finger began,
/// goes where it went, and lets go there.
Gesture CopyTheFinger()
{
    return Do("copy the finger's stroke", [](GameRules& rules) {
        const auto* finger = FindComponents<minigame::Finger>().front();
        const auto isShown = [finger] { return finger->SkeletonComponent()->Alpha() > 0.5f; };
        ASSERT_TRUE(rules.WaitUntil(isShown, 15)) << "no finger came";
        const Vec2 from = finger->GetNode()->Position();
        Vec2 to = from;
        rules.WaitUntil(
            [&] {
                to = finger->GetNode()->Position();
                return !isShown();
            },
            5);
        playtest::Hands& hands = rules.Hands();
        hands.Press(Eyes::ToScreen(from));
        hands.WaitFrames(2);
        for (int frame = 1, frames = playtest::Hands::FramesIn(1); frame <= frames; ++frame) {
            hands.MoveTo(Eyes::ToScreen(glm::mix(from, to, static_cast<float>(frame) / static_cast<float>(frames))));
            hands.WaitFrames(1);
        }
        hands.Lift();
    });
}

TEST_F(GameRules, SortTheAnimalsByTheirClouds)
{
    // A matched cloud sways where its animal went in, and does not wander off across the sky.
    Vec2 matchedAt;
    const auto staysAtItsPlace = Holds("the bunny cloud where its hare went in", [&](GameRules& rules) {
        return glm::distance(Vec2(rules.NodeOf("Shapes/Clouds/Bunny/Puff")->Position()), matchedAt) < 0.4f;
    });
    Play({.Scene = "Cloud",
          .Checkpoint = "t2_c18_a2_p2_Cloud_similar",
          .Node = "Shapes",
          .Seconds = 1.5f,
          .Task = "CLOUD_MOM_8",
          .AnyRow = "PlayerTap"},
         {
             {.Does = Listen("CLOUD_MOM_8"), .Hears = "CLOUD_MOM_7", .Rungs = {IdleRung(5)}},
             // The hare is no duck: it goes back, and the clouds change places.
             {.Does = Drag("Shapes/Hare", "Shapes/Clouds/Duck"),
              .Unheard = "RightAction",
              .Sees = {HeardTryAgain()},
              .TriedAgain = true},
             {.Does = Drag("Shapes/Hare", "Shapes/Clouds/Bunny"), .Hears = "RightAction"},
             {.Does = Do("note where the bunny cloud is",
                         [&](GameRules& rules) { matchedAt = rules.NodeOf("Shapes/Clouds/Bunny/Puff")->Position(); })},
             {.Does = Idle(7), .Sees = {staysAtItsPlace}, .Finger = "Duck", .Rungs = {IdleRung(9)}, .TaskAgain = false},
             {.Does = Idle(4.5f), .Sees = {staysAtItsPlace}, .Rungs = {IdleRung(14)}, .TaskAgain = true},
             {.Does = Drag("Shapes/Duck", "Shapes/Clouds/Duck"), .Hears = "RightAction"},
             {.Does = Idle(1)},
             // Put down with its body over its cloud, wherever its feet are.
             {.Does = PutPicture("Shapes/Elephant", "over its cloud",
                                 [](GameRules& rules) { return rules.MiddleOfPicture("Shapes/Clouds/Elephant/Puff"); }),
              .Hears = "RightAction"},
             // The seventh wrong tap in a row gives the task, when no answer to it has the floor.
             {.Does = WrongTaps(6),
              .Hears = "WrongAction",
              .Rungs = {WrongRung(5)},
              .TriedAgain = true,
              .TaskAgain = false},
             {.Does = WhenQuiet(TapNothing()), .Rungs = {WrongRung(7)}, .TaskAgain = true},
             {.Does = WrongTaps(9), .Rungs = {WrongRung(9)}, .TriedAgain = true, .TaskAgain = true},
             // The finger takes the sheep where it is drawn, not between its feet, and puts it on its cloud.
             {.Does = CopyTheFinger(),
              .Ends = true,
              .Closing = {"CLOUD_KID_9", "CLOUD_MOM_10"},
              .Hears = "RightAction",
              .Praised = true},
         });
}

/// Taps the cloud that the thing of that name hides behind.
Gesture TapCloudOf(std::string thing)
{
    return Do("tap the cloud of the " + thing, [thing](GameRules& rules) {
        const Node* hidden = FindNode(thing, Inactive::Include);
        ASSERT_NE(hidden, nullptr);
        rules.Hands().Tap(Eyes::ToScreen(hidden->Parent()->Position()));
    });
}

TEST_F(GameRules, FindWhatHidesBehindTheClouds)
{
    // The balloon that is found flies out to one side, and bobs there; it does not drift back across the sky.
    const auto balloon = [] { return FindNode("Balloon/Picture", Inactive::Include); };
    const auto flownOut = Holds("the balloon where it flew out to", [&](GameRules& rules) {
        const float x = balloon()->Position().x;
        return std::ranges::any_of(std::array{"Hiding/Away/Left", "Hiding/Away/Right"}, [&](const char* side) {
            return std::abs(rules.NodeOf(side)->Position().x - x) < 0.5f;
        });
    });
    Play({.Scene = "Cloud",
          .Checkpoint = "t2_c18_a2_p3_Cloud_hide",
          .Node = "Hiding",
          .Seconds = 2,
          .AnyRow = "PlayerTap"},
         {
             {.Does = Listen("CLOUD_MOM_12"), .Hears = "CLOUD_MOM_11"},
             // The balloon is not the plane: the clouds swell and the things change places.
             {.Does = TapCloudOf("Balloon"), .Unheard = "RightAction", .Sees = {HeardTryAgain()}, .TriedAgain = true},
             // The idle clock runs while the clouds are back to their size.
             {.Does = Idle(7), .Finger = "Clouds/A", .Rungs = {IdleRung(4), IdleRung(7)}},
             {.Does = Idle(8), .Hears = "CLOUD_MOM_12", .Rungs = {IdleRung(14), IdleRung(15)}},
             {.Does = TapCloudOf("Plane"), .Hears = "RightAction"},
             {.Does = Listen("CLOUD_MOM_13")},
             {.Does = TapCloudOf("Balloon"), .Hears = "RightAction"},
             {.Does = Listen("CLOUD_MOM_14")},
             {.Does = TapCloudOf("Rainbow"), .Hears = "RightAction"},
             {.Does = Listen("CLOUD_MOM_15")},
             {.Does = TapCloudOf("Kite"), .Hears = "RightAction"},
             {.Does = Listen("CLOUD_MOM_16"), .Sees = {flownOut}},
             {.Does = WrongTaps(5), .Hears = "WrongAction", .Rungs = {WrongRung(5)}, .TriedAgain = true},
             {.Does = WrongTaps(2), .Hears = "CLOUD_MOM_16", .Rungs = {WrongRung(7)}},
             {.Does = WrongTaps(2), .Hears = "CLOUD_MOM_16", .Rungs = {WrongRung(9)}, .TriedAgain = true},
             {.Does = TapCloudOf("Bird"), .Ends = true, .Closing = {"CLOUD_MOM_17"}, .Hears = "RightAction"},
         });
}

/// The kite's counter, as a number.
int Passed()
{
    const std::string counter = GameRules::CounterText();
    return counter.empty() ? 0 : std::stoi(counter.substr(0, counter.find('/')));
}

/// Taps something that comes at the kite through the sky, once it is well in view and clear of the kite, which a touch
/// would take.
Gesture TapAnObstacle()
{
    return Do("tap what comes", [](GameRules& rules) {
        const auto inView = [&rules]() -> const templates::Obstacle* {
            const Rect view = Eyes::View();
            const Vec2 kite(rules.NodeOf("FlyingKite")->Position());
            const float sky = rules.NodeOf("Wind/SkyLow")->Position().y;
            for (const auto* obstacle : FindComponents<templates::Obstacle>()) {
                const Vec2 at = obstacle->GetNode()->Position();
                if (obstacle->IsInteractive() && at.x < view.Max.x - 2 && at.x > view.Min.x + 8 && at.y > view.Min.y &&
                    at.y < view.Max.y && at.y > sky && glm::distance(at, kite) > 2.5f)
                    return obstacle;
            }
            return nullptr;
        };
        ASSERT_TRUE(rules.WaitUntil([&] { return inView() != nullptr; }, 15)) << "nothing came";
        const auto* obstacle = inView();
        // Where a touch takes it: a tree's trunk is low in its picture.
        const Vec2 middle = obstacle->GetNode()->Attached<engine::Collider>()->Bounds().Center();
        rules.Hands().Tap(Eyes::ToScreen(middle));
    });
}

TEST_F(GameRules, FlyTheKitePastWhatComes)
{
    Play({.Scene = "Cloud",
          .Checkpoint = "t2_c18_a2_p4_Cloud_lead",
          .Node = "Flying",
          .Seconds = 1,
          .Task = "CLOUD_MOM_18",
          .AnyRow = "PlayerTap"},
         {
             {.Does = Listen("CLOUD_MOM_20"), .Hears = {"CLOUD_MOM_18", "CLOUD_MOM_19"}},
             // What comes is no kite to steer: touching it is a wrong move. The task comes again at the seventh, and
             // at the ninth the finger taps beside the kite: below it here, on the grass, for there is no room above
             // it; a touch there sends the kite down, as low as it flies.
             {.Does = WrongTaps(7, TapAnObstacle()),
              .Hears = "WrongAction",
              .Rungs = {WrongRung(7)},
              .TriedAgain = true,
              .TaskAgain = true},
             {.Does = WrongTaps(2, TapAnObstacle()),
              .Hears = "WrongAction",
              .Finger = "Wind/Ground",
              .Rungs = {WrongRung(9)},
              .Seconds = 0.5f,
              .TriedAgain = true},
             // The sky goes by on its own, but nothing that passes counts before the child first steers the kite:
             // taps on what comes are no steer. Nor do they start the idle time again, so its task comes at 12 s.
             {.Does = Idle(20), .Shows = "0/6", .Rungs = {IdleRung(12)}, .TaskAgain = true},
             // From a touch on the kite on, something that flies by counts once it has passed the kite, whether it
             // bumped into it or not.
             {.Does = Tap("FlyingKite")},
             {.Does = Do("watch five go by",
                         [](GameRules& rules) {
                             EXPECT_TRUE(rules.WaitUntil([] { return Passed() >= 5; }, 60)) << "they did not pass";
                         }),
              .Shows = "5/6"},
             // The sixth wins, and the kite flies off.
             {.Does = Idle(0.1f), .Ends = true, .Closing = {"CLOUD_MOM_21"}, .Praised = true},
         });
}

} // namespace cloud_rules_test
