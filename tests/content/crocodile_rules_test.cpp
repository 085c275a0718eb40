#include "content/game_rules.h"
#include "engine/skeleton/skeleton_renderer.h"

#include <fmt/format.h>

namespace crocodile_rules_test {

using namespace tests;
using namespace engine;
namespace Eyes = playtest::Eyes;

TEST_F(GameRules, CountTheCrocodiles)
{
    Play({"Crocodile", "t3_c12_a1_p2_crocodile_find", "Count", 2, {Listen("CD_MOM_5_2")}, {}, "CD_MOM_5_2"},
         {
             {.Does = TapNothing(), .Unheard = "RightAction", .TriedAgain = true},
             {.Does = Tap("Crocs/One"), .Hears = "CD_MOM_6"},
             // A crocodile counted already only snaps: it is counted no more, and that is no wrong tap.
             {.Does = Tap("Crocs/One"),
              .Unheard = "CD_MOM_7",
              .Sees = {Plays("Crocs/One", "Tap")},
              .Seconds = 0.3f,
              .TriedAgain = false},
             {.Does = Idle(8.5f), .Finger = false},
             {.Does = Idle(1), .Finger = true},
             {.Does = Idle(8), .Hears = "CD_MOM_5_2"},
             // The seventh wrong tap in a row gives the task again.
             {.Does = WrongTaps(6), .Unheard = "CD_MOM_5_2", .Seconds = 0.5f},
             {.Does = WhenQuiet(TapNothing()), .Hears = "CD_MOM_5_2", .Seconds = 0.5f},
             {.Does = Tap("Crocs/Four"), .Hears = "CD_MOM_7", .Finger = false},
             // Quick taps cut the number before, and the count goes on from there.
             {.Does = Tap("Crocs/Two"), .Hears = "CD_MOM_8", .Seconds = 0.2f},
             {.Does = Tap("Crocs/Three"), .Hears = "CD_MOM_9", .Seconds = 0.2f},
             {.Does = Tap("Crocs/Five"), .Hears = "CD_MOM_10"},
             {.Does = Tap("Crocs/Six"), .Hears = "CD_MOM_11", .Praised = false},
             {.Does = Tap("Crocs/Seven"), .Ends = true, .Closing = {"CD_MOM_12"}, .Praised = true},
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
    Play({"Crocodile", "t3_c12_a1_p4_crocodile_teeth", "Teeth", 2, {Listen("CD_MOM_16_1")}, {}, "CD_MOM_16_1"},
         {
             {.Does = Idle(1.2f)},
             // While the first tooth is taught, only the brush can be touched, and only that tooth scrubbed.
             {.Does = Tap("Paste/Two/Blob"), .Unheard = "RightAction", .TriedAgain = true},
             {.Does = ScrubTeeth({"Two"}), .Unheard = "RightAction"},
             // Two strokes are not enough; the third, in a later touch, cleans it.
             {.Does = ScrubTeeth({"One"}, 2), .Unheard = "RightAction"},
             {.Does = ScrubTeeth({"One"}, 1),
              .Hears = "RightAction",
              .Sees = {Plays("Head", "Sit_Open_mouth_hand")},
              .Seconds = 0.5f},
             // The brush is back in its place, and a touch near a dirty tooth brings the brush's head there.
             {.Does = Idle(1)},
             {.Does = Tap("Paste/Three/Blob"), .Sees = {At("Brush/Bristles", "Paste/Three/Blob", 0.4f)}, .Seconds = 1},
             {.Does = Idle(7.5f), .Finger = false},
             {.Does = Idle(1.5f), .Finger = true},
             {.Does = Idle(8), .Hears = "CD_MOM_16_1"},
             {.Does = ScrubTeeth({"Three"}), .Hears = "RightAction", .Finger = false, .Praised = false},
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
    Play({"Crocodile", "t3_c12_a1_p5_crocodile_lead", "Lead", 1, {Listen("CD_MOM_30")}, {}, "CD_MOM_31"},
         {
             {.Does = TapNothing(), .Sees = {At("Crocodile", "Start")}, .TriedAgain = false},
             {.Does = TapNothing(), .Sees = {At("Crocodile", "Start")}, .TriedAgain = true},
             {.Does = Idle(7.5f), .Finger = false},
             {.Does = Idle(1), .Finger = true},
             {.Does = Idle(8), .Hears = "CD_MOM_31"},
             // Let go halfway, it stops with a try-again, and goes on from there when held again.
             {.Does = LeadTheCrocodile(2),
              .Sees = {NotAt("Crocodile", "Start"), Plays("Crocodile", "Idle")},
              .Praised = false,
              .TriedAgain = true},
             // At the end of the dots it turns to the water and walks out into it, head first.
             {.Does = LeadTheCrocodile(20),
              .Ends = true,
              .Sees = {At("Crocodile", "Dive"), FacesTheWater()},
              .Praised = true},
         });
}

} // namespace crocodile_rules_test
