#include "content/game_rules.h"

#include "engine/collision/collider.h"
#include "engine/render/sprite_renderer.h"
#include "playtest/player/eyes.h"
#include "templates/avoid_obstacles/obstacle.h"

namespace jellyfish_rules_test {

using namespace tests;
using namespace engine;
namespace Eyes = playtest::Eyes;

#define ID(rest)                                                                                                       \
    "t4_\u0441"                                                                                                        \
    "14_a1_" rest

TEST_F(GameRules, FindThingsOnTheSeabed)
{
    Play({.Scene = "Jellyfish",
          .Checkpoint = ID("p2_jellyfish_surface"),
          .Node = "Seabed",
          .Seconds = 2.5f,
          .AnyRow = "PlayerTap"},
         {
             {.Does = Listen("SL_MOM_7"), .Hears = "SL_MOM_6"},
             // Open sand is wrong; so is a thing of another kind, and then everything on the seabed shakes.
             {.Does = TapNothing(), .Unheard = "RightAction", .TriedAgain = true},
             {.Does = Tap("Shells/A"), .Hears = "WrongAction", .Unheard = "RightAction"},
             // Any stone will do.
             {.Does = Tap("Stones/C"), .Hears = {"RightAction", "SL_MOM_8"}, .Praised = true},
             {.Does = Listen("SL_MOM_8"), .Hears = "SL_MOM_7"},
             {.Does = Listen("SL_MOM_7")},
             {.Does = Idle(9.5f), .Finger = "Shells/A", .Rungs = {IdleRung(5), IdleRung(9)}},
             {.Does = Tap("Shells/B"),
              .Hears = {"RightAction", "SL_MOM_9"},
              .Sees = {Plays("Shells/B", "Idle_Open")},
              .Praised = true},
             {.Does = Listen("SL_MOM_9"), .Hears = "SL_MOM_7"},
             {.Does = Listen("SL_MOM_7")},
             {.Does = Tap("Stones/A"), .Unheard = "RightAction", .TriedAgain = true},
             {.Does = Idle(15), .Hears = "SL_MOM_7", .Rungs = {IdleRung(14), IdleRung(15)}},
             {.Does = WrongTaps(5), .Hears = {"SL_MOM_7", "WrongAction"}, .Rungs = {WrongRung(5)}, .TriedAgain = true},
             {.Does = WrongTaps(2), .Hears = "WrongAction", .Rungs = {WrongRung(7)}, .TriedAgain = true},
             {.Does = WrongTaps(2), .Rungs = {WrongRung(9)}, .TriedAgain = true},
             {.Does = Tap("Weeds/B"), .Ends = true, .Hears = "RightAction", .Praised = true},
         });
}

/// Draws round the ring from its first dot, through every one in turn, and back to the first.
Gesture DrawRound(std::string ring)
{
    return Do("draw round " + ring, [ring](GameRules& rules) {
        std::vector<Vec2> dots;
        for (const SpriteRenderer* dot : rules.NodeOf(ring)->FindAllBelow<SpriteRenderer>())
            dots.emplace_back(dot->GetNode()->Position());
        dots.push_back(dots.front());
        rules.Hands().Press(Eyes::ToScreen(dots.front()));
        rules.Hands().WaitFrames(2);
        for (size_t i = 1; i < dots.size(); ++i) {
            rules.Hands().SlideTo(Eyes::ToScreen(dots[i]), 0.15f);
            rules.Hands().WaitFrames(2);
        }
        rules.Hands().Lift();
    });
}

TEST_F(GameRules, DrawRoundTheJellyfish)
{
    Play({.Scene = "Jellyfish",
          .Checkpoint = ID("p4_jellyfish_paint"),
          .Node = "Outline",
          .Seconds = 2,
          .Task = "MOM_8_1",
          .LevelGoesOn = true,
          .AnyRow = "PlayerTap"},
         {
             {.Does = Listen("MOM_8_1"), .Hears = "MOM_8"},
             {.Does = Idle(2)},
             {.Does = TapNothing(), .Unheard = "RightAction", .TriedAgain = true},
             {.Does = Idle(10), .Rungs = {IdleRung(8), IdleRung(10), IdleRung(11)}, .TaskAgain = true},
             {.Does = Idle(15), .Hears = "MOM_8_1"},
             {.Does = WrongTaps(7), .Hears = "WrongAction", .Rungs = {WrongRung(7)}, .TriedAgain = true},
             {.Does = WrongTaps(2), .Hears = "WrongAction", .Rungs = {WrongRung(9)}, .TriedAgain = true},
             {.Does = DrawRound("Outline/Ring"),
              .Ends = true,
              .Hears = {"RightAction", "LineDraw", "MOM_11"},
              .Silenced = "LineDraw",
              .Praised = false},
         });
}

TEST_F(GameRules, PaintTheJellyfish)
{
    Play({.Scene = "Jellyfish",
          .Checkpoint = ID("p4_jellyfish_paint"),
          .Node = "Paint",
          .Seconds = 2,
          // The pictures take colour once the task has been said, which follows the mother's word.
          .Before = {Listen("MOM_8_1"), DrawRound("Outline/Ring"), Listen("MOM_11"), Listen()},
          .Task = "MOM_9",
          .AnyRow = "PlayerTap"},
         {
             {.Does = TapNothing(), .Unheard = "RightAction", .TriedAgain = true},
             // Until the child first rubs a picture, a tap beside them is a wrong move.
             {.Does = WrongTaps(3), .Hears = "WrongAction", .Rungs = {WrongRung(4)}, .Seconds = 0.5f},
             {.Does = WrongTaps(3), .Rungs = {WrongRung(7)}, .TaskAgain = true},
             FingerAtTheNinthWrongTap("Paint/Bell", "WrongAction", 1),
             {.Does = Scrub("Paint/Bell"), .Unheard = "RightAction"},
             // Left alone, the arms still to paint swell, the finger rubs them, and the task is said again.
             {.Does = Idle(4.5f), .Rungs = {IdleRung(4)}},
             {.Does = Idle(5), .Finger = "Paint/Arms", .Rungs = {IdleRung(9)}},
             {.Does = Idle(5.2f), .Rungs = {IdleRung(13), IdleRung(14)}, .TaskAgain = true},
             {.Does = Scrub("Paint/Arms"),
              .Ends = true,
              .Closing = {"MOM_12"},
              .Hears = "RightAction",
              .Sees = {Plays("Pale", "Swim")}},
         });
}

/// Between two of a jellyfish's arms, low down, where neither is drawn: a finger there is on its arms all the same.
Gesture TapAmongTheArms(std::string colour)
{
    return Do("tap among the arms of " + colour, [colour](GameRules& rules) {
        const Node& holder = *rules.NodeOf(colour);
        const Rect drawn = rules.BoundsOfPicture(colour + "/" + colour + "Jellyfish");
        const float y = drawn.Min.y + drawn.Height() * 0.2f;
        std::optional<float> arm, gap;
        for (float x = drawn.Min.x; x < drawn.Max.x; x += 0.01f) {
            if (!IsOnPicture(holder, {x, y})) {
                gap = gap.value_or(x);
            } else if (arm && gap) {
                return rules.TapWorld({(*gap + x) / 2, y});
            } else {
                arm = x;
                gap.reset();
            }
        }
        FAIL() << "no water between the arms of " << colour;
    });
}

TEST_F(GameRules, FindEachColour)
{
    Play({.Scene = "Jellyfish",
          .Checkpoint = ID("p5_jellyfish_guessthecolor"),
          .Node = "Colours",
          .Seconds = 2.5f,
          .AnyRow = "PlayerTap"},
         {
             // Once, after the first question, the finger shows the jellyfish asked for.
             {.Does = Listen("MOM_17"), .Finger = "PinkJellyfish"},
             // Another colour is wrong, and that jellyfish shakes.
             {.Does = Tap("Blue"), .Unheard = "RightAction", .TriedAgain = true},
             // Its arms are as much of it as its bell, with the water between them.
             {.Does = TapAmongTheArms("Pink"), .Hears = {"RightAction", "MOM_18"}, .Praised = false},
             {.Does = Listen("MOM_18")},
             {.Does = Idle(9.5f), .Finger = "BlueJellyfish", .Rungs = {IdleRung(4), IdleRung(5), IdleRung(9)}},
             // Praise comes after every second one found.
             {.Does = Tap("Blue"), .Hears = {"RightAction", "MOM_19"}, .Finger = false, .Praised = true},
             {.Does = Listen("MOM_19")},
             // One found already is wrong now.
             {.Does = Tap("Pink"), .Unheard = "RightAction", .TriedAgain = true},
             {.Does = Idle(15), .Hears = "MOM_19", .Rungs = {IdleRung(13), IdleRung(14)}},
             {.Does = WrongTaps(3), .Hears = "MOM_19", .Rungs = {WrongRung(3)}, .TriedAgain = true},
             {.Does = WrongTaps(2), .Hears = "WrongAction", .Rungs = {WrongRung(5)}, .TriedAgain = true},
             {.Does = WrongTaps(2), .Hears = "MOM_19", .Rungs = {WrongRung(7)}, .TriedAgain = true},
             {.Does = WrongTaps(2), .Hears = "WrongAction", .Rungs = {WrongRung(9)}},
             {.Does = Tap("Purple"), .Ends = true, .Hears = "RightAction", .Praised = false},
         });
}

/// Taps that many of the floes and icebergs coming along, in view and clear of the jellyfish, a moment apart.
Gesture TapObstacles(int times)
{
    return Do(fmt::format("tap {} of what comes along", times), [times](GameRules& rules) {
        const Node* jellyfish = rules.NodeOf("Jellyfish");
        for (int tap = 0; tap < times; ++tap) {
            std::optional<Vec2> aim;
            ASSERT_TRUE(rules.WaitUntil(
                [&] {
                    for (const playtest::Thing& thing : Eyes::Touchables()) {
                        const Node* holder = thing.Holder();
                        if (holder && holder->FindAbove<templates::Obstacle>() &&
                            glm::distance(thing.Middle(), Vec2(jellyfish->Position())) > 3 &&
                            Eyes::View().Contains(thing.Middle())) {
                            aim = thing.Middle();
                            return true;
                        }
                    }
                    return false;
                },
                10))
                << "nothing comes along";
            rules.TapWorld(*aim);
            rules.Wait(0.3f);
        }
    });
}

TEST_F(GameRules, LeadTheJellyfishToWarmWater)
{
    Play({.Scene = "Jellyfish",
          .Checkpoint = ID("p6_jellyfish_warm_water"),
          .Node = "Drive",
          .Seconds = 2,
          .Task = "MOM_26",
          .AnyRow = {"PlayerTap", "menu"}},
         {
             {.Does = Listen("MOM_26"), .Hears = "MOM_25"},
             // The time runs only once the child may lead it; an idle child hears the task again. The first thing
             // that comes along meets the jellyfish, which complains of the cold.
             {.Does = Idle(12.5f),
              .Hears = "JELLYFISH_27",
              .Rungs = {IdleRung(12)},
              .Praised = false,
              .TaskAgain = true},
             {.Does = Listen()},
             // A tap on what comes along is a wrong move, met by the mother's try-again or the wrong-action sound as
             // the game spaces them; such taps leave the idle ladder running.
             {.Does = TapObstacles(6), .Hears = "WrongAction", .Seconds = 0.3f, .TriedAgain = true},
             {.Does = WhenQuiet(TapObstacles(1)), .Rungs = {WrongRung(7)}, .Praised = false, .TaskAgain = true},
             {.Does = TapObstacles(2), .Rungs = {WrongRung(9)}, .Praised = false},
             // The swim lasts its time from the child's first steer: no wait, no tap on what comes counts towards
             // it. Then the time is up with the praise and the fanfare under the stars.
             {.Does = Idle(20), .Hears = "MOM_26", .Praised = false},
             {.Does = Tap("Drive/Jellyfish")},
             {.Does = Idle(32),
              .Ends = true,
              .Hears = {"MOM_26", "EndAnimalPart", "RightAction2", "star"},
              .Praised = true},
         });
}

} // namespace jellyfish_rules_test
