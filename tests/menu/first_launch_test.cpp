/*
 * Follows a new player from the first start through onboarding to level selection, and checks what
 * the profile keeps and which events are reported. Family plays StartScene through and relaunches
 * the application. FirstLaunch instead writes an onboarding record into the configuration, opens
 * the menu and walks the pages by taps, leaving by Continue or Skip. Its tests take arrival to
 * mean the LevelSelection window on a landscape screen.
 */
#include "delivery/settings.h"
#include "engine/core/screen.h"
#include "menu/menu_test.h"
#include "menu/onboarding/pickers.h"
#include "playtest/play.h"
#include "support/http_server.h"

namespace first_launch_test {

using namespace menu;
using testing::Contains;
using testing::ElementsAre;

class Family : public tests::UiTest {};

TEST_F(Family, WhatTheFirstVisitChangedIsThereAfterARelaunch)
{
    playtest::PlayRequest request;
    request.Scene = "StartScene";
    // An empty Failure means that the play went through; without that the checks below would have
    // nothing to rest on.
    ASSERT_EQ(playtest::Play(request).Failure, "");

    Relaunch();
    MountBundles();
    // Fetched after the relaunch, so the values come from what was stored and not from the objects
    // of the first run.
    app::Profile& profile = *app::ProfileManager::CurrentProfile();
    EXPECT_TRUE(profile.GetCartoonPartCondition("Cat"));
    EXPECT_GT(profile.GetStars("Cat"), 0);
    EXPECT_NEAR(profile.GetAudioSettings().VoiceVolume(), 0.55f, 0.01f);
    EXPECT_NEAR(profile.GetAudioSettings().MusicVolume(), 0.5f, 0.01f);
    EXPECT_EQ(profile.PlayerSkin(), "Robot");
    EXPECT_TRUE(profile.IsLoggedIn());
}

class FirstLaunch : public tests::MenuTest {
protected:
    static void StartWithPages(std::string_view pages)
    {
        // The pages go in as ready JSON, and the doubled braces are literal ones for fmt. The
        // record must be in place before the menu opens.
        Configure(fmt::format(R"({{"OnBoarding": {{"IsEnabled": true, "IsSkipAvailable": true, "PageSettings": {}}}}})",
                              pages));
        OpenMenu();
    }

    static bool ReachesLevelSelection()
    {
        // The orientation is read only once the window is there, so a screen that turns later than
        // the window makes this false.
        return RunUntil([] { return Window() == "LevelSelection"; }, 20) &&
               Screen::GetOrientation() == Orientation::Landscape;
    }
};

TEST_F(FirstLaunch, WithoutARecordThereIsNoOnboarding)
{
    Configure("{}");
    for (const Orientation orientation : {Orientation::Portrait, Orientation::Landscape}) {
        Profile().SetLoggedIn(false);
        Screen::SetOrientation(orientation);
        Scenes::LoadNow("MenuScene");
        // The fader covers the turn to landscape, so a screen that already lies that way gets
        // none.
        EXPECT_EQ(FindNode("WhiteFader") != nullptr, orientation == Orientation::Portrait);
        EXPECT_TRUE(ReachesLevelSelection());
        EXPECT_EQ(FindNode("WhiteFader"), nullptr);
    }
}

TEST_F(FirstLaunch, TheConfiguredPagesComeInTheirOrderAndReportTheChoices)
{
    // The place in the list gives the order and OrderIndex picks the page: 3 is Language and comes
    // first, 0 is disabled, 9 opens nothing, and 1 is Age. The reported screen_number is that same
    // index.
    StartWithPages(R"([{"IsEnabled": true, "OrderIndex": 3}, {"IsEnabled": false, "OrderIndex": 0},
                       {"IsEnabled": true, "OrderIndex": 9}, {"IsEnabled": true, "OrderIndex": 1}])");
    TapOn("Language/Sheet/Picker/Items/Item1");
    RunFor(0.5f);
    TapOn("Language/Sheet/Picker/Items/Item3");
    // Ten frames later the picker may still be moving, and the repeated tap must leave one clear
    // choice, reported as Spanish.
    Step(10);
    TapOn("Language/Sheet/Picker/Items/Item3");
    RunFor(0.5f);
    TapOn("Language/Sheet/Continue");
    TapOn("OnBoarding/Skip");

