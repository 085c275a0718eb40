/*
 * Follows the game from StartScene to the menu, and then looks at what the start brings up: the
 * shipped settings, the device's data, the split test reports and the cross promotion. StartScene
 * measures when the menu is reached: about 8 seconds with the whole intro, 6.3 when it is skipped
 * and 2 when it cannot play. The other fixtures start the services directly or build single
 * classes by hand. Profiles and preferences last over a restart, so the order in which a test
 * restarts, configures and launches decides what it sees.
 */
#include "app/analytics/split_tests.h"
#include "app/config/config_settings.h"
#include "app/config/remote_records.h"
#include "app/cross_promo/cross_promo.h"
#include "app/development/bug_reports.h"
#include "app/development/development.h"
#include "app/device/device_forms.h"
#include "app/profile/profile_manager.h"
#include "app/services_test.h"
#include "delivery/web/internet_checker.h"
#include "engine/platform/files.h"
#include "engine/platform/folders.h"
#include "engine/platform/host.h"
#include "engine/platform/preferences.h"
#include "engine/render/graphics.h"
#include "engine/ui/ui.h"
#include "engine/video/video_player.h"

namespace start_up_test {

using namespace app;
using namespace tests;
using testing::ElementsAre;
using testing::HasSubstr;

class StartScene : public ServicesTest {
protected:
    static void Launch()
    {
        // The tests time the way to the menu, so an empty one will do. It has to be mounted before
        // StartScene loads, which moves on to MenuScene by itself.
        const Data menu = Data::ParseYaml("{scene: MenuScene, objects: {Menu: {}}}", "menu");
        Bundles::MountEntries("empty menu", {{Scenes::EntryOf("MenuScene"), menu.Serialize()}});
        Scenes::LoadNow("StartScene");
    }

