/*
 * Checks what a player's profile keeps between launches and whether the shipped settings fit
 * together. The profile tests change the current profile, compare the file in the data folder and
 * relaunch to read it back; they also give it names and contents that can't be used as they are.
 * The settings tests load the shipped assets and go through their entries, so that a topic, skin
 * or skill with no counterpart is found here and not in play.
 */
#include "app/config/config.h"
#include "app/game_category_view.h"
#include "app/game_structure.h"
#include "app/profile/player_skins.h"
#include "app/profile/profile_manager.h"
#include "engine/platform/files.h"
#include "engine/platform/folders.h"
#include "engine/platform/preferences.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "support/engine_test.h"

namespace profile_test {

using namespace app;
using testing::ElementsAre;

class Profiles : public tests::EngineTest {
protected:
    // Asked for anew at each call, so it can be used on both sides of a `Relaunch`, where a
    // pointer kept from before might not.
    static Profile& Current() { return *ProfileManager::CurrentProfile(); }
    static std::string DefaultFile() { return Folders::Data() + "/ProfileProfile"; }
};

TEST_F(Profiles, ProgressSurvivesARelaunchInItsStoredForm)
{
    Current().SetStars("Cat", 3);
    // Fewer stars don't replace more: the file below still has 3.
    Current().SetStars("Cat", 2);
    Current().AddStars("Dog", 1);
    Current().SetCartoonPartCondition("Cat", true);
    Current().SetCheckpointKey("Cat", "find_cat");
    Current().SetCheckpointRatingKey("Cat", 1);
    // Clearing empties the checkpoint's key but leaves its rating, which is still 1.0 in the file.
    Current().ClearCheckpointData("Cat");
    ProfileManager::SetFirstLaunched(false);
    ProfileManager::SetFirstGameInSession(false);
    // Nothing was saved explicitly, so the changes write the file themselves.
    EXPECT_EQ(Files::Read(DefaultFile()),
              R"({"_stars_Cat":3,"_stars_Dog":1,"Cat":true,"_checkpoint_Cat":"","_checkpoint_rating_Cat":1.0})");

    Relaunch();
    const Cartoon pets{.CartoonParts = {{{.Scene = "Cat"}}, {{.Scene = "Dog"}}}};
    // 3 for the cat and 1 for the dog.
    EXPECT_EQ(ProfileManager::GetStarCount(pets), 4);
    EXPECT_THAT(Current().GetCartoonCondition(pets),
                ElementsAre(testing::Pair(testing::_, true), testing::Pair(testing::_, false)));
    EXPECT_FALSE(ProfileManager::IsFirstLaunched());
    // Unlike the first launch, this belongs to the session and is true again after a relaunch.
    EXPECT_TRUE(ProfileManager::IsFirstGameInSession());
}

TEST_F(Profiles, VolumeListenersStayThroughSavesAndReplacement)
{
    std::vector<float> heard;
    Current().GetAudioSettings().OnVoiceVolumeChange.Add(Owner::Process(),
                                                         [&](float volume) { heard.push_back(volume); });
    // Asking for the settings and listening to them is enough to store them with their defaults.
    EXPECT_EQ(Files::Read(DefaultFile()), R"({"AudioSettings":{"VoiceVolume":1.0,"MusicVolume":1.0}})");

    AudioSettings quiet;
    quiet.SetVoiceVolume(0.2f);
    // The listener was added to the settings that are replaced here. Hearing 0.2 shows that it
    // stays with the profile; the music volume adds nothing to what it hears.
    Current().SetAudioSettings(quiet);
    Current().GetAudioSettings().SetVoiceVolume(0.2f);
    Current().GetAudioSettings().SetMusicVolume(0.5f);
    Current().SaveProgress();
    EXPECT_THAT(heard, ElementsAre(0.2f, 0.2f));

    Relaunch();
    EXPECT_EQ(Current().GetAudioSettings().VoiceVolume(), 0.2f);
    EXPECT_EQ(Current().GetAudioSettings().MusicVolume(), 0.5f);
}

TEST_F(Profiles, TheLastOneOpenedIsCurrentAtTheNextLaunch)
{
    // A blank name stands for the default profile, as the comparison with "Profile" shows.
    Profile* first = ProfileManager::GetProfile(" ");
    // The slash becomes an underscore, so the name can't lead out of the data folder.
    ProfileManager::GetProfile("../Ann")->SetAge(2);
    EXPECT_EQ(ProfileManager::GetProfile("Profile"), first);
    // The default profile was opened too, but nothing in it was changed, so it has no file.
    EXPECT_THAT(Files::List(Folders::Data()), ElementsAre(".._AnnProfile"));

    Relaunch();
    EXPECT_EQ(Current().Age(), 2);
}

TEST_F(Profiles, ANameThatCannotBeAFilesIsTheDefaultOne)
{
    // Common file systems allow 255 bytes for a name, so 300 letters can't become a file.
    Preferences::SetString("LastProfileName", std::string(300, 'a'));
    Relaunch();
    Current().SetAge(3);
    EXPECT_EQ(ProfileManager::LastProfileName(), "Profile");

    Relaunch();
    EXPECT_EQ(Current().Age(), 3);
    EXPECT_THAT(Files::List(Folders::Data()), ElementsAre("ProfileProfile"));
}

TEST_F(Profiles, NoFileStopsTheLaunch)
{
    // The first document is cut short; the second is whole, but its members have the wrong types.
    // Both leave the defaults in place.
    for (const char* content :
         {R"({"_stars_Cat":3,"IsLog)", R"({"_stars_Cat":"many","IsLoggedIn":[],"AudioSettings":7})"}) {
        Files::Write(DefaultFile(), content);
        Relaunch();
        EXPECT_EQ(Current().GetStars("Cat"), 0);
        EXPECT_FALSE(Current().IsLoggedIn());
        EXPECT_EQ(Current().GetAudioSettings().MusicVolume(), 1);
    }
    // The unreadable file was put aside under this name. It still holds the first document after
    // the second round, so wrong types alone don't put a file aside.
    EXPECT_EQ(Files::Read(DefaultFile() + ".damaged"), R"({"_stars_Cat":3,"IsLog)");
}

TEST_F(Profiles, EveryOfferedSkinFitsTumo)
{
    MountBundles();
    auto* skins = Assets::Load<PlayerSkins>("settings/player_skins");
    skins->Prepare();
    // No skin was chosen in this profile, so the first one offered is worn.
    EXPECT_EQ(Current().PlayerSkin(), skins->Keys().at(0));

    auto* tumo = Build("{rig: characters/tumo}")->Attached<SkeletonRenderer>();
    // The keys stand in the settings and the skins in the rig, so a key without its skin shows up
    // here.
    for (const std::string& key : skins->Keys())
        EXPECT_NO_THROW(tumo->SetSkins({key})) << key;
}

using Settings = tests::EngineTest;

TEST_F(Settings, EveryListedEpisodeHasItsScene)
{
    MountBundles();
    for (const GameTopic& topic : GameStructureContainer::FindGameStructure()->GameTopics) {
        // An episode marked as coming soon may be listed before it has a scene.
        for (const GameCartoon& episode : topic.Cartoons)
            EXPECT_TRUE(episode.ComingSoon || Scenes::Exists(episode.Scene)) << episode.Name;
    }
}

TEST_F(Settings, ASceneBelongsToTheFirstTopicThatListsIt)
{
    GameStructure structure;
    // "Rain" is listed under both topics, the second time with another episode name; the earlier
    // topic wins.
    structure.GameTopics = {{.Topic = Topic::Nature, .Cartoons = {{"Rain", "Rain"}}},
                            {.Topic = Topic::WildLife, .Cartoons = {{"Wet", "Rain"}, {"Fox", "Fox"}}}};
    EXPECT_EQ(structure.GetGameTopicBySceneName("Rain")->Name(), "Nature");
    EXPECT_EQ(structure.GetGameTopicBySceneName("Fox")->Name(), "WildLife");
    // Scene names are matched by case, and an unknown one gives null.
    EXPECT_EQ(structure.GetGameTopicBySceneName("fox"), nullptr);
}

TEST_F(Settings, EverySkillHasANamedCategory)
{
    MountBundles();
    const auto* categories = Assets::Load<GameCategoryView>("settings/game_categories");
    // Going through the values of the enumeration takes in a newly added skill without a change
    // here.
    for (const GamePlayType skill : ValuesOf<GamePlayType>())
        EXPECT_NE(categories->GetName(GameCategoryView::ConvertToCategoryType(skill)), "") << NameOf(skill);
    EXPECT_EQ(GameCategoryView::ConvertToCategoryType(GamePlayType{24}), GamePlayCategoryType::None);
}

TEST_F(Settings, TheShippedConfigurationHasNoAddressOrKey)
{
    MountBundles();
    for (const char* key : {"SocketConnectionKey", "UserPropertyUrl", "UserPropertyKey", "FeedbackUrlKey",
                            "FeedbackValidationKey", "Absent"})
        EXPECT_EQ(Config::Get(key), "") << key;
    // The placeholder comes back as it stands; filling it in is left to the caller.
    EXPECT_EQ(Config::Get("IntroPath"), "Intro/{0}");
    EXPECT_THAT(Config::Get<std::vector<std::string>>("ExceptionAnalyticReservedEvents"),
                ElementsAre("exception_send"));
}

} // namespace profile_test
