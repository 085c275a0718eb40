/*
 * Compares what the Night episode reports with fixed lists of level names, pins some numeric
 * values of its voice lines, and builds small scenes from text to see which ones loading refuses.
 * The first two tests run without a fixture, while the scene-building one relies on bundles
 * mounted before its body starts. Each scene text is a template whose only variable part is the
 * list of spoken clips, so a refused build and an accepted one differ in nothing else.
 */
#include "content/episode_test.h"
#include "content/sky/night/audio_names.h"

namespace night_test {

using namespace tests;
using content::night::AudioNames;
using testing::ElementsAre;

TEST(NightStory, ReportsItsLevelsInOrderAndResumesAtEach)
{
    // The first key begins with a blank that its level lacks, and there is no fifth part.
    EXPECT_THAT(CheckpointsOfEpisode("Night"),
                ElementsAre(" t2_c20_a3_p1_Night_intro_1", "t2_c20_a3_p2_Night_stars", "t2_c20_a3_p3_Night_intro_2",
                            "t2_c20_a3_p4_Night_light", "t2_c20_a3_p6_Night_sleeping",
                            "t2_c20_a3_p7_Night_guess_home_1"));
    // The "(timed)" suffix is part of the compared string, so a level that gains or loses it fails
    // here just as a renamed or reordered one would.
    EXPECT_THAT(LevelsOfAPlay("Night"),
                ElementsAre("t2_c20_a3_p1_Night_intro_1", "t2_c20_a3_p2_Night_stars (timed)",
                            "t2_c20_a3_p3_Night_intro_2", "t2_c20_a3_p4_Night_light (timed)",
                            "t2_c20_a3_p6_Night_sleeping (timed)", "t2_c20_a3_p7_Night_guess_home_1 (timed)"));
    // Started from the fifth of the six keys, a play lists that level and the one after it, and
    // none of the earlier ones.
    EXPECT_THAT(LevelsOfAPlay("Night", "t2_c20_a3_p6_Night_sleeping"),
                ElementsAre("t2_c20_a3_p6_Night_sleeping (timed)", "t2_c20_a3_p7_Night_guess_home_1 (timed)"));
}

TEST(NightStory, ItsLinesKeepTheValuesThatScenesStore)
{
    // The mother's first line of the story follows a gap after Tumo's.
    EXPECT_EQ(static_cast<int>(AudioNames::NIGHT_KID_12), 17);
    EXPECT_EQ(static_cast<int>(AudioNames::NIGHT_MOM_1), 19);
    // The number in a name does not give its value: counting on from 19 for MOM_1, MOM_20 would be
    // 38, not 32.
    EXPECT_EQ(static_cast<int>(AudioNames::NIGHT_MOM_20), 32);
    // A line added or removed changes this count even when the values pinned above stay put.
    EXPECT_EQ(engine::ValuesOf<AudioNames>().size(), 32u);
}

class NightContent : public EngineTest {
protected:
    NightContent() { MountBundles(); }
};

TEST_F(NightContent, ACountingGameWithoutANumberForEveryThingItCountsIsRefused)
{
    // The game ends after the last number is said: without it, the child would tap on for ever.
    const auto stars = [](std::string_view clips) {
        // Doubled braces come out of the formatting as single ones; the lone pair in counterClips
        // receives the clips. A single brace added elsewhere would be read as another placeholder.
        return fmt::format(R"(
            content::night::LightStarsInTheSky:
              availableColors: ["#ffe36e"]
              availableStars: [./S1, ./S2]
              counterClips: [{}]
              availableFingerPoints: [./P]
              cricketsSoundSource: ./Crickets
            children:
              Star:
                SortingGroup: {{}}
                toolkit::AmplitudeRotateObjectTransformer: {{}}
                content::night::NightStar: {{sortingGroup: ., starRenderers: [./Body], backLight: ./Glow, rotationTransformer: .}}
                children: {{Glow: {{sprite: episodes/star/art/glow}}, Body: {{sprite: episodes/star/art/star}}}}
                each: {{S1: {{}}, S2: {{}}}}
              P: {{}}
              Crickets: {{AudioSource: {{clip: sounds/nature/cricket}}}}
            )",
                           clips);
    };
    EXPECT_THAT([&] { Build(stars("sounds/numbers/voice/ONE")); },
                testing::ThrowsMessage<engine::ContentError>(testing::HasSubstr("one spoken number for each star")));
    // Two clips for S1 and S2 pass, which shows that the refusal above came from the count and not
    // from some other part of the scene.
    EXPECT_NO_THROW(Build(stars("sounds/numbers/voice/ONE, sounds/numbers/voice/TWO")));

    const auto lamps = [](std::string_view clips) {
        // The target and the posts both number two, so a single clip is too few by either measure.
        return fmt::format(R"(
            content::night::LightOnPosts:
              targetLightsCount: 2
              availablePosts:
                - {{light: ./L1/Light, post: ./L1, head: ./L1}}
                - {{light: ./L2/Light, post: ./L2, head: ./L2}}
              counterClips: [{}]
              availableSkins: [Red]
              cars: [{{car: ./Car, engineSource: ./Car, shadowAttachment: ./Car}}]
              carsRoutes: [{{startPoint: ./From, endPoint: ./To}}]
            children:
              Lamp:
                HitBox2D: {{size: [1, 3]}}
                children: {{Light: {{sprite: episodes/star/art/glow}}}}
                each: {{L1: {{}}, L2: {{at: [3, 0]}}}}
              Car: {{rig: characters/car, templates::SpineMovableObject: {{}}, scenario::ShadowAttachmen: {{}}, AudioSource: {{clip: sounds/nature/car}}}}
              From: {{}}
              To: {{at: [10, 0]}}
            )",
                           clips);
    };
    EXPECT_THAT([&] { Build(lamps("sounds/numbers/voice/ONE")); },
                testing::ThrowsMessage<engine::ContentError>(testing::HasSubstr("a spoken number for each lamp")));
    EXPECT_NO_THROW(Build(lamps("sounds/numbers/voice/ONE, sounds/numbers/voice/TWO")));
}

} // namespace night_test
