/*
 * Holds the plane episode to its levels and checkpoints, and checks two pieces of its games: the
 * cutting of a sound clip and the search for differences. The clip test works on samples made in
 * memory. The search is tested twice: first on nodes built from text, where only Initialize is
 * called, then in a play of the episode, taken up at its checkpoint and stopped between the last
 * find and the praise.
 */
#include "content/game_rules.h"
#include "content/transport/plane/find_plane_differences.h"
#include "content/transport/plane/fly_game.h"

namespace plane_test {

using namespace tests;
using content::plane::FlyGame;
using engine::AudioClip;
using testing::ElementsAre;
using testing::ElementsAreArray;

TEST(PlaneStory, ReportsItsLevelsInOrder)
{
    EXPECT_THAT(LevelsOfAPlay("Plane"), ElementsAre("t6_c10_a3_p1_Plane_intro_1", "t6_c10_a3_p2_Plane_stairs (timed)",
                                                    "Plane_intro_step", "t6_c10_a3_p3_Plane_fly (timed)",
                                                    "t6_c10_a3_p4_Plane_differences (timed)", "Tumo_out_plane"));
    // Checkpoints are bare names, without the "(timed)" that a play's report adds, and the first
    // intro is reported as a level but is no checkpoint.
    EXPECT_THAT(CheckpointsOfEpisode("Plane"),
                ElementsAre("t6_c10_a3_p2_Plane_stairs", "Plane_intro_step", "t6_c10_a3_p3_Plane_fly",
                            "t6_c10_a3_p4_Plane_differences", "Tumo_out_plane"));
}

class EngineClip : public EngineTest {};

TEST_F(EngineClip, LosesOnlyTheSilenceAtItsEnds)
{
    // Silence before and after, and a zero in the middle that belongs to the sound.
    AudioClip* mono = AudioClip::FromSamples("engine", {0, 0, 0.5f, 0, -0.25f, 0, 0});
    AudioClip* cut = FlyGame::Cut(mono);
    EXPECT_EQ(cut->GetName(), "Cut");
    EXPECT_THAT(cut->Samples(), ElementsAre(0.5f, 0, -0.25f));

    // In two channels a frame is silent only when both are: the channels stay in step.
    AudioClip* stereo = AudioClip::FromSamples("engine", {0, 0, 0, 0.5f, 0.25f, 0, 0, 0}, 2);
    // The frames are (0, 0), (0, 0.5), (0.25, 0) and (0, 0), so the middle two stay whole. Cutting
    // sample by sample would leave 0.5, 0.25 and move each sound into the other channel.
    const std::vector<float> kept = FlyGame::Cut(stereo)->Samples();
    EXPECT_THAT(kept, ElementsAreArray({0.0f, 0.5f, 0.25f, 0.0f}));
    EXPECT_EQ(FlyGame::Cut(stereo)->Channels(), 2);

    // A clip of nothing but silence keeps nothing.
    EXPECT_TRUE(FlyGame::Cut(AudioClip::FromSamples("quiet", {0, 0, 0}))->Samples().empty());
}

class PlaneDifferences : public EngineTest {
protected:
    /// Two pictures that differ in that many places.
    static content::plane::FindPlaneDifferences* Pictures(int differences)
    {
        std::string objects;
        std::string children;
        for (int index = 1; index <= differences; ++index) {
            for (const char* side : {"L", "R"}) {
                // One difference gives "./L1, ./R1": each place adds two objects, one for each
                // picture, that share an index and a position.
                objects += fmt::format("{}./{}{}", objects.empty() ? "" : ", ", side, index);
                children += fmt::format("{}{}: {{at: [{}, 0], HitCircle2D: {{radius: 0.5}}, "
                                        "content::plane::PlaneDifferenceObject: {{collider2D: ., index: {}}}}}, ",
                                        side, index, index * 2, index);
            }
        }
        engine::Node* node =
            Build(fmt::format("{{content::plane::FindPlaneDifferences: {{findObject: [{}], "
                              "shineObject: ./Shine, planes: [./Shine]}}, children: {{{}Shine: {{}}}}}}",
                              objects, children));
        return node->Attached<content::plane::FindPlaneDifferences>();
    }

    static content::plane::FindDifferencesGameData FiveCounts()
    {
        using enum content::plane::AudioNames;
        return {.Counters = {T_3_1, T_3_2, T_3_3, T_3_4, T_3_5}};
    }
};

TEST_F(PlaneDifferences, MorePlacesThanCountingLinesAreRefused)
{
    // Five places make ten objects, so the five counters limit the places and not the objects.
    EXPECT_NO_THROW(Pictures(5)->Initialize(FiveCounts(), {}));
    EXPECT_THROW(Pictures(6)->Initialize(FiveCounts(), {}), std::invalid_argument);
}

class StoppedDifferences : public GameRules {};

TEST_F(StoppedDifferences, PraiseNobodyOnceTheLastIsFound)
{
    RunToGameOf("Plane", "t6_c10_a3_p4_Plane_differences", "Pictures");
    for (const char* difference : {"Back", "Tail", "Stripe", "Window"}) {
        TapWorld(AimAt(fmt::format("Pictures/Second/{}", difference)));
        Wait(1.5f);
    }
    TapWorld(AimAt("Pictures/Second/Wing"));
    // The confetti falls, and the story stops the game before the praise.
    Wait(0.5f);
    // The stop must reach a game that still runs: if it had already ended, the silence checked
    // below would prove nothing.
    ASSERT_TRUE(IsGameOnNodeRunning("Pictures"));
    Witness witness;
    witness.BeginMove();
    NodeOf("Pictures")->Attached<minigame::MiniGameBase>()->TerminateScenario();
    Wait(2);
    EXPECT_FALSE(IsGameOnNodeRunning("Pictures"));
    EXPECT_FALSE(witness.HeardPraise());
}

} // namespace plane_test
