/*
 * Checks the whale episode's lists of levels and checkpoints, and that its games refuse to load
 * with content that does not fit together. The load tests build a small scene as text, put good or
 * bad lists into it and load it. Each also loads a correct variant of the same text, which shows
 * that the refusal comes from the lists and not from the rest of the scene.
 */
#include "content/episode_test.h"
#include "support/engine_test.h"

namespace whale_test {

using namespace tests;
using namespace engine;
using testing::ElementsAre;

// The letter after "t4_" is a Cyrillic es in every id of the episode.
#define WHALE_ID(rest) "t4_\u0441" rest

TEST(WhaleStory, ReportsItsLevelsInOrder)
{
    EXPECT_THAT(LevelsOfAPlay("Whale"),
                ElementsAre(WHALE_ID("14_a3_p1_whale_intro_1 ->  t4_\u044114_a3_p1_whale_intro_1"),
                            WHALE_ID("14_a3_p2_whale_sizes (timed)"), WHALE_ID("14_a3_p3_whale_intro_2"),
                            WHALE_ID("14_a3_p4_whale_count (timed)"), WHALE_ID("14_a3_p5_whale_intro_3"),
                            WHALE_ID("14_a3_whale_played (timed)")));
}

// The first id starts with a space that is part of it, so trimming it would break the match. The
// same space is why the first level above has two spaces after its arrow.
TEST(WhaleStory, KeepsTheCheckpointsThatProfilesStore)
{
    EXPECT_THAT(CheckpointsOfEpisode("Whale"),
                ElementsAre(" " WHALE_ID("14_a3_p1_whale_intro_1"), WHALE_ID("14_a3_p2_whale_sizes"),
                            WHALE_ID("14_a3_p3_whale_intro_2"), WHALE_ID("14_a3_p4_whale_count"),
                            WHALE_ID("14_a3_p5_whale_intro_3"), WHALE_ID("14_a3_p6_whale_fontanna")));
}

class WhaleParts : public EngineTest {
protected:
    // The scenes below name rigs, sprites and sounds from the bundles, so these are mounted before
    // any test body runs.
    WhaleParts() { MountBundles(); }
};

TEST_F(WhaleParts, AFountainWithoutAMaskForEachStreamIsRefusedAtLoad)
{
    const auto fountain = [](std::string_view masks) {
        // Doubled braces come out of fmt as single ones, and the lone pair takes the argument.
        // Text passed in is not parsed again, so its own braces stay single.
        return fmt::format(R"(
Tracing: {{content::whale::FollowWhaleLine: {{}}}}
Whale: {{rig: characters/whale, templates::PathMovableSpineAnimation: {{path: [[0, 0], [1, 0]], enabled: false}}}}
Fountain:
  content::whale::DrawFountain:
    fountainParticle: ./Spray
    followLineGame: /Tracing
    fountainContours: [{{part: ./Dot, parent: ., xAxis: [[0, 0], [10, 0]], yAxis: [[0, 0], [10, 3]]}}]
    fountainMasks: {}
    waterSplashPrefab: /Whale
    waterSplashContainer: .
    water: .
    whalePoint: .
    fountainContainer: .
    whale: /Whale
    whaleMover: /Whale
  children:
    Spray: {{ParticleSystem: {{}}}}
    Dot: {{sprite: prefabs/art/hints/dot}}
    Mask: {{SpriteMask: {{sprite: episodes/whale/art/mask}}}}
)",
                           masks);
    };
    // There is one contour, so no mask and two masks are both refused, and exactly one is
    // accepted.
    EXPECT_ANY_THROW(LoadScene(fountain("[]")));
    EXPECT_ANY_THROW(LoadScene(fountain("[./Mask, ./Mask]")));
    EXPECT_NO_THROW(LoadScene(fountain("[./Mask]")));
}

TEST_F(WhaleParts, ASizeQuestionNeedsItsAnswerAmongTheAnimalsAndAPlaceForEach)
{
    const auto sizes = [](std::string_view animals, std::string_view places) {
        return fmt::format(R"(
Sizes:
  content::whale::SizeComparison:
    steps: [{{taskStartSpeech: MOM_11, taskEndSpeech: MOM_12, targetAnimal: ./Big, allComparableAnimals: {},
             animalsLocations: {}}}]
  children:
    Here: [0, 0]
    Big: {{rig: characters/fish, HitBox2D: {{}}, content::whale::ComparableAnimal: {{animalContainer: .}}}}
    Little: {{rig: characters/fish, HitBox2D: {{}}, content::whale::ComparableAnimal: {{animalContainer: .}}}}
)",
                           animals, places);
    };
    // One animal and one place agree in number, so what is wrong here is only that the target,
    // Big, is not among the animals. The next case has Big but two animals for one place. The last
    // shows that two animals may share the same point.
    EXPECT_ANY_THROW(LoadScene(sizes("[./Little]", "[{animalPoint: ./Here}]")));
    EXPECT_ANY_THROW(LoadScene(sizes("[./Big, ./Little]", "[{animalPoint: ./Here}]")));
    EXPECT_NO_THROW(LoadScene(sizes("[./Big, ./Little]", "[{animalPoint: ./Here}, {animalPoint: ./Here}]")));
}

TEST_F(WhaleParts, SnailsWithoutASpokenCountForEachAreRefusedAtLoad)
{
    // Each tap on a hidden snail says the next number: one clip short, the last snail would have none.
    const auto snails = [](std::string_view clips) {
        return fmt::format(R"(
Snails:
  content::whale::SnailsCount:
    snailsToCount: [{{collider: ./A, animator: ./A}}, {{collider: ./B, animator: ./B}}]
    counterClips: [{}]
    popUpTextPrefab: ./Number
    numbersContainer: .
  children:
    Snail:
      rig: characters/snail
      HitBox2D: {{}}
      each: {{A: {{}}, B: {{at: [2, 0]}}}}
    Number: {{WorldText: {{text: "1"}}, content::whale::PopUpText: {{text: .}}}}
)",
                           clips);
    };
    // The message is checked as well as the type, so that another content error in this scene
    // cannot pass for the missing clip.
    EXPECT_THAT([&] { LoadScene(snails("sounds/numbers/voice/ONE")); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("a spoken count for each snail")));
    EXPECT_NO_THROW(LoadScene(snails("sounds/numbers/voice/ONE, sounds/numbers/voice/TWO")));
}

} // namespace whale_test
