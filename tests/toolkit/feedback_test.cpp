/*
 * Checks the visible answers to taps: squashes, a hopping play button, ripples and pooled
 * splashes. Input goes through InputFeed or straight to OnClick, then frames are stepped to a
 * moment at which scale, position or order is known. The numbers in the checks therefore depend on
 * the frames stepped before them, including the two that Tap adds.
 */
#include "engine/input/input.h"
#include "support/engine_test.h"
#include "toolkit/button_behaviours.h"
#include "toolkit/effects/camera_effects.h"
#include "toolkit/effects/poolable_particle.h"

namespace tests::feedback {

using namespace toolkit;

class FeedbackTest : public EngineTest {
protected:
    static void Tap(Vec2 point)
    {
        InputFeed::Press(point);
        InputFeed::Lift();
        Step(2);
    }

    // The screen point where the canvas tests have their button or panel.
    static constexpr Vec2 Middle{1218, 562};
};

TEST_F(FeedbackTest, QuickClicksLeaveAnObjectAtItsOwnScale)
{
    Node* grass = Build("scale: [-2, 2]");
    ButtonClickBehaviour click;
    click.OnClick(grass);
    Step(12);
    // The squash multiplies the object's own scale by 0.8 and 1.2, so the mirrored -2 becomes -1.6
    // and keeps its sign.
    EXPECT_TRUE(Approximately(grass->LocalScale(), {-1.6f, 2.4f, 1}));
    // This click comes while the grass is squashed, and its tweens are killed at once. The scale
    // must still end at (-2, 2), so the squashed scale must not be taken for the object's own.
    click.OnClick(grass);
    KillTweens(grass);
    RunFor(1);
    EXPECT_EQ(grass->LocalScale(), Vec3(-2, 2, 1));
}

/// Stands for a number.
class Seven : public ReportingTap<int> {
    int Reported() const override { return 7; }
};

TEST_F(FeedbackTest, AReportingTapAnswersOnlyItsOwnKindOfClickWithASquashAndWhatItIs)
{
    Node* node = Build("{}");
    auto* seven = node->EnsureComponent<Seven>();
    std::vector<int> reported;
    scenario::ReportingClick<int> ask;
    ask.Report = [&](int what) { reported.push_back(what); };

    // A click that asks for another type, and one that asks for nothing, must give neither a
    // report nor a squash.
    seven->OnClick(nullptr, scenario::ReportingClick<float>{});
    seven->OnClick(nullptr);
    Step(12);
    EXPECT_EQ(node->LocalScale(), Vec3(1));
    EXPECT_TRUE(reported.empty());

    seven->OnClick(nullptr, ask);
    Step(12);
    EXPECT_EQ(reported, std::vector{7});
    EXPECT_TRUE(Approximately(node->LocalScale(), {0.8f, 1.2f, 1}));
}

TEST_F(FeedbackTest, APlayButtonHopsSquashesAndComesBackFromBeingDisabled)
{
    MountBundles();
    LoadScene(R"(
        Ui: {Canvas: {}, children: {Play: {prefab: prefabs/play_button, panel: "#fff", size: 200, scale: [-2, 2]}}}
    )");
    Node* play = FindNode("Play");
    Step();
    const float rest = play->Position().y;
    for (int hop = 0; hop < 2; ++hop) {
        // The first peak comes after 3.2 seconds and the next one 3.35 seconds later, each 20
        // above the rest position.
        RunFor(hop == 0 ? 3.2f : 3.35f);
        EXPECT_NEAR(play->Position().y, rest + 20, 0.1f);
    }

    Tap(Middle);
    Step(11);
    // The button keeps only the sign of the scale in the scene: its own size is (-1, 1), and 0.8
    // of that is -0.8. The tap has also ended the hop, so it is back at rest height.
    EXPECT_NEAR(play->LocalScale().x, -0.8f, 0.01f);
    EXPECT_EQ(play->Position().y, rest);
    RunFor(1);

    for (const bool interactable : {false, true}) {
        // Disabling shrinks the button to nothing, and enabling must bring it back with its
        // mirroring.
        play->Attached<Control>()->SetInteractable(interactable);
        RunFor(4);
        EXPECT_EQ(Vec2(play->LocalScale()), interactable ? Vec2(-1, 1) : Vec2(0));
    }
}

TEST_F(FeedbackTest, ATapRipplesOnceAndNeverOnTheUiOrInTheMenu)
{
    const auto load = [](std::string_view name) {
        Scenes::LoadNow(Data::ParseYaml(fmt::format(R"(
            scene: {}
            objects:
              Camera: {{Camera: {{}}, toolkit::TapEffectController: {{forbiddenScenes: [Quiet]}}}}
              Ui: {{Canvas: {{}}, children: {{Panel: {{panel: "#fff", size: 200}}}}}}
        )",
                                                    name),
                                        "test"));
        Step();
    };
    // MenuScene is refused although the list of forbidden scenes holds only Quiet. In Farm, which
    // is allowed, the tap lands on the panel instead.
    for (const auto& [scene, point] : {std::pair{"MenuScene", Vec2(9)}, {"Quiet", Vec2(9)}, {"Farm", Middle}}) {
        load(scene);
        Tap(point);
        // No wave component exists yet, not even a disabled one.
        EXPECT_EQ(FindComponent<ForceWaveEffect>(), nullptr) << scene;
    }