    /// When, in seconds since the launch.
    static float ReachMenu()
    {
        // EXPECT and not ASSERT, because the fatal form returns without a value and does not
        // compile in a function that has to return one.
        EXPECT_TRUE(RunUntil([] { return Scenes::CurrentName() == "MenuScene"; }));
        return Time::Now();
    }
};

TEST_F(StartScene, TheFirstLaunchIsUprightAndLaterOnesAreNot)
{
    for (const bool isFirst : {true, false}) {
        Restart();
        // Made before the launch, so that it hears the event sent while the game starts.
        const HeardEvents events;
        Launch();
        RunFor(3);
        const Texture* picture = FindComponent<VideoPlayer>()->CurrentPicture();
        EXPECT_EQ(Screen::GetOrientation(), isFirst ? Orientation::Portrait : Orientation::Landscape);
        // The film has the shape of the screen, so an upright launch must play an upright one and
        // a later launch a wide one.
        EXPECT_NEAR(static_cast<float>(picture->Width()) / picture->Height(), Screen::Aspect(), 0.01f);
        EXPECT_TRUE(Find<AudioSource>("StartUp")->IsPlaying());
        EXPECT_TRUE(dynamic_cast<NullHost&>(Host::Current()).IsScreenKeptAwake);

        EXPECT_NEAR(ReachMenu(), 8, 0.2f);
        EXPECT_THAT(events.Names, ElementsAre(isFirst ? "app_first_launch" : "app_launch"));
        EXPECT_TRUE(FindComponent<GameStructureContainer>());
        // Set at the end of the pass and kept over the restart, so the next launch finds a profile
        // that has logged in before.
        ProfileManager::CurrentProfile()->SetLoggedIn(true);
    }
}

/// The window shows it before the graphics driver has loaded: the game's name on the sky, painted by the processor
/// as the device then draws it.
TEST_F(StartScene, OpensOnItsNameWhichTheProcessorPaintsAsTheGraphicsDeviceDrawsIt)
{
    // Both devices go through the same steps from a fresh start, so that the device is all that
    // differs between the pictures. It is set before the launch, so the first frame is already its
    // own, and it is removed only after the window has been read.
    const auto firstPicture = [this](std::unique_ptr<GraphicsDevice> device) {
        Restart();
        Graphics::SetDevice(std::move(device));
        Launch();
        Step();
        EXPECT_TRUE(Graphics::Draw({1280, 720}));
        Image picture = Graphics::ReadWindow();
        Graphics::SetDevice(nullptr);
        return picture;
    };
    const Image painted = firstPicture(CreateSoftwareDevice());
    const Image drawn = firstPicture(CreateOffscreenDevice());
    ASSERT_EQ(painted.Width(), drawn.Width());
    ASSERT_EQ(painted.Height(), drawn.Height());
    // The cover is the sky's colour, and the name stands out of it.
    constexpr Pixel Sky{0xbf, 0xe6, 0xfb, 0xff};
    // Without this measure two empty covers would agree and pass. The widest gap in a single
    // channel counts: a red of 0x40 against the sky's 0xbf is 191 - 64 = 127, above the 100 asked
    // for.
    int farthestFromSky = 0;
    int largestDifference = 0;
    for (std::size_t i = 0; i < painted.Pixels().size(); ++i) {
        const Pixel a = painted.Pixels()[i];
        const Pixel b = drawn.Pixels()[i];
        farthestFromSky =
            std::max({farthestFromSky, std::abs(a.R - Sky.R), std::abs(a.G - Sky.G), std::abs(a.B - Sky.B)});
        largestDifference =
            std::max({largestDifference, std::abs(a.R - b.R), std::abs(a.G - b.G), std::abs(a.B - b.B)});
    }
    EXPECT_GT(farthestFromSky, 100);
    // No channel of any pixel may be more than 2 steps out of 255 apart.
    EXPECT_LE(largestDifference, 2);
}

TEST_F(StartScene, TheIntroCanBeSkippedOnceTheButtonHasAppeared)
{
    Launch();
    RunFor(3.9f);
    // The button can already be found at 3.9 seconds but takes no tap; by 4.2 it does.
    EXPECT_FALSE(Find<Button>("SkipIntro")->IsInteractable());
    RunFor(0.3f);
    TapOn("SkipIntro");
    // About 2.1 seconds after the tap, the time the start screen takes to close.
    EXPECT_NEAR(ReachMenu(), 6.3f, 0.2f);
}

TEST_F(StartScene, TheNameComesUpOnTheCoverOnceTheIntroIsHidden)
{
    // The intro's own title is stretched by the window's shape, and would show through the name as a second one.
    Launch();
    RunFor(4.2f);
    TapOn("SkipIntro");
    // The start screen goes as the menu comes: its cover and name are read anew each frame, for as long as they last.
    const auto alphaOf = [](std::string_view path) -> std::optional<float> {
        // Inactive nodes are searched too, so that no value means the node or its image is gone.
        // That ends the loop below, whereas an alpha of 0 is measured like any other.
        const engine::Node* node = engine::FindNode(path, engine::Inactive::Include);
        const auto* image = node ? node->Attached<UiImage>() : nullptr;
        return image ? std::optional(image->GetColor().a) : std::nullopt;
    };
    float mostBehind = 0;
    float mostShown = 0;
    for (float closing = 0; closing < 2; closing += Time::FrameLength) {
        Step();
        const std::optional<float> cover = alphaOf("Screen/Fader");
        const std::optional<float> name = alphaOf("Screen/Fader/Logo");
        if (!cover || !name)
            break;
        // While the cover is not yet solid, what lies behind still shows, so this is when the name
        // must stay invisible.
        if (*cover < 0.99f)
            mostBehind = std::max(mostBehind, *name);
        mostShown = std::max(mostShown, *name);
    }
    EXPECT_LT(mostBehind, 0.01f);
    // Also proves that the loop saw the name at all: had the nodes not been found, mostBehind
    // would have stayed 0 and passed.
    EXPECT_GT(mostShown, 0.99f);
}

TEST_F(StartScene, TheIntroWaitsWhileTheGameIsInTheBackground)
{
    Launch();
    RunFor(1);
    Application::SetPaused(true);
    RunFor(20);
    // The film stands where it was after 1 second. The 20 seconds in the background are then added
    // to the usual 8, which makes 28.
    EXPECT_NEAR(FindComponent<VideoPlayer>()->PlaybackTime(), 1, 0.1f);
    Application::SetPaused(false);
    EXPECT_NEAR(ReachMenu(), 28, 0.2f);
}

TEST_F(StartScene, NeitherADamagedIntroNorAFailingServiceKeepsTheChildFromTheMenu)
{
    // A first launch is upright and plays the vertical film, so this is the one to damage.
    Bundles::MountEntries("damage", {{"Intro/VerticalIntro.video", "no film"}});
    UseDefaultConfigs(" ");
    Launch();
    // The intro drops out altogether, and about 2 of the usual 8 seconds remain.
    EXPECT_NEAR(ReachMenu(), 2, 0.2f);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("No data to init default"), HasSubstr("no Ogg Theora video")));
    EXPECT_THAT(Service<ICrossPromoProvider>().GetCrossPromoItems(), testing::IsEmpty());
}

