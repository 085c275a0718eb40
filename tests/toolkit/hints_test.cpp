/*
 * Runs the toolkit's hint effects through simulated time and compares what they show with when
 * their callbacks arrive. A test builds a prefab or loads a small scene, starts an effect,
 * advances the clock by frames (60 to the second) or by seconds, then reads alpha, scale, material
 * values or captured pixels. Most callbacks are recorded with their time, so one list comparison
 * catches a missing, extra, late or misordered call.
 */
#include "engine/render/graphics.h"
#include "support/engine_test.h"
#include "toolkit/cloud_help.h"
#include "toolkit/effects/camera_effects.h"
#include "toolkit/effects/shine.h"
#include "toolkit/simple_line_helper.h"

namespace tests::hints {

using namespace toolkit;
using testing::ElementsAre;

class HintsTest : public EngineTest {
protected:
    HintsTest() { MountBundles(); }

    /// Notes the time as well, in tenths of a second.
    Action Note(std::string what)
    {
        // The text is put together when the action runs, so it carries the moment of the callback
        // and not that of the call to Note. The action holds the fixture by pointer and must not
        // run after the test has ended.
        return [this, what] { Notes.push_back(fmt::format("{} {:.1f}", what, Time::Now())); };
    }

    std::vector<std::string> Notes;
};

TEST_F(HintsTest, TheDashesSpanTheLineAndAppearInTurn)
{
    auto* line = Build("prefab: prefabs/line_helper")->Attached<SimpleLineHelper>();
    line->Show({1, 1, 0}, {1, 6, 0}, 3, Note("shown"));
    // The first line is still being drawn, so this call has to be dropped together with its
    // callback: "second" is missing from the notes below.
    line->Show({0, 0, 0}, {9, 9, 0}, 0, Note("second"));
    Step(60);

    std::vector<SpriteRenderer*> dashes = line->GetNode()->FindAllBelow<SpriteRenderer>();
    // The first two sprite renderers below the helper are not dashes. The six that remain run from
    // 1.25 to 5.75, a quarter of a unit inside each end of the line from 1 to 6.
    dashes.erase(dashes.begin(), dashes.begin() + 2);
    ASSERT_EQ(dashes.size(), 6u);
    EXPECT_NEAR(dashes.front()->GetNode()->Position().y, 1.25f, 1e-3f);
    EXPECT_NEAR(dashes.back()->GetNode()->Position().y, 5.75f, 1e-3f);
    EXPECT_EQ(dashes[0]->Alpha(), 1);
    EXPECT_NEAR(dashes[1]->Alpha(), 0, 1e-3f);
    RunFor(4);
    EXPECT_THAT(Notes, ElementsAre("shown 4.0"));

    line->Hide(false, 0.5f);
    RunFor(0.5f);
    EXPECT_EQ(dashes[5]->Alpha(), 0);
}

TEST_F(HintsTest, ALineTooShortForADashStillCompletesAndAHiddenOneDoesNot)
{
    auto* line = Build("prefab: prefabs/line_helper")->Attached<SimpleLineHelper>();
    // Half a unit has no room for a dash, yet the callback must still come after the full second,
    // or a caller waiting for it would hang.
    line->Show({0, 0, 0}, {0.5f, 0, 0}, 1, Note("short"));
    RunFor(1);
    line->Hide(true);
    line->Show({0, 0, 0}, {40, 0, 0}, 1, Note("cut off"));
    Step(10);
    // Hiding after 10 of 60 frames drops the callback for good; the two seconds that follow would
    // reveal a late one.
    line->Hide(true);
    RunFor(2);
    EXPECT_THAT(Notes, ElementsAre("short 1.0"));
    EXPECT_EQ(FindNode("Start")->Attached<Renderer>()->Alpha(), 0);
}

TEST_F(HintsTest, EachShineTakesItsTimeAndStopsSilentlyWhenDisabled)
{
    const std::pair<const char*, float> shines[]{
        {"sprite: prefabs/art/grid/cell, toolkit::ShiningItemAnimation", 1.6f},
        {"image: prefabs/art/grid/cell, toolkit::ShiningItemUIAnimation", 1.6f},
        {"sprite: prefabs/art/grid/cell, toolkit::OutlineAnimation", 1.2f},
        {"rig: examples/puppet, toolkit::CircleShiningSpineAnimation", 0.6f}};
    for (const auto& [object, seconds] : shines) {
        // Doubled braces are literal ones in fmt, so the first object becomes "{sprite:
        // prefabs/art/grid/cell, toolkit::ShiningItemAnimation: {}}".
        Node* node = Build(fmt::format("{{{}: {{}}}}", object));
        IShineAnim* shine = node->Attached<IShineAnim>();
        shine->SetData(ShineAnimStruct::Default);
        int completions = 0;

        Shine(node, [&] { ++completions; });
        Step(5);
        dynamic_cast<Component*>(shine)->SetEnabled(false);
        // Two seconds outlast the longest shine, 1.6, so a callback that was merely delayed would
        // show up here.
        RunFor(2);
        EXPECT_EQ(completions, 0) << object;

        // Nothing here enables the component again: starting a shine must work on one that was
        // disabled midway. The end is then bracketed, for 1.6 seconds between 1.5 and 1.7.
        Shine(node, [&] { ++completions; });
        RunFor(seconds - 0.1f);
        EXPECT_EQ(completions, 0) << object;
        RunFor(0.2f);
        EXPECT_EQ(completions, 1) << object;
    }
}

TEST_F(HintsTest, AnOutlineShowsTogetherWithABandAndLeavesNoTrace)
{
    LoadScene(R"(
        Camera: {Camera: {background: "#000"}}
        Tile: {sprite: prefabs/art/grid/cell, scale: 4, toolkit::OutlineAnimation: {outlineWidth: 0.5}, toolkit::ShiningItemAnimation: {}}
    )");
    const auto redBesideTheTile = [] {
        // The capture is a quarter of the screen's size, so screen pixels are divided by four:
        // pixel 400 is found at 100. The background is black, so red at this point has to come
        // from the outline.
        const Vec2 pixel = Camera::Main()->WorldToScreen({2.2f, 0}) / 4.0f;
        return Graphics::Capture(0.25f).At(RoundToInt(pixel.x), RoundToInt(pixel.y)).R;
    };
    FindComponent<OutlineAnimation>()->StartAnimation();
    FindComponent<ShiningItemAnimation>()->StartAnimation();
    Step(34);
    EXPECT_GT(redBesideTheTile(), 150);
    FindComponent<OutlineAnimation>()->EndAnimation();
    // No frame passes after EndAnimation, so the outline has to be gone at once, while the other
    // animation has not been told to stop.
    EXPECT_EQ(redBesideTheTile(), 0);
}

TEST_F(HintsTest, ASpotlightTakesCallsOnlyInTurn)
{
    LoadScene("Camera: {at: [5, 0], Camera: {}, toolkit::FadeHelperEffect: {}}");
    auto* spotlight = FindComponent<FadeHelperEffect>();
    EXPECT_FALSE(spotlight->IsEnabled());

    spotlight->FadeIn({5, 2.5f}, 1, Note("in"));
    spotlight->FadeIn({0, 0}, 1, Note("twice"));
    spotlight->FadeOut(1, Note("early"));
    RunFor(1);
    // The centre is a fraction of the view. The target lies straight above the camera, so x is
    // 0.5; y is 0.5 + 2.5 / 10 = 0.75 in a view 10 units high.
    EXPECT_TRUE(Approximately(spotlight->EffectMaterial.GetVector("_Center"), {0.5f, 0.75f, 0}));
    EXPECT_EQ(spotlight->EffectMaterial.GetFloat("_TimeFactor"), 1);

    spotlight->FadeOut(1, Note("out"));
    RunFor(2);
    EXPECT_THAT(Notes, ElementsAre("in 1.0", "out 2.0"));
    EXPECT_FALSE(spotlight->IsEnabled());
}

TEST_F(HintsTest, TheBubbleFollowsTheLastCall)
{
    auto* bubble = Build("prefab: prefabs/cloud_help")->Attached<CloudHelp>();
    // Hiding a bubble that has not been shown yet must not spoil the Show that follows in the same
    // frame.
    bubble->Hide();
    bubble->Show("Tap the ball");
    RunFor(1);
    EXPECT_EQ(FindNode("Cloud")->LocalScale().x, 1);
    EXPECT_EQ(FindComponent<UiText>()->Text(), "Tap the ball");
    bubble->Hide();
    RunFor(1);
    EXPECT_EQ(FindNode("Cloud")->LocalScale().x, 0);
}

} // namespace tests::hints