    Tap({609, 0});
    Tap({0, 0});
    const auto* wave = FindComponent<ForceWaveEffect>();
    ASSERT_TRUE(wave && wave->IsEnabled());
    // The first tap sets the centre: 609 is a quarter of the width, as 1218 is half of it. The
    // second tap comes while that wave runs and must not move it to 0.
    EXPECT_EQ(wave->EffectMaterial.GetVector("_Center").x, 0.25f);
    RunFor(0.5f);
    EXPECT_FALSE(wave->IsEnabled());
}

TEST_F(FeedbackTest, SplashesAreSortedByHeightAndReturnToTheirPoolOnce)
{
    LoadScene(R"(
        Templates:
          active: false
          children:
            Splash: {ParticleSystem: {burst: 3, duration: 1}, toolkit::SortedPoolableParticle: {particleLayers: [[[.], 1]]}}
        Near: [0, -2]
        Far: [0, 2]
        Pond:
          foundation::PoolController: {poolContainer: .}
          toolkit::SortedByOrderParticlesPlayer: {particlesPool: ., particleLayers: [[Near, 20], [Far, 10]]}
    )");
    Node* splash = FindNode("Splash", Inactive::Include);
    auto* pond = FindComponent<SortedByOrderParticlesPlayer>();
    pond->AddParticleToPool({splash, 1});
    // The pool starts with one splash and has to grow to three.
    for (const float height : {3, 0, -3})
        pond->PlaySplashParticle(foundation::PoolKeyOf(splash), {0, height, 0});

    std::vector<int> orders;
    for (const ParticleSystem* system : FindComponents<ParticleSystem>())
        orders.push_back(system->SortingOrder());
    // A splash takes the order of the layer that it is below, plus the 1 of its own particle
    // layer. At 3 it is above both and gets -9999, at 0 it is below Far and gets 10 + 1, at -3 it
    // is below Near as well and gets 20 + 1.
    EXPECT_THAT(orders, testing::ElementsAre(-9999, 11, 21));

    auto* group = FindComponent<foundation::PoolController>()->GetPoolItemGroup(foundation::PoolKeyOf(splash));
    group->AllObjects[0]->ReturnToPool();
    group->AllObjects[0]->ReturnToPool();
    // Takes the first splash out again. Had the double return listed it twice, one entry would
    // still be among the free objects below.
    group->GetFreeObject();
    Time::SetScale(0);
    // This outlasts the duration of 1 second, and the other two splashes must return although the
    // time scale is 0.
    Step(65);
    EXPECT_THAT(group->NotInUseObjects, testing::ElementsAre(group->AllObjects[1], group->AllObjects[2]));
}

} // namespace tests::feedback