TEST_F(StartScene, TheSoundSignShowsInEpisodesWhileTheDeviceIsSilent)
{
    auto& host = dynamic_cast<NullHost&>(Host::Current());
    host.Volume = VolumeLevel{.IsMuted = true};
    // Asks whether the sign is among the graphics being shown, not merely whether its node exists.
    const auto isSignShown = [] { return std::ranges::count(Ui::ShownGraphics(), Find<Graphic>("SoundIsOff")) > 0; };
    Launch();
    ReachMenu();
    EXPECT_FALSE(isSignShown());
    LoadScene("Episode: {}");
    EXPECT_TRUE(isSignShown());
    host.Volume = VolumeLevel{};
    // The sign is given a second to follow the change of volume.
    RunFor(1);
    EXPECT_FALSE(isSignShown());
}

using ShippedSettings = ServicesTest;

TEST_F(ShippedSettings, HoldTheBuiltInRecordsAndNoAddress)
{
    StartUp();
    IConfigsProvider& configs = Service<IConfigsProvider>();
    for (const char* key : {SettingsKeys::OnBoardingKey, SettingsKeys::KeyToTextDataKey,
                            SettingsKeys::FeedbackSettingsKey, SettingsKeys::DevelopmentSettingsKey})
        EXPECT_TRUE(configs.TryGetConfig<Json>(key)) << key;
    // There are no records for these, which is why the end of the test finds no promoted items and
    // no analytics services.
    for (const char* key :
         {SettingsKeys::SocketSettingsKey, SettingsKeys::CrossPromoKey, SettingsKeys::AppsFlyerSettingsKey})
        EXPECT_FALSE(configs.TryGetConfig<Json>(key)) << key;

    const ConfigSettings& fetching = ConfigSettingsProvider::GetConfigSettings();
    EXPECT_FALSE(fetching.FirebaseConfigsFetchEnabled || fetching.EndpointConfigsFetchEnabled);
    EXPECT_EQ(fetching.FirebaseConfigsEndpoint.Url() + fetching.RemoteConfigsEndpoint.Url(), "");
    EXPECT_EQ(Assets::Load<ReportServiceSettings>(ReportServiceSettings::AssetPath)->Endpoint.Data().Url(), "");
    EXPECT_EQ(
        configs.GetConfig<DevelopmentSettings>(SettingsKeys::DevelopmentSettingsKey).PasswordValidationEndpoint.Url(),
        "");
    EXPECT_EQ(configs.GetConfig<Json>(SettingsKeys::FeedbackSettingsKey)["Endpoint"]["Production"]["Url"], "");
    EXPECT_THAT(Service<ICrossPromoProvider>().GetCrossPromoItems(), testing::IsEmpty());
    EXPECT_THAT(Statistic::GetServices(), testing::IsEmpty());
}

using DeviceData = ServicesTest;

