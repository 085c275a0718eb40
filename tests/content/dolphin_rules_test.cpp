#include "content/game_rules.h"

namespace dolphin_rules_test {

using namespace tests;
using engine::Vec2;

TEST_F(GameRules, JumpWithTheDolphin)
{
    Play({.Scene = "Dolphin",
          .Checkpoint = "t4_c14_a2_p2_dolphin_jump",
          .Node = "Jump",
          .Seconds = 0.4f,
          .Task = "MOM_13",
          .AnyRow = {"PlayerTap", "LineDraw"}},
         {
             {.Does = Listen("MOM_12")},
             // The finger shows the line first; once it has, misses count from none.
             {.Does = Idle(2.5f), .Finger = false},
             // A touch away from the first dot is no leap, and brings no try-again either. Only a drawing finger
             // puts the idle hints back, so these come quickly.
             {.Does = TapNothing(), .Unheard = "RightAction", .TriedAgain = false},
             {.Does = TapNothing()},
             {.Does = TapNothing(), .Sees = {Plays("Dolphin", "Swim")}},
             {.Does = TapNothing()},
             {.Does = TapNothing()},
             {.Does = TapNothing(), .TaskAgain = false},
             // The seventh miss says the task again; the eighth shows the way.
             {.Does = TapNothing(), .TaskAgain = true},
             {.Does = TapNothing(), .Finger = "Arcs/Low"},
             // A line given up halfway starts again.
             {.Does = TraceDots("Arcs/Low", 0.5f), .Unheard = "RightAction", .TriedAgain = false},
             {.Does = TraceDots("Arcs/Low"),
              .Hears = {"RightAction", "whistle", "leap"},
              .Seconds = 9,
              .Praised = false},
             {.Does = Idle(10), .TaskAgain = true},
             {.Does = TraceDots("Arcs/High"),
              .Hears = {"RightAction", "whistle", "leap"},
              .Seconds = 9,
              .Praised = false},
             {.Does = TraceDots("Arcs/Long"),
              .Ends = true,
              .Hears = {"DOLPHIN_CRYA", "RightAction", "whistle", "leap"},
              .Praised = true},
         });
}

/// Water in view that lies in no group's place, wherever the groups have swum.
const Vec2 OpenWater{1.5f, -30.5f};

TEST_F(GameRules, CountTheFish)
{
    Play({.Scene = "Dolphin",
          .Checkpoint = "t4_c14_a2_p3_dolphin_quantity",
          .Node = "FishCount",
          .Seconds = 3,
          .Task = "MOM_16",
          .LevelGoesOn = true,
          .AnyRow = "PlayerTap"},
         {
             {.Does = Listen("MOM_15")},
             // Open water is wrong; so is the wrong group, and then all the groups swim to new places.
             {.Does = TapAt(OpenWater), .Unheard = "RightAction", .TriedAgain = true},
             {.Does = Tap("Three/B"), .Hears = "WrongAction", .Unheard = "RightAction", .Seconds = 6},
             {.Does = Tap("One"), .Hears = {"RightAction", "MOM_16"}, .Praised = false},
             {.Does = Listen("MOM_16")},
             // The group asked for waves at the third wrong tap, pulses at the fifth, the task comes at the seventh
             // and the finger at the ninth. Taps that come close together find the try-agains not yet due, so the
             // seventh is the ladder's own task.
             {.Does = WrongTaps(3, TapAt(OpenWater)),
              .Hears = "WrongAction",
              .Rungs = {WrongRung(3)},
              .Seconds = 0.1f,
              .TriedAgain = true},
             {.Does = WrongTaps(2, TapAt(OpenWater)), .Rungs = {WrongRung(5)}, .Seconds = 0.1f},
             {.Does = WrongTaps(2, TapAt(OpenWater)), .Rungs = {WrongRung(7)}, .TaskAgain = true},
             // The third try-again since the task is the task again.
             {.Does = WrongTaps(2, TapAt(OpenWater)),
              .Finger = "Two/B",
              .Rungs = {WrongRung(9)},
              .Seconds = 1,
              .TriedAgain = true,
              .TaskAgain = true},
             // The same at 4, 5 and 9 s of idling, and the task at 14 s.
             {.Does = Idle(9.5f), .Finger = "Two/B", .Rungs = {IdleRung(4), IdleRung(5), IdleRung(9)}},
             {.Does = Idle(5), .Rungs = {IdleRung(14)}, .TaskAgain = true},
             // A group that was counted already is wrong now.
             {.Does = Tap("One"), .Unheard = "RightAction", .Seconds = 6},
             {.Does = Tap("Two/B"), .Hears = {"RightAction", "MOM_17"}, .Finger = false},
             {.Does = Listen("MOM_17")},
             {.Does = Idle(14), .Hears = "MOM_17", .Rungs = {IdleRung(4), IdleRung(5), IdleRung(9), IdleRung(14)}},
             {.Does = Tap("Three/A"), .Ends = true, .Hears = "RightAction", .Praised = true},
         });
}

TEST_F(GameRules, CountTheJellyfish)
{
    Play({.Scene = "Dolphin",
          .Checkpoint = "t4_c14_a2_p3_dolphin_quantity",
          .Node = "JellyfishCount",
          .Seconds = 3,
          .Before = {Listen("MOM_15"), Tap("FishCount/One"), Listen("MOM_16"), Tap("FishCount/Two/A"), Listen("MOM_17"),
                     Tap("FishCount/Three/C"), Listen("MOM_18")},
          .AnyRow = "PlayerTap"},
         {
             {.Does = Listen("MOM_19")},
             {.Does = Idle(15), .Hears = "MOM_19", .Rungs = {IdleRung(4), IdleRung(5), IdleRung(9), IdleRung(14)}},
             {.Does = Tap("Two/A"), .Unheard = "RightAction", .Seconds = 6},
             {.Does = Tap("One"), .Hears = {"RightAction", "MOM_20"}},
             {.Does = Listen("MOM_20")},
             {.Does = Tap("Two/B"), .Hears = {"RightAction", "MOM_21"}},
             {.Does = Listen("MOM_21")},
             {.Does = TapNothing(), .Unheard = "RightAction", .TriedAgain = true},
             {.Does = WrongTaps(3), .Hears = "WrongAction", .Rungs = {WrongRung(3)}},
             {.Does = WrongTaps(2), .Hears = "WrongAction", .Rungs = {WrongRung(5)}, .TriedAgain = true},
             {.Does = WrongTaps(2), .Hears = "MOM_21", .Rungs = {WrongRung(7)}, .TriedAgain = true},
             {.Does = WrongTaps(2), .Hears = "WrongAction", .Rungs = {WrongRung(9)}, .TriedAgain = true},
             {.Does = Tap("Three/B"), .Ends = true, .Hears = "RightAction", .Praised = true},
         });
}

/// Watches the dolphin, frame by frame, as it swims its round: it never swims on its back, and the diver, once he has
/// had half a second to take hold, rides where the dolphin is.
Gesture WatchTheRide(float seconds)
{
    return Do("watch the ride", [seconds](GameRules& rules) {
        int onItsBack = 0;
        int riding = 0;
        int astray = 0;
        for (int frames = playtest::Hands::FramesIn(seconds); frames > 0; --frames) {
            rules.Hands().WaitFrames(1);
            const engine::Node* dolphin = rules.NodeOf("Swimmer");
            const engine::Node* diver = rules.NodeOf("Holder");
            onItsBack += std::cos(glm::radians(dolphin->Angle())) < -0.05f;
            if (diver->Parent() == dolphin && ++riding > 30)
                astray += glm::distance(diver->Position(), dolphin->Position()) > 0.3f;
        }
        EXPECT_EQ(onItsBack, 0) << "frames with the dolphin on its back";
        EXPECT_EQ(astray, 0) << "frames with the diver off the dolphin";
    });
}

TEST_F(GameRules, RideTheDolphin)
{
    Play({.Scene = "Dolphin",
          .Checkpoint = "t4_c14_a2_p5_dolphin_riding",
          .Node = "Ride",
          .Seconds = 2,
          .Task = "MOM_26",
          .AnyRow = "PlayerTap"},
         {
             {.Does = Listen("MOM_26")},
             // A tap on the water, or on the diver, who waves, is a wrong one. He answers wherever he is seen: his
             // fins, his tank and his raised hand as much as his middle.
             {.Does = TapNothing(), .Unheard = "RightAction", .TriedAgain = true},
             {.Does = Tap("Holder"),
              .Hears = "WrongAction",
              .Unheard = "RightAction",
              .Sees = {Plays("Holder/Diver", "Hand"), AnswersOnItsPicture("Holder", "Holder/Diver")},
              .Seconds = 0.5f},
             {.Does = Idle(9), .Finger = "Swimmer", .Rungs = {IdleRung(4), IdleRung(5), IdleRung(9)}},
             // The dolphin fetches the diver, gives him a ride and lets him go; the mother cheers them on.
             {.Does = Tap("Swimmer"),
              .Hears = "RightAction",
              .Sees = {At("Holder", "Swimmer")},
              .Finger = false,
              .Seconds = 2.5f,
              .Praised = false},
             {.Does = Listen("MOM_28"),
              .Hears = "MOM_27",
              .Sees = {At("Holder", "Waiting"), AnswersOnItsPicture("Holder", "Holder/Diver")}},
             {.Does = WatchTheRide(9)},
             {.Does = Tap("Swimmer"), .Hears = "RightAction", .Seconds = 1, .Praised = false},
             {.Does = WatchTheRide(5)},
             {.Does = Listen("MOM_28")},
             {.Does = Idle(14), .Rungs = {IdleRung(14)}, .TaskAgain = true},
             {.Does = WrongTaps(3), .Hears = "WrongAction", .Rungs = {WrongRung(3)}, .TriedAgain = true},
             {.Does = WrongTaps(2), .Rungs = {WrongRung(5)}},
             {.Does = WrongTaps(2), .Rungs = {WrongRung(7)}, .TriedAgain = true, .TaskAgain = true},
             {.Does = WrongTaps(2), .Hears = "WrongAction", .Rungs = {WrongRung(9)}},
             {.Does = Idle(15.5f), .Rungs = {IdleRung(15)}, .TaskAgain = true},
             {.Does = Tap("Swimmer"),
              .Ends = true,
              .Hears = {"RightAction", "EndAnimalPart", "RightAction2"},
              .Praised = true},
         });
}

} // namespace dolphin_rules_test
