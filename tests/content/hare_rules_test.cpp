#include "content/game_rules.h"
#include "engine/skeleton/skeleton_renderer.h"

#include <fmt/ranges.h>

namespace hare_rules_test {

using namespace tests;
using namespace engine;
namespace Eyes = playtest::Eyes;

SkeletonRenderer* HareOf(GameRules& rules)
{
    return rules.NodeOf("Hare")->Attached<SkeletonRenderer>();
}

/// The hare stands near this point of the world.
Sight HareAt(Vec2 point, float within = 1)
{
    return Holds(fmt::format("the hare near ({}, {})", point.x, point.y), [=](GameRules& rules) {
        return glm::distance(Vec2(rules.NodeOf("Hare")->Position()), point) < within;
    });
}

Sight HarePlays(std::vector<std::string> animations)
{
    return Holds(fmt::format("the hare playing {}", fmt::join(animations, " or ")), [=](GameRules& rules) {
        return std::ranges::count(animations, HareOf(rules)->CurrentAnimation()) > 0;
    });
}

/// Holds a finger on the hare, a little ahead of it on its way, for so long or until the game ends.
Gesture LeadTheHare(float seconds)
{
    return Do(fmt::format("lead the hare for {} s", seconds), [=](GameRules& rules) {
        const Node* hare = rules.NodeOf("Hare");
        playtest::Hands& finger = rules.Hands();
        const Vec2 grip{0, 1};
        finger.Press(Eyes::ToScreen(Vec2(hare->Position()) + grip));
        finger.WaitFrames(1);
        for (int frames = playtest::Hands::FramesIn(seconds); frames > 0 && rules.IsRunning(); --frames) {
            finger.MoveTo(Eyes::ToScreen(Vec2(hare->Position()) + grip + Vec2(0.5f, -0.2f)));
            finger.WaitFrames(1);
        }
        finger.Lift();
        finger.WaitFrames(2);
    });
}

/// The dots of a line, from its start. The line's own dot is its last, and the copies laid before it follow it.
std::vector<Vec2> DotsOf(GameRules& rules, std::string_view line)
{
    std::vector<Vec2> dots;
    for (const Node* dot : rules.NodeOf(line)->Children())
        dots.push_back(dot->Position());
    std::ranges::rotate(dots, dots.begin() + 1);
    return dots;
}

/// Draws along a line's dots, to its end or only a share of the way, and lets go.
Gesture Trace(std::string line, float share = 1)
{
    return Do(fmt::format("trace {} of {}", share, line), [=](GameRules& rules) {
        const std::vector<Vec2> dots = DotsOf(rules, line);
        playtest::Hands& finger = rules.Hands();
        finger.Press(Eyes::ToScreen(dots.front()));
        finger.WaitFrames(2);
        const auto last = static_cast<size_t>(share * static_cast<float>(dots.size() - 1));
        for (size_t dot = 1; dot <= last; ++dot) {
            for (int step = 1; step <= 4; ++step) {
                finger.MoveTo(Eyes::ToScreen(glm::mix(dots[dot - 1], dots[dot], static_cast<float>(step) / 4)));
                finger.WaitFrames(1);
            }
        }
        finger.Lift();
        finger.WaitFrames(2);
    });
}

TEST_F(GameRules, LeadTheHare)
{
    const Vec2 start{31, 1.13f};
    Play({.Scene = "Hare", .Checkpoint = "t2_c6_a1_p2_Hare_run", .Node = "Run", .Seconds = 1, .AnyRow = "PlayerTap"},
         {
             // The ground is no way to lead it, and a touch that does not move it on leaves it sitting.
             {.Does = TapNothing(), .Unheard = "MOM_10", .Sees = {HareAt(start, 0.2f)}},
             {.Does = Tap("Hare"), .Hears = "LineDraw", .Sees = {HareAt(start, 0.2f)}, .TriedAgain = true},
             {.Does = LeadTheHare(2),
              .Hears = {"LineDraw", "WrongAction"},
              .Sees = {Holds("the hare further on and facing its way",
                             [&](GameRules& rules) {
                                 return rules.NodeOf("Hare")->Position().x > start.x + 1 &&
                                        HareOf(rules)->SkeletonScale().x < 0;
                             })}},
             // Left alone, the hare shuts its eyes, and then the way is shown.
             {.Does = Idle(5.5f), .Sees = {HarePlays({"Close_Eyes", "Sit_Close_Eyes"})}, .Rungs = {IdleRung(5)}},
             {.Does = Idle(4), .Hears = "MOM_10", .Finger = "Hare", .Rungs = {IdleRung(7), IdleRung(9)}},
             {.Does = Idle(4.5f), .Rungs = {IdleRung(13)}}, // a child who waits on: the hints begin again
             {.Does = WrongTaps(2), .Rungs = {WrongRung(2)}, .TriedAgain = true},
             {.Does = WrongTaps(2), .Hears = "WrongAction", .Rungs = {WrongRung(4)}},
             {.Does = WrongTaps(1), .Rungs = {WrongRung(5)}},
             {.Does = WrongTaps(2), .Rungs = {WrongRung(7)}},
             {.Does = WrongTaps(1), .Rungs = {WrongRung(8)}},
             {.Does = LeadTheHare(60), .Ends = true, .Hears = "LineDraw", .Praised = true},
         });
}

TEST_F(GameRules, TapTheHareToJump)
{
    const Sight eyesShut = HarePlays({"Close_Eyes", "Sit_Close_Eyes"});
    const Sight eyesOpen = HarePlays({"Open_Eyes", "Sit"});
    Play({.Scene = "Hare", .Checkpoint = "t2_c6_a1_p3_Hare_jump", .Node = "Stream", .AnyRow = "PlayerTap"},
         {
             {.Does = Listen("MOM_11")},
             // Left alone, the hare shuts its eyes, opens them, the jump is asked for again, and the finger shows it.
             {.Does = Idle(4.5f), .Sees = {eyesShut}, .Rungs = {IdleRung(4)}},
             {.Does = Idle(2), .Sees = {eyesOpen}, .Rungs = {IdleRung(6)}},
             {.Does = Idle(1), .Hears = "MOM_11", .Rungs = {IdleRung(7)}},
             {.Does = Idle(1.5f), .Finger = "Hare", .Rungs = {IdleRung(9)}},
             // Once the finger has gone, both ladders start again.
             {.Does = Idle(3), .Finger = false},
             // Only the hare answers: the grass and the water do not make it jump, and each counts as a wrong tap.
             {.Does = WrongTaps(3), .Sees = {HareAt({73.12f, -1.24f}, 0.2f), eyesShut}, .Rungs = {WrongRung(3)}},
             // The fourth brings the mother's try-again, or the wrong-action sound where she has just spoken.
             {.Does = WrongTaps(1), .Rungs = {WrongRung(4)}, .TriedAgain = true},
             {.Does = WrongTaps(1), .Sees = {eyesOpen}, .Rungs = {WrongRung(5)}},
             {.Does = WrongTaps(1), .Hears = "MOM_11", .Rungs = {WrongRung(6)}},
             // The ninth starts the ladder again, while the finger of the eighth still shows the hare.
             {.Does = WrongTaps(3), .Finger = "Hare", .Rungs = {WrongRung(8), WrongRung(9)}},
             {.Does = Idle(3), .Finger = false},
             {.Does = WrongTaps(3), .Sees = {eyesShut}, .Rungs = {WrongRung(3)}},
             {.Does = Tap("Hare"),
              .Hears = {"RightAction", "MOM_12"},
              .Sees = {HareAt({85.27f, -1.12f})},
              .Seconds = 8,
              .Praised = true},
             {.Does = TapNothing(), .Sees = {HareAt({85.27f, -1.12f}, 0.2f)}},
             // The story praises the jump back.
             {.Does = Tap("Hare"), .Ends = true, .Closing = {"MOTHER_CA_01"}, .Hears = "RightAction"},
         });
}

TEST_F(GameRules, DrawTheHaresJumps)
{
    const Vec2 ledge{111.83f, 0.49f};
    const Sight eyesShut = HarePlays({"Close_Eyes", "Sit_Close_Eyes"});
    const Sight eyesOpen = HarePlays({"Open_Eyes", "Sit"});
    Play({.Scene = "Hare",
          .Checkpoint = "t2_c6_a1_p4_Hare_stumb",
          .Node = "Rocks",
          .Task = "HARE_13",
          .AnyRow = "PlayerTap"},
         {
             // The finger draws the way first.
             {.Does = Listen("HARE_13"), .Finger = "First"},
             {.Does = Idle(4.5f), .Sees = {eyesShut}, .Rungs = {IdleRung(4)}},
             {.Does = Idle(2), .Sees = {eyesOpen}, .Rungs = {IdleRung(6)}},
             {.Does = Idle(1), .Rungs = {IdleRung(7)}, .TaskAgain = true},
             // The finger's way starts where the hare sits on the line's first dot.
             {.Does = Idle(2), .Finger = "Hare", .Rungs = {IdleRung(9)}},
             // Taps away from the line's start are wrong moves.
             {.Does = WrongTaps(3), .Sees = {eyesShut}, .Rungs = {WrongRung(3)}},
             // Wrong taps leave the idle clock running: 4 s after the finger the idle hints begin again, ...
             {.Does = WrongTaps(1), .Hears = "WrongAction", .Rungs = {IdleRung(13), WrongRung(4)}},
             {.Does = WrongTaps(2), .Sees = {eyesOpen}, .Rungs = {WrongRung(6)}, .Seconds = 1},
             // ... and the hare shuts its eyes again.
             {.Does = WrongTaps(2), .Sees = {eyesShut}, .Finger = "Hare", .Rungs = {IdleRung(4), WrongRung(8)}},
             // Half a line is no jump: it starts again from the hare.
             {.Does = Trace("First", 0.5f), .Hears = {"LineDraw", "WrongAction"}, .Sees = {HareAt(ledge, 0.2f)}},
             {.Does = Trace("First"),
              .Hears = "LineDraw",
              .Sees = {HareAt({122.5f, -0.1f}, 1.2f),
                       Holds("the hare turned about",
                             [](GameRules& rules) { return HareOf(rules)->SkeletonScale().x > 0; })},
              .Seconds = 3},
             {.Does = Trace("Second"), .Ends = true, .Hears = "LineDraw"},
         });
}

TEST_F(GameRules, FeedTheHare)
{
    const auto eaten = [](std::string thing, bool gone) {
        return Holds(fmt::format("{} {}", thing, gone ? "eaten" : "still there"),
                     [=](GameRules& rules) { return rules.NodeOf("Food/" + thing)->IsActive() != gone; });
    };
    const Sight eyesShut = HarePlays({"Close_Eyes", "Sit_Close_Eyes"});
    const Sight eyesOpen = HarePlays({"Open_Eyes", "Sit"});
    Play({.Scene = "Hare",
          .Checkpoint = "gameplay_Hare_eat",
          .Node = "Meal",
          .Seconds = 3,
          .Task = "MOM_15",
          .AnyRow = "PlayerTap"},
         {
             {.Does = Listen("MOM_15")},
             // Left alone, the hare shuts its eyes, the food shines, the task is said again and the finger shows
             // one of the things that the hare eats.
             {.Does = Idle(4.5f), .Sees = {eyesShut}, .Rungs = {IdleRung(4)}},
             {.Does = Idle(1), .Rungs = {IdleRung(5)}},
             {.Does = Idle(1), .Sees = {eyesOpen}, .Rungs = {IdleRung(6)}},
             {.Does = Idle(1), .Rungs = {IdleRung(7)}, .TaskAgain = true},
             {.Does = Idle(2.1f), .Finger = "Food/Cabbage", .Rungs = {IdleRung(9)}},
             {.Does = Idle(4.5f), .Rungs = {IdleRung(13)}}, // a child who waits on: the hints begin again
             // Taps on the ground are wrong moves.
             {.Does = WrongTaps(3), .Sees = {eyesShut}, .Rungs = {WrongRung(3)}},
             {.Does = WrongTaps(2), .Hears = "MOM_15", .Rungs = {WrongRung(5)}}, // the idle hints go on meanwhile
             {.Does = WrongTaps(1), .Sees = {eyesOpen}, .Rungs = {WrongRung(6)}},
             {.Does = WrongTaps(1), .Rungs = {WrongRung(7)}, .TriedAgain = true},
             {.Does = WrongTaps(1), .Finger = "Food/Clover", .Rungs = {WrongRung(8)}, .Seconds = 1},
             // The hare does not eat stones or nuts, and a tap on the hare itself feeds it nothing.
             {.Does = Tap("Food/Stone"),
              .Hears = "WrongAction",
              .Sees = {eaten("Stone", false), HarePlays({"No", "Sit"})}},
             {.Does = Tap("Hare"), .Unheard = "HARE_16"},
             {.Does = Tap("Food/Carrot"),
              .Hears = {"RightAction", "HARE_16"},
              .Sees = {eaten("Carrot", true)},
              .Seconds = 8},
             {.Does = Tap("Food/Nut"), .Hears = "WrongAction", .Sees = {eaten("Nut", false)}},
             {.Does = Tap("Food/Clover"),
              .Hears = {"RightAction", "HARE_16"},
              .Sees = {eaten("Clover", true)},
              .Seconds = 8},
             {.Does = Tap("Food/Cabbage"), .Ends = true, .Closing = {"HARE_17"}, .Hears = "RightAction"},
         });
}

} // namespace hare_rules_test
