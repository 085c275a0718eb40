/*
 * Bakes a small bug drawing with varying rig descriptions, decodes the rig and poses it at chosen
 * times to compare positions with values worked out by hand. The drawing is written when the
 * fixture is built; a test adds the rig text and bakes, and must do so before it asks for parts,
 * animations or poses, which are looked up in the decoded rig. Lengths in the text are drawing
 * units with y down, and come out divided by 100 with y up.
 */
#include "bake/bake_test.h"
#include "engine/skeleton/posing.h"

namespace rig_baker_test {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

// The mouth has two options, of which the first shows by default. The leg's pivot and two further
// joints give the parts leg, leg_2 and leg_3, the last being its end.
constexpr std::string_view Drawing = R"(<svg xmlns="http://www.w3.org/2000/svg">
  <g id="body" data-pivot="0 -100"><circle cy="-100" r="30" fill="#f00"/>
    <g id="mouth"><circle data-option="closed" cy="-100" r="3"/><circle data-option="open" cy="-100" r="6"/></g>
  </g>
  <g id="leg" data-pivot="0 -100" data-joints="5 -50, 0 0"><rect x="-5" y="-100" width="10" height="100"/></g>
</svg>)";

class RigBakerTest : public tests::BakeTest {
protected:
    RigBakerTest() { Write("assets/characters/bug/bug.svg", Drawing); }

    bake::Bakers MakeBakers() const override { return OnlyBaker("RigBaker"); }

    void WriteRig(std::string_view text) { Write("assets/characters/bug/rig.yaml", text); }

    void BakeRig(std::string_view text)
    {
        WriteRig(text);
        BakeCleanly();
        Baked = RigData::Decode(Entries().at("characters/bug.rig"));
    }

    const RigAnimation& Animation(std::string_view name) const
    {
        return Baked.Animations.at(IndexOfName(Baked.Animations, name));
    }

    Posing PosedAt(std::string_view name, float seconds) const
    {
        Posing posing(Baked);
        // Curves run over a fraction of the animation, so seconds are divided by its duration.
        // Channels without a curve keep the value Posing starts with, and bones are placed after
        // all curves are in, since frames depend on the finished pose.
        for (const AnimationCurve& curve : Animation(name).Curves)
            posing.Pose[curve.Index] = curve.At(seconds / Animation(name).Duration);
        posing.PlaceBones();
        return posing;
    }

    int Part(std::string_view name) const { return IndexOfName(Baked.Parts, name); }

    RigData Baked;
};

TEST_F(RigBakerTest, KeysCurvesSwaysAndReuseGiveTheirValues)
{
    // Loop eases to its key at 1 and back to rest, so 0.2 s gives (1 - cos(0.2 pi)) / 2 = 0.0955.
    // Once goes evenly from 0.5 to 1, holds that through "prev" and ends on its base pose, 0.2.
    // Sum at 3 s adds Loop at its middle, 1, Even, 0.3, and the pose, 1, to 2.3.
    BakeRig(R"(
poses: {out: {body.x: 100}}
animations:
  Loop: {time: 2, keys: {1: out}, events: {.5: Step}}
  Once: {pose: {body.x: 20}, ease: linear, keys: {0: out * .5, 1: out, 2: prev, 3: {mouth: open}}}
  Even: {time: 2, curves: {body.x: [10, 30]}}
  Wave: {time: 4, wave: {body.x: [10, .25, 2, 50]}}
  Sum: {time: 4, like: [Loop, Even], pose: out}
  Fast: {like: Loop, speed: 2, amount: .5}
  Still: {like: Loop, without: "bo*"}
)");
    const struct {
        const char* Name;
        float Seconds, X;
    } expected[] = {
        {"Loop", 0, 0},    {"Loop", 0.2f, 0.0955f}, {"Loop", 1, 1},       {"Loop", 2, 0},    {"Once", 0.5f, 0.75f},
        {"Once", 1.5f, 1}, {"Once", 3, 0.2f},       {"Even", 1, 0.3f},    {"Even", 2, 0.1f}, {"Wave", 0, 0.4f},
        {"Wave", 1, 0.6f}, {"Sum", 3, 2.3f},        {"Fast", 0.5f, 0.5f}, {"Still", 1, 0},
    };
    for (const auto& row : expected)
        EXPECT_NEAR(PosedAt(row.Name, row.Seconds)(Part("body"), Channel::X), row.X, 1e-3) << row.Name << row.Seconds;

    // An option doesn't blend: the mouth stays closed right up to the key at 3 and opens there.
    EXPECT_EQ(PosedAt("Once", 2.9f)(Part("mouth"), Channel::Show), 0);
    EXPECT_EQ(PosedAt("Once", 3)(Part("mouth"), Channel::Show), 1);
    EXPECT_EQ(Animation("Loop").Curves.size(), 1u);
    // Sum lasts 4 s and plays the 2 s Loop twice, so the step at 0.5 comes again at 2.5. Fast
    // halves the time to 0.25.
    EXPECT_EQ(Animation("Sum").Events.at(1).Time, 2.5f);
    EXPECT_EQ(Animation("Fast").Events.at(0).Time, 0.25f);
}

