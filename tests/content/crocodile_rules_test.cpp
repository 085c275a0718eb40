#include "content/game_rules.h"
#include "engine/skeleton/skeleton_renderer.h"

#include <fmt/format.h>

namespace crocodile_rules_test {

using namespace tests;
using namespace engine;
namespace Eyes = playtest::Eyes;

TEST_F(GameRules, CountTheCrocodiles)
{
    Play({.Scene = "Crocodile",
          .Checkpoint = "t3_c12_a1_p2_crocodile_find",
          .Node = "Count",
          .Seconds = 2,
          .Before = {Listen("CD_MOM_5_2")},
          .Task = "CD_MOM_5_2",
          .AnyRow = "PlayerTap"},
         {
             {.Does = TapNothing(), .Unheard = "RightAction", .TriedAgain = true},
             {.Does = Tap("Crocs/One"), .Hears = {"CD_MOM_6", "RightAction"}},
             // A crocodile counted already only snaps: it is counted no more, and that is no wrong tap.
             {.Does = Tap("Crocs/One"),
              .Unheard = "CD_MOM_7",
              .Sees = {Plays("Crocs/One", "Tap")},
              .Seconds = 0.3f,
              .TriedAgain = false},
             {.Does = Idle(8.5f), .Finger = false, .Rungs = {IdleRung(5)}},
             {.Does = Idle(1), .Finger = "Crocs/Five", .Rungs = {IdleRung(9)}},
             {.Does = Idle(8), .Hears = "CD_MOM_5_2", .Rungs = {IdleRung(11), IdleRung(12)}},
             // The seventh wrong tap in a row gives the task again.
             {.Does = WrongTaps(6),
              .Hears = "WrongAction",
              .Unheard = "CD_MOM_5_2",
              .Rungs = {WrongRung(5)},
              .Seconds = 0.5f,
              .TriedAgain = true},
             {.Does = WhenQuiet(TapNothing()), .Hears = "CD_MOM_5_2", .Rungs = {WrongRung(7)}, .Seconds = 0.5f},
             {.Does = Tap("Crocs/Four"), .Hears = {"CD_MOM_7", "RightAction"}, .Finger = false},
             // Quick taps cut the number before, and the count goes on from there.
             {.Does = Tap("Crocs/Two"), .Hears = {"CD_MOM_8", "RightAction"}, .Seconds = 0.2f},
             {.Does = Tap("Crocs/Three"), .Hears = {"CD_MOM_9", "RightAction"}, .Seconds = 0.2f},
             {.Does = Tap("Crocs/Five"), .Hears = {"CD_MOM_10", "RightAction"}},
             {.Does = Tap("Crocs/Six"), .Hears = {"CD_MOM_11", "RightAction"}, .Praised = false},
             {.Does = WrongTaps(9),
              .Hears = "WrongAction",
              .Rungs = {WrongRung(9)},
              .TriedAgain = true,
              .TaskAgain = true},
             {.Does = Tap("Crocs/Seven"),
              .Ends = true,
              .Closing = {"CD_MOM_12"},
              .Hears = "RightAction",
              .Praised = true},
         });
}

/// The dirty teeth, each with the way from it that takes the brush's head out of its zone again.
Vec2 AwayFrom(std::string_view tooth)
{
    // The lower teeth are scrubbed up and down into the jaw, the upper ones into the roof of the mouth.
    const bool lower = tooth == "One" || tooth == "Three";
    return lower ? Vec2(0, -0.9f) : Vec2(0, 0.9f);
}

/// Takes the brush by its handle and scrubs each of these teeth with its head: in, out and in again; then lets go.
Gesture ScrubTeeth(std::vector<std::string> teeth, int strokes = 3)
{
    return Do(fmt::format("scrub {} teeth", teeth.size()), [=](GameRules& rules) {
        playtest::Hands& finger = rules.Hands();
        const Vec2 grip = Vec2(rules.NodeOf("Brush")->Position()) + Vec2(-0.1f, 0.3f);
        const Vec2 head(rules.NodeOf("Brush/Bristles")->Position());
        finger.Press(Eyes::ToScreen(grip));
        finger.WaitFrames(2);
        for (const std::string& tooth : teeth) {
            const Vec2 at(rules.NodeOf("Paste/" + tooth + "/Blob")->Position());
            for (int stroke = 0; stroke < strokes; ++stroke) {
                finger.MoveTo(Eyes::ToScreen(grip + at - head + (stroke % 2 == 1 ? AwayFrom(tooth) : Vec2(0))));
                finger.WaitFrames(3);
            }
        }
        finger.Lift();
        finger.WaitFrames(2);
    });
}

TEST_F(GameRules, BrushTheCrocodilesTeeth)
{
    Play({.Scene = "Crocodile",
          .Checkpoint = "t3_c12_a1_p4_crocodile_teeth",
          .Node = "Teeth",
          .Before = {Listen("CD_MOM_16_1")},
          .Task = "CD_MOM_16_1",
          .AnyRow = "PlayerTap"},
         {
             {.Does = Idle(1.2f)},
             // While the first tooth is taught, only the brush can be touched, and only that tooth scrubbed: any
             // other touch, and a lift of the brush before the tooth is clean, is a wrong move.
             {.Does = Tap("Paste/Two/Blob"), .Unheard = "RightAction", .TriedAgain = true},
             {.Does = ScrubTeeth({"Two"}), .Hears = "WrongAction", .Unheard = "RightAction"},
             // Two strokes are not enough; the third, in a later touch, cleans it.
             {.Does = ScrubTeeth({"One"}, 2), .Unheard = "RightAction", .TriedAgain = false},
             {.Does = WrongTaps(2), .Hears = "WrongAction", .Rungs = {WrongRung(5)}, .TriedAgain = true},
             {.Does = WrongTaps(2), .Rungs = {WrongRung(7)}, .TaskAgain = true},
             // The third try-again in a row is the task again.
             FingerAndTaskAtTheNinthWrongTap("Brush", {}, 1),
             // The lift that ends the stroke that cleaned the tooth is no wrong move.
             {.Does = ScrubTeeth({"One"}, 1),
              .Hears = "RightAction",
              .Sees = {Plays("Head", "Sit_Open_mouth_hand")},
              .Seconds = 0.5f,
              .TriedAgain = false},
             // The brush is back in its place. The crocodile snaps at a touch on it, the upper jaw's tip too.
             {.Does = Idle(1), .TriedAgain = false},
             {.Does = TapTip("Head", {-1, 1}), .Sees = {Plays("Head", "Tap")}, .Seconds = 0.3f},
             // A touch near a dirty tooth brings the brush's head there.
             {.Does = Idle(1)},
             {.Does = Tap("Paste/Three/Blob"), .Sees = {At("Brush/Bristles", "Paste/Three/Blob", 0.4f)}, .Seconds = 1},
             {.Does = Idle(7.5f), .Finger = false, .Rungs = {IdleRung(5)}},
             // The finger takes the brush to the tooth and scrubs it.
             {.Does = Idle(1.5f), .Finger = "Brush", .Rungs = {IdleRung(9)}},
             {.Does = Idle(8), .Rungs = {IdleRung(11), IdleRung(12)}, .TaskAgain = true},
             {.Does = ScrubTeeth({"Three"}),
              .Hears = "RightAction",
              .Finger = false,
              .Praised = false,
              .TriedAgain = false},
             // The last tooth: the brush goes, and the closing mouth cuts the cheer at the tooth short and still ends;
             // the mouth opens again, clean, and the mother praises.
             {.Does = ScrubTeeth({"Two", "Four"}), .Ends = true, .Hears = "RightAction", .Praised = true},
         });
}

/// Holds a finger on the crocodile, a little ahead of it on its way, for so long or until the game ends.
Gesture LeadTheCrocodile(float seconds)
{
    return Do(fmt::format("lead the crocodile for {} s", seconds), [=](GameRules& rules) {
        const Node* crocodile = rules.NodeOf("Crocodile");
        playtest::Hands& finger = rules.Hands();
        finger.Press(Eyes::ToScreen(Vec2(crocodile->Position())));
        finger.WaitFrames(1);
        for (int frames = playtest::Hands::FramesIn(seconds); frames > 0 && rules.IsRunning(); --frames) {
            finger.MoveTo(Eyes::ToScreen(Vec2(crocodile->Position()) + Vec2(-0.5f, 0.1f)));
            finger.WaitFrames(1);
        }
        finger.Lift();
        finger.WaitFrames(2);
    });
}

/// The crocodile's drawing faces left: its snout points along its angle and half a turn. It has come from its start
/// to the diving point, so that is about the way it faces once in.
Sight FacesTheWater()
{
    return Holds("the crocodile faces the way into the water", [](GameRules& rules) {
        const Node* crocodile = rules.NodeOf("Crocodile");
        const Vec2 way = Vec2(rules.NodeOf("Dive")->Position() - rules.NodeOf("Start")->Position());
        const float snout = crocodile->Angle() + 180;
        return std::abs(DeltaAngle(snout, glm::degrees(std::atan2(way.y, way.x)))) < 20;
    });
}

TEST_F(GameRules, LeadTheCrocodileToTheWater)
{
    Play({.Scene = "Crocodile",
          .Checkpoint = "t3_c12_a1_p5_crocodile_lead",
          .Node = "Lead",
          .Seconds = 1,
          .Before = {Listen("CD_MOM_30")},
          .Task = "CD_MOM_31",
          .AnyRow = "PlayerTap"},
         {
             {.Does = TapNothing(), .Sees = {At("Crocodile", "Start")}, .TriedAgain = false},
             {.Does = TapNothing(), .Sees = {At("Crocodile", "Start")}, .Rungs = {WrongRung(2)}, .TriedAgain = true},
             {.Does = Idle(7.5f), .Finger = false},
             {.Does = Idle(1), .Finger = "Crocodile", .Rungs = {IdleRung(9)}},
             {.Does = Idle(8), .Hears = "CD_MOM_31", .Rungs = {IdleRung(11), IdleRung(12)}},
             // Let go halfway, it stops with a try-again, and goes on from there when held again.
             {.Does = LeadTheCrocodile(2),
              .Hears = "LineDraw",
              .Sees = {NotAt("Crocodile", "Start"), Plays("Crocodile", "Idle")},
              .Praised = false,
              .TriedAgain = true},
             {.Does = WrongTaps(4), .Hears = "WrongAction", .Rungs = {WrongRung(4)}},
             {.Does = WrongTaps(1), .Rungs = {WrongRung(5)}},
             {.Does = WrongTaps(2), .Rungs = {WrongRung(7)}},
             {.Does = WrongTaps(1), .Rungs = {WrongRung(8)}},
             // At the end of the dots it turns to the water and walks out into it, head first.
             {.Does = LeadTheCrocodile(20),
              .Ends = true,
              .Hears = {"EndAnimalPart", "LineDraw", "RightAction2"},
              .Sees = {At("Crocodile", "Dive"), FacesTheWater()},
              .Praised = true},
         });
}

} // namespace crocodile_rules_test