TEST_F(DeviceData, TheUserIdAndTheInstallDateAreMadeOnce)
{
    const auto identity = [] {
        // Position 0 gives the user id and 9 the install date. The pattern below asks for 13
        // digits, a dash and 7 digits, then a date, a time and an offset such as +0200.
        return DeviceDataFormatting::Format(DeviceDataFactory::GetDeviceData().get(), "{0} {9}");
    };
    const std::string first = identity();
    EXPECT_THAT(first, testing::MatchesRegex("[0-9]{13}-[0-9]{7} [0-9-]{10}_[0-9]{6}[+-][0-9]{4}"));
    Restart();
    // Moves the random numbers on by one, so that an id made anew would not match the first by
    // drawing the same numbers again.
    Random::Value();
    EXPECT_EQ(identity(), first);

    // An id that is no text, or is empty, is none, and is made anew.
    for (const char* spoilt : {"7", R"("")", "[]", "{}", "true"}) {
        // Saved first, so that the file is then spoilt by another program, which the game does not write over.
        Preferences::Save();
        Files::Write(Folders::Home() + "/preferences.json",
                     fmt::format(R"({{"customUidKey_nugvIO*(&^&fg8h": {}}})", spoilt));
        Restart();
        // The file holds nothing but the spoilt id, so the pattern tests the id and leaves the
        // rest open.
        EXPECT_THAT(identity(), testing::MatchesRegex("[0-9]{13}-[0-9]{7} .*")) << spoilt;
    }
}

TEST_F(DeviceData, TheAndroidFormAsksItsPlugIn)
{
    struct Echo : AndroidNativeData {
        // Answers with the name of the method it was asked for, so the word Uid in the formatted
        // text shows which call filled that position. TimeStamp gets a number, to be recognised as
        // 77.
        Json Call(std::string_view method) override { return method == "TimeStamp" ? Json(77) : Json(method); }
    } plugIn;
    const AndroidDeviceData device(&plugIn);

    EXPECT_EQ(device.ToJson().Members().size(), 20u);
    // The placeholder {1,2} still reads position 1, which gives 77. Position 14 lies past the end,
    // and a letter or nothing at all is no position, so these three give index_exception.
    EXPECT_EQ(DeviceDataFormatting::Format(&device, "{0} {3} {4} {1,2} {13} {14} {a} {}"),
              "Uid False platfor_not_support 77 AppStore index_exception index_exception index_exception");
    // With no device the placeholder becomes not_set, and the text around it stays.
    EXPECT_EQ(DeviceDataFormatting::Format(nullptr, "id={0}"), "id=not_set");
}

TEST_F(DeviceData, TheIOSFormSupportsNoAttribution)
{
    IOSDeviceData device;
    EXPECT_EQ(DeviceDataFormatting::Format(&device, "{4} {10} {13}"), "PlatformNotSupport iOS platfor_not_support");
    EXPECT_EQ(device.ToJson()["AttributionData"], "{}");

    IOSAttribution attribution(device, device);
    EXPECT_FALSE(attribution.HasTrackingAccess());
    EXPECT_FALSE(attribution.RequestTrackingIfNeed({}));
}

using SplitTesting = EngineTest;

TEST_F(SplitTesting, OnlyTestsWithAGroupAreReported)
{
    struct NamedTest : ISplitTest {
        NamedTest(std::string name, std::string group) : Name(name), Group(group) {}
        std::string SplitName() const override { return Name; }
        std::string SplitGroup() const override { return Group; }
        std::string Name, Group;
    };
    struct Properties : IUserPropertyService {
        void Set(std::string_view name, const Json& value) override { Values.Set(name, value); }
        void SetOnce(std::string_view, const Json&) override {}
        void Append(std::string_view, const Json&) override {}
        void Add(std::string_view, const Json&) override {}
        // Written down as null, so that a removal leaves a trace in the values compared below.
        void Unset(std::string_view name) override { Values.Set(name, nullptr); }
        Json Values;
    } properties;
    Statistic::AddService(&properties);
    const HeardEvents events;
    // A group that is just a blank counts as no group, so t1 is reported as null.
    const auto idle = std::make_shared<NamedTest>("Idle", " ");
    const auto running = std::make_shared<NamedTest>("Pages", "B");

    const SplitTestsAnalytics analytics(std::make_unique<DefaultTestEventManager>());
    analytics.SendTestProperties({{"t1", idle}, {"t2", running}});
    // Neither a null test nor one without a group is worth an event, so nothing is sent. The next
    // call sends one, and the list of names holds Pages alone.
    analytics.SendTestEvent({nullptr, idle.get()});
    analytics.SendTestEvent({idle.get(), running.get()});
    EXPECT_EQ(properties.Values.Write(), R"({"t1":null,"t2":"B","ab_test_name":["Pages"]})");
    EXPECT_THAT(events.Names, ElementsAre("vokri_ab_tests"));
}

class CrossPromotion : public ServicesTest {
protected:
    struct Menu : Component, ICrossPromoWindows {
        // Keeps the callback, so that the test can give the parent's answer when it chooses.
        void ShowParentalGate(std::function<void(bool)> onResult) override { AnswerGate = std::move(onResult); }
        void ShowNoInternet() override { IsNoInternetShown = true; }

        std::function<void(bool)> AnswerGate;
        bool IsNoInternetShown = false;
    };

    CrossPromotion()
    {
        // The first item is sound but has an id with & and = in it, which the link must escape.
        // The second has names that climb out of their folders. The records have to be in place
        // before the services start.
        UseDefaultConfigs(R"({"CrossPromoItems": {"CrossPromoItems": [
            {"Topic": "Nature", "IconsNames": ["Icon"], "PopUpName": "PopUp", "PromotedAppId": "a.b&x=1"},
            {"IconsNames": ["../icon"], "PopUpName": "../prefabs/tumo"}]}})");
        StartUp();
    }

    static void Show(int index)
    {
        Service<ICrossPromoProvider>().ShowCrossPromo(
            Service<ICrossPromoProvider>().GetCrossPromoItems().at(index).get());
        // Gives the pop-up time to appear before a test taps on it.
        RunFor(0.5f);
    }

    static const std::vector<std::string>& OpenedLinks()
    {
        return dynamic_cast<NullHost&>(Host::Current()).OpenedLinks;
    }

    // Created with the members, so the windows are there before the constructor's body starts the
    // services.
    Menu* _menu = Node::Create("Menu")->AddComponent<Menu>();
};