    ASSERT_TRUE(ReachesLevelSelection());
    EXPECT_THAT(
        TakeEvents(),
        ElementsAre(
            R"(onboarding_screen_view{"screen_number":3,"screen_name":"Language"})",
            R"(onboarding_continue_button_click{"screen_number":3,"screen_name":"Language","primary_language":"Spanish"})",
            R"(onboarding_screen_view{"screen_number":1,"screen_name":"Age"})",
            R"(onboarding_close_button_click{"screen_number":1,"screen_name":"Age"})",
            R"(category_screen_view{"category":"DomesticAnimals","from":"OnBoarding"})"));
    EXPECT_EQ(Profile().Name(), "Kid");
}

TEST_F(FirstLaunch, TheBackKeyCannotLeaveOnboardingAndItComesOnlyOnce)
{
    // An empty list still brings the greeting. That its Continue can be tapped after the back key
    // shows that the key did not close it.
    StartWithPages("[]");
    PressBack();
    TapOn("Greeting/Sheet/Continue");

    Screen::SetOrientation(Orientation::Landscape);
    OpenMenu();
    EXPECT_EQ(Window(), "LevelSelection");
}

TEST_F(FirstLaunch, ALoadingPageWithoutSpeedEndsAndOneListedTwiceSkipsNothing)
{
    StartWithPages(R"([{"IsEnabled": true, "OrderIndex": 4, "Data": {"Duration": 2}},
                       {"IsEnabled": true, "OrderIndex": 4}, {"IsEnabled": true, "OrderIndex": 0}])");
    RunFor(30);
    // Taking the events empties the list, so the check at the end sees only what follows the
    // greeting.
    EXPECT_EQ(TakeEvents().size(), 5u);
    EXPECT_EQ(TextOf("Loading/Sheet/Percent"), "100%");
    TapOn("Greeting/Sheet/Continue");
    EXPECT_TRUE(ReachesLevelSelection());
    EXPECT_THAT(TakeEvents(), Contains("on_boarding_completed"));
}

TEST_F(FirstLaunch, AgesFadeWithTheirDistanceFromTheChosenOne)
{
    LoadCanvas(R"(
        Ages:
          size: [600, 100]
          ScrollView: {content: Row, vertical: false, movement: Unrestricted}
          menu::AgeScroll: {scrollRect: ., content: Row, maskBound: Edge, ageViews: [Age1, Age2, Age3, Age4]}
          children:
            Edge: {RectTransform: {size: 0}, at: [200, 0]}
            Row: {RectTransform: {size: 100}, children: {Age: {text: "", size: 100, repeat: {count: 4, step: 0}}}})");
    // The labels are 100 wide and the edge lies 200 from the middle. With age 4 on the third label
    // the distances are 200, 100, 0 and 100, and 1 - distance / 200 gives 0, 0.5, 1 and 0.5.
    auto* ages = Find<AgeScroll>("Ages");
    ages->InitializeContent();
    ages->SetAge(4);
    ages->UpdateContent();

    std::vector<float> alphas;
    for (const UiText* label : FindComponents<UiText>())
        alphas.push_back(label->Alpha());
    EXPECT_THAT(alphas, ElementsAre(0, 0.5f, 1, 0.5f));
}

TEST_F(FirstLaunch, AnObsoleteVersionIsMentionedOnceLevelSelectionShowsAndAtEachLaterVisit)
{
    PutIntoAStore();
    tests::HttpServer server;
    // The list names version 0.1 alone, which leaves the running one without assets.
    server.Answer("/AssetBundles/AssetBundlesConfig.txt", {R"({"0.1": "0.1"})"});
    delivery::DeliverySettings::Current().BundlesServerUrl = server.Address();
    StartWithPages("[]");
    // The answer comes over a real connection, so it is awaited before onboarding is left;
    // otherwise level selection could show before the version is known to be obsolete.
    ASSERT_TRUE(tests::WaitFor([] { return !delivery::AssetBundleUsageManager::Instance().IsAssetsAvailable(); }));
    TapOn("OnBoarding/Skip");
    ASSERT_TRUE(ReachesLevelSelection());
    RunFor(0.5f);
    EXPECT_EQ(TextOf("Message/Panel/Body"), "App version is obsolete.\nDo you want to update it now?");
    TapOn("YesButton");
    EXPECT_EQ(OpenedLinks().size(), 1u);

    OpenMenu();
    TapOn("NoButton");
    EXPECT_TRUE(Application::IsQuitting());
}

} // namespace first_launch_test
