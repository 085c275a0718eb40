/*
 * Bakes a private copy of the game whose cat episode is missing from the shipped bundles, and
 * plays it against a local HTTP server. SetUp copies the assets, points the delivery settings at
 * that server and runs the bake tool; a test then launches the game, enters the menu and opens
 * episodes by tapping cards. One test follows the episode through a stalled download, a first
 * version, a replacement and play without a server. The other breaks one delivery file at a time
 * and expects a logged complaint and a usable menu.
 */
#include "app/start_up/services.h"
#include "engine/assets/bundles.h"
#include "engine/net/bundle_cache.h"
#include "engine/platform/files.h"
#include "foundation/dev_log.h"
#include "foundation/routines.h"
#include "menu/menu_test.h"
#include "playtest/play.h"
#include "support/http_server.h"

#include <filesystem>

namespace downloaded_episode_test {

using namespace menu;
using delivery::AssetBundleUsageManager;
using delivery::BundlePaths;
using delivery::SceneLoadingStatus;
using tests::WaitFor;

/// A copy of the whole game, baked with the cat's episode left to a server.
class DownloadedEpisode : public tests::MenuTest {
protected:
    void SetUp() override
    {
        std::filesystem::copy(Bundles::ProgramFolder() + "/game-assets/", Asset(""),
                              std::filesystem::copy_options::recursive);
        // Written over the copied settings and before the bake, which takes its input from this
        // folder. Doubled braces are literal ones for fmt, and {0} puts the one server address in
        // each place.
        Files::Write(Asset("settings/delivery.yaml"),
                     fmt::format("{{type: 'delivery::DeliverySettings', downloadedEpisodes: [cat], "
                                 "pingUrl: '{0}/probe.txt', bundlesServerUrl: '{0}', printables: {{serverUrl: '{0}'}}, "
                                 "olderPrintablesServerUrl: '{0}'}}",
                                 Server.Address()));
        Server.ServeFolder(Out("site"));
        Release();
    }

    std::string Asset(const std::string& path) const { return _project.Path() + "/assets/" + path; }
    std::string Out(const std::string& path) const { return _project.Path() + "/build/" + path; }

    /// Nearly all of it comes from the cache that the build has filled.
    void Release() const
    {
        // The leak check is turned off so that leaks in the tool cannot turn its exit code into a
        // failure. Its output goes to the error stream.
        const std::string bake = fmt::format("ASAN_OPTIONS=detect_leaks=0 '{}/tumo-bake' --source '{}' --out '{}' >&2",
                                             Bundles::ProgramFolder(), _project.Path(), Out(""));
        ASSERT_EQ(std::system(bake.c_str()), 0);
        // Without the shipped bundle, the episode can come only from the server or from the
        // download cache. Every bake needs this again.
        Files::Remove(Out("bundles/cat.bundle"));
    }

    void Launch()
    {
        Relaunch();
        AssetBundleUsageManager::MountShippedBundles(Out("bundles"));
        Profile().SetLoggedIn(true);
    }

    void EnterMenu() const
    {
        AssetBundleUsageManager::Instance().Initialize(Out("bundles"));
        OpenMenu();
    }

    static bool IsCatLoaded()
    {
        return AssetBundleUsageManager::Instance().GetSceneLoadingStatus("Cat") == SceneLoadingStatus::Loaded;
    }

    /// Taps its card, if that takes taps.
    static bool Opens(const std::string& episode)
    {
        for (const Ui::Pressable& button : Ui::Pressables()) {
            // A card that does not take taps is not in the list, so nothing is tapped and the wait
            // below runs out with false.
            const Node* name = button.Target->GetName() == "Card" ? button.Target->Find("Tag/Name") : nullptr;
            if (name && name->Attached<UiText>()->Text() == episode)
                Tap(button.Point);
        }
        return RunUntil([] { return FindNode("Story") != nullptr; }, 10);
    }

    /// Starts the game, taps the cat's card once it is ready, and has the automatic player play to the end.
    std::string FailureOfAPlay()
    {
        Launch();
        // Passed to the player as its way of loading the scene, so each play goes through the menu
        // and a real tap. It has no result to return, hence the exception when the card does not
        // open.
        const auto throughTheMenu = [this] {
            EnterMenu();
            if (!WaitFor(IsCatLoaded) || !Opens("Cat"))
                throw std::runtime_error("the cat's episode does not open");
        };
        return playtest::Play({.Scene = "Cat", .LoadScene = throughTheMenu}).Failure;
    }