TEST_F(CrossPromotion, TheStoreOpensOnlyBehindTheGate)
{
    const HeardEvents events;
    Show(0);
    TapOn("Download");
    _menu->AnswerGate(false);
    Step();
    EXPECT_THAT(OpenedLinks(), testing::IsEmpty());

    // The refusal has left the pop-up open, so its button can be tapped again.
    TapOn("Download");
    delivery::InternetChecker::Game().SetInternetReachable(true);
    _menu->AnswerGate(true);
    // The & and = of the id arrive as %26 and %3D, so x=1 stays part of the id and does not become
    // a parameter of the link.
    EXPECT_THAT(OpenedLinks(), ElementsAre("market://details?id=a.b%26x%3D1"));
    // The refused attempt counts as a click too, hence two of them, and the pop-up closes once the
    // store has opened.
    EXPECT_THAT(events.Names, ElementsAre("cross_promo_popup_view", "cross_promo_download_click",
                                          "cross_promo_download_click", "cross_promo_popup_close"));

    Show(0);
    TapOn("Download");
    // Set before the gate is answered, since the answer is what leads on to the store.
    delivery::InternetChecker::Game().SetInternetReachable(false);
    _menu->AnswerGate(true);
    EXPECT_TRUE(_menu->IsNoInternetShown);
    // This is still the link from the first half of the test; the second attempt has added none.
    EXPECT_EQ(OpenedLinks().size(), 1u);
}

TEST_F(CrossPromotion, NamesThatLeaveTheirFolderAreRefused)
{
    const CrossPromoItems& items = Service<ICrossPromoProvider>().GetCrossPromoItems();
    EXPECT_TRUE(dynamic_cast<CartoonCrossPromoItem&>(*items[0]).LoadCurrentIcon());
    // The cast to a reference throws if the item is of another class, so a false here can only
    // come from the icon's name.
    EXPECT_FALSE(dynamic_cast<CartoonCrossPromoItem&>(*items[1]).LoadCurrentIcon());
    Show(1);
    // The first error comes from loading the icon above, the other two from the attempt to show
    // the pop-up.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("'../icon' is no name"), HasSubstr("tumo' is no name"),
                                          HasSubstr("cannot be shown")));
}

} // namespace start_up_test