TEST_F(RigBakerTest, APlanIsScaledOverriddenAndForgivenWhatTheDrawingLacks)
{
    Write("assets/body_plans/beast.yaml", R"(
measure: {body: 50}
poses: {low: {body.y: 10}, high: {body.y: -10}}
animations:
  .Hidden: {pose: {tail: 5, mouth: grin|open}}
  Lie: {like: .Hidden, pose: low}
  Jump: {pose: high}
)");
    // The plan's 50 for the body meets 100 in this drawing, so plan lengths double and "low" gives
    // -0.2. The rig's own "high" isn't scaled and gives 0.7. The dotted animation is left out of
    // the result but still serves Lie, where the missing tail is ignored and "grin|open" falls
    // back to "open".
    BakeRig("{plan: beast, poses: {high: {body.y: -70}}, animations: {Jump: {like: Jump, speed: 2}}}");
    ASSERT_EQ(Baked.Animations.size(), 2u);
    EXPECT_EQ(Baked.Animations.front().Duration, 0.5f);
    EXPECT_FLOAT_EQ(PosedAt("Jump", 0)(Part("body"), Channel::Y), 0.7f);
    EXPECT_FLOAT_EQ(PosedAt("Lie", 0)(Part("body"), Channel::Y), -0.2f);
    EXPECT_EQ(PosedAt("Lie", 0)(Part("mouth"), Channel::Show), 1);
}

TEST_F(RigBakerTest, PlantedAndReachingLimbsEndWhereTheyShould)
{
    BakeRig(R"(
parents: {leg: body}
animations:
  Squat: {pose: {body: {y: 40, r: 20}, leg.plant: [-20, 30]}}
  Near: {pose: {leg: {reach: [0, -40], bend: -1}}}
  Far: {pose: {leg.reach: [-130, -100]}}
  Nudged: {like: Near, pose: {leg.reach_y: -10}}
)");
    const auto missOf = [this](const char* animation, glm::vec2 wanted) {
        return glm::distance(PosedAt(animation, 0).Frame(Part("leg_3")).Origin, wanted);
    };
    // The body sinks and turns with the leg attached, yet the planted end stays on the ground and
    // level.
    EXPECT_LT(missOf("Squat", {-0.2f, 0}), 1e-3f);
    EXPECT_NEAR(PosedAt("Squat", 0).Frame(Part("leg_3")).X.y, 0, 1e-3f);
    EXPECT_LT(missOf("Near", {0, 0.4f}), 1e-3f);
    // The target is 0.6 from the hip and the leg is about 1 long, so it must bend, and -1 sends
    // the middle joint to the left. Far asks for 1.3, more than the leg's length, and still
    // arrives. Nudged adds 10 to the inherited 40 and keeps the bend.
    EXPECT_LT(PosedAt("Near", 0).Frame(Part("leg_2")).Origin.x, -0.3f);
    EXPECT_LT(missOf("Far", {-1.3f, 1}), 1e-3f);
    EXPECT_LT(missOf("Nudged", {0, 0.5f}), 1e-3f);
    EXPECT_LT(PosedAt("Nudged", 0).Frame(Part("leg_2")).Origin.x, -0.3f);
}

TEST_F(RigBakerTest, SkinsShareUnchangedPicturesAndMotionDoesNotRedrawThem)
{
    const std::string skins = "skins: {Blue: {colors: {'#F00': '#00f'}}}\n";
    BakeRig(skins + "animations:\n  Idle: {pose: {body: 1}}\n");
    // Body, two mouths and leg make four pictures. Blue recolours the body alone and adds a fifth,
    // with index 4.
    EXPECT_EQ(Baked.PictureCount, 5);
    EXPECT_TRUE(Entries().contains("characters/bug/rig/4.sprite"));
    WriteRig(skins + "animations:\n  Idle: {pose: {body: 2}}\n");
    // Only the pose differs, so the single job is the rig's and no picture is drawn again.
    EXPECT_EQ(BakeCleanly(), 1u);
}

TEST_F(RigBakerTest, MistakesAreReportedWithFileAndLine)
{
    const std::pair<const char*, const char*> mistakes[] = {
        {"plan: fish", "body_plans/fish.yaml"},
        {"poses: {a: {wing: 5}}", "no part 'wing'"},
        {"poses: {a: {mouth: wide}}", "no option 'wide'"},
        {"poses: {a: {body.z: 1}}", "no channel 'z'"},
        {"poses: {a: b, b: a}", "made of itself"},
        {"poses: {a: {body.reach: [0, 0]}}", "needs data-joints"},
        {"animations: {A: B}", "no animation 'B'"},
        {"animations: {A: {tiem: 1}}", "tiem"},
        {"animations: {A: {keys: {2: rest, 1: rest}}}", "in order"},
        {"animations: {A: {time: 1, keys: {2: rest}}}", "outside"},
        {"animations: {A: {ease: soft}}", "no ease 'soft'"},
        {"skins: {A: {colors: {'#123456': '#000'}}}", "no colour"},
        {"skin: Gold", "no skin 'Gold'"},
        {"bones: {a: {at: [0, 0], parent: a}}", "carries itself"},
    };
    for (const auto& [text, reason] : mistakes) {
        WriteRig(std::string("scale: 1\n") + text);
        EXPECT_THAT(Bake().Errors, ElementsAre(testing::AllOf(HasSubstr("bug/rig.yaml:2: "), HasSubstr(reason))));
    }

    WriteRig("scale: 1");
    Write("assets/characters/bug/bug.svg", "<svg>\n<g id='a' data-parent='b'/></svg>");
    EXPECT_THAT(Bake().Errors, ElementsAre(HasSubstr("bug.svg:2: the drawing has no part 'b'")));
}

} // namespace rig_baker_test