    tests::HttpServer Server;

private:
    tests::TemporaryFolder _project;
};

TEST_F(DownloadedEpisode, IsPlayedReplacedByItsNewVersionAndPlayedAgainWithTheServerGone)
{
    const std::string address = "/AssetBundles/1.0.0/StandaloneLinux/cat";
    // The server takes the request but never answers, which holds the download open.
    Server.Answer(address, tests::Silence);
    Launch();
    EnterMenu();
    // Wait for the request first, so that the card is tried while the download is really under
    // way.
    ASSERT_TRUE(WaitFor([&] { return Server.CountOf(address) == 1; }));
    EXPECT_FALSE(Opens("Cat"));

    // The file is read when this is called, so after each new bake it has to be called again, or
    // the server would go on sending the old bundle.
    const auto serve = [&] { Server.Answer(address, {Files::Read(Out("site" + address)).value()}); };
    serve();
    EXPECT_EQ(FailureOfAPlay(), "");
    EXPECT_FALSE(FindNode("Novelty"));
    const auto firstVersions = BundleCache::Versions("cat");

    std::string scene = Files::Read(Asset("episodes/cat/scene.yaml")).value();
    // The extra node changes the bundle's content and so its version, and finding it in the scene
    // later tells which version is being played.
    scene.insert(scene.find("  Story:"), "  Novelty: [0, 0]\n");
    Files::Write(Asset("episodes/cat/scene.yaml"), scene);
    Release();
    serve();
    Launch();
    EnterMenu();
    ASSERT_TRUE(WaitFor(IsCatLoaded));
    // One entry that differs from the first: the new version has replaced the old one in the cache
    // and not joined it.
    EXPECT_THAT(BundleCache::Versions("cat"), testing::AllOf(testing::SizeIs(1), testing::Ne(firstVersions)));

    // From here on the cache is the only source, and the play below starts with a fresh launch.
    Server.Stop();
    EXPECT_EQ(FailureOfAPlay(), "");
    EXPECT_TRUE(FindNode("Novelty"));
}

TEST_F(DownloadedEpisode, GarbageInAnyManifestIsLoggedAndLeavesAWorkingMenu)
{
    const std::pair<std::string, std::string> filesAndComplaints[] = {
        {"site/" + BundlePaths::GlobalConfig(), "Unable to load global config"},
        {"site/Printables/PrintablesConfig.txt", "Unable to load config"},
        {"site/Printables/1.0.0/Prod/PrintablesManifest.txt", "Unable to load manifest"},
        {"bundles/" + BundlePaths::VersionManifest(), BundlePaths::VersionManifest()},
        {"bundles/" + BundlePaths::Manifest(), BundlePaths::Manifest()},
    };
    for (const auto& [file, complaint] : filesAndComplaints) {
        SCOPED_TRACE(file);
        // Kept so that the file can be put back at the end of the round; each round then has just
        // one broken file.
        const std::string sound = Files::Read(Out(file)).value();
        // Begins like real JSON and breaks off into HTML, so the parser fails midway and not at
        // the first character.
        Files::Write(Out(file), R"({"VersionLocalizedGroups": [<html>)");
        Launch();
        foundation::DevLog::SetEnabled(true);
        std::string log;
        const LogSubscription listener([&log](LogLevel, std::string_view line) { log += line; });
        foundation::CoroutineRunner::Invoke(
            app::StartServices(Assets::Load<delivery::PrintablesDataStorage>("printables/catalogue")));
        EnterMenu();
        EXPECT_TRUE(WaitFor([&] { return log.find(complaint) != log.npos; }));

        Show(MenuWindowType::Printables);
        EXPECT_TRUE(FindNode("Page_0/ItemView_0"));
        TapOn("TopBar/CloseButton");
        RunFor(1);
        // Only the cat was left to the server, so this episode must open whatever the broken file
        // says.
        EXPECT_TRUE(Opens("Dog"));
        // Each also accepts an empty list, so this only rules out other errors; that the complaint
        // was made is shown by the log above.
        EXPECT_THAT(TakeErrors(), testing::Each(testing::HasSubstr(complaint)));
        Files::Write(Out(file), sound);
    }
}

} // namespace downloaded_episode_test
