/*
 * Checks the New Year episode from outside its games: the order of its levels, its checkpoint
 * names, the looks its three friends wear, and the pool that plays its sound effects. The story
 * tests only compare lists of names. The friends' tests start or load the real scene after setting
 * the default look, which is shared state that outlives a scene, so the first of them puts it back
 * at the end. The pool test needs no scene and builds its node by hand.
 */
#include "app/profile/player_skins.h"
#include "content/episode_test.h"
#include "content/holidays/new_year/custom_audio_source_pool.h"
#include "engine/audio/audio_clip.h"
#include "scenario/companion/skins.h"
#include "support/engine_test.h"

namespace new_year_test {

using namespace tests;
using testing::ElementsAre;
using namespace engine;

TEST(NewYearStory, ReportsItsLevelsInOrder)
{
    EXPECT_THAT(LevelsOfAPlay("NewYear"),
                ElementsAre("new_year_p1_intro_1", "new_year_p2_salute (timed)", "new_year_p3_intro_2",
                            "new_year_p4_gifts (timed)", "new_year_p5_intro_3", "new_year_p6_snowball (timed)",
                            "new_year_p7_intro_4", "new_year_p8_sled (timed)", "new_year_p9_intro_5"));
    // A play begun at a checkpoint reports that level first and none of the earlier ones.
    EXPECT_THAT(LevelsOfAPlay("NewYear", "new_year_p8_sled"),
                ElementsAre("new_year_p8_sled (timed)", "new_year_p9_intro_5"));
}

TEST(NewYearStory, KeepsTheCheckpointsThatProfilesStore)
{
    // The opening level, new_year_p1_intro_1, is no checkpoint, so the list has eight names for
    // nine levels.
    EXPECT_THAT(CheckpointsOfEpisode("NewYear"),
                ElementsAre("new_year_p2_salute", "new_year_p3_intro_2", "new_year_p4_gifts", "new_year_p5_intro_3",
                            "new_year_p6_snowball", "new_year_p7_intro_4", "new_year_p8_sled", "new_year_p9_intro_5"));
}

class NewYearFriends : public EpisodeTest {};

TEST_F(NewYearFriends, EachWearsALookOfItsOwnAndNeverTumos)
{
    // The looks in the carousel's order are TUMO, Robot, Alien, Dragon, Turnip: the friends take them from the end.
    for (const auto& [chosen, friends] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"TUMO", {"Turnip", "Dragon", "Alien"}},
             {"Dragon", {"Turnip", "Alien", "Robot"}},
             {"Turnip", {"Dragon", "Alien", "Robot"}},
         }) {
        // The look is chosen before the episode starts, so that the friends are dressed around it.
        // With Dragon chosen, counting from the end gives Turnip, passes over Dragon, then gives
        // Alien and Robot.
        app::PlayerSkins::SetAsDefault(chosen);
        StartEpisodeAt("NewYear", "new_year_p2_salute");
        std::vector<std::string> worn;
        for (const char* kid : {"Kid0", "Kid1", "Kid2"})
            worn.push_back(FindNode(kid)->Attached<scenario::TumoSkinSetter>()->BaseSkin());
        EXPECT_EQ(worn, friends) << "with Tumo in " << chosen;
        EXPECT_EQ(FindNode("Tumo")->Attached<scenario::TumoSkinSetter>()->BaseSkin(), chosen);
    }
    // Without this the last row would leave Turnip as the default for whatever runs next in the
    // process.
    app::PlayerSkins::SetAsDefault(app::PlayerSkins::Plain);
}

TEST_F(NewYearFriends, FewerThanFourLooksAreRefusedAtLoad)
{
    MountBundles();
    app::PlayerSkins::SetAsDefault(app::PlayerSkins::Plain);
    const auto withLooks = [](std::string_view looks) {
        const std::string entry = std::string("tests/looks").append(DataAsset::Extension);
        // The second call mounts under the same name, so the bundle of the first has to go.
        Bundles::Unmount("looks");
        // The doubled braces come out of fmt as single ones, leaving a YAML map with the given
        // looks in it.
        Bundles::MountEntries(
            "looks",
            {{entry, Data::ParseYaml(fmt::format("{{type: app::PlayerSkins, skinDescriptors: {}}}", looks), entry)
                         .Serialize()}});
        Scenes::LoadNow(EpisodeSceneWith(
            "NewYear", {"objects", "Story", "content::new_year::NewYearGameScenario", "playerSkins"}, "tests/looks"));
    };
    // With Tumo's own taken out, two looks are left for three friends.
    EXPECT_THAT([&] { withLooks("[[TUMO, Tumo], [Robot, Robot], [Alien, Alien]]"); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("four looks at least")));
    // Four is the least that works: without TUMO, three looks are left, one for each friend.
    EXPECT_NO_THROW(withLooks("[[TUMO, Tumo], [Robot, Robot], [Alien, Alien], [Dragon, Dragon]]"));
    Bundles::Unmount("looks");
}

class EffectsPool : public EngineTest {
protected:
    static AudioClip* Bang() { return AudioClip::FromSamples("bang", std::vector<float>(600), 1, 600); }
};

TEST_F(EffectsPool, PlaysOnTheFirstSilentSourceAndGrowsOnlyWhenForced)
{
    Node* node = Node::Create("Effects");
    AudioSource* first = node->AddComponent<AudioSource>();
    AudioSource* second = node->AddComponent<AudioSource>();
    // The pool takes over the two sources already on the node, as the count of two below shows.
    auto* pool = node->AddComponent<content::new_year::CustomAudioSourcePool>();
    AudioClip* bang = Bang();

    pool->PlaySound(bang, 0.5f, false);
    EXPECT_TRUE(first->IsPlaying());
    EXPECT_FLOAT_EQ(first->Volume(), 0.5f);
    // No frame has passed since the first call, so the first source is still busy and the pool
    // moves on to the second.
    pool->PlaySound(bang, 0.5f, false);
    EXPECT_TRUE(second->IsPlaying());
    // Every source is busy: the sound is left out, and nothing changes.
    pool->PlaySound(bang, 0.5f, false);
    EXPECT_EQ(pool->Sources().size(), 2u);
    EXPECT_EQ(pool->FreeSource(), nullptr);
    // Forced, it takes one more, and keeps it.
    pool->PlaySound(bang, 0.5f, true);
    // This one asserts, because the next line indexes the third source.
    ASSERT_EQ(pool->Sources().size(), 3u);
    EXPECT_TRUE(pool->Sources()[2]->IsPlaying());

    // A source that has finished is free again, the first in order first.
    for (int frame = 0; frame < 120 && pool->FreeSource() != first; ++frame)
        Step();
    // The loop also ends after 120 frames, so this tells a freed source from a wait that ran out.
    EXPECT_EQ(pool->FreeSource(), first);
}

} // namespace new_year_test
