/*
 * Bakes a tiny game into a temporary folder, serves its site from a local server and drives the
 * download manager through good, broken, slow and forged answers. A typical test calls Release to
 * bake, then Launch to start the game afresh on that bake, then waits for a state or a log line
 * and plays a scene to see which version is in use. Since a launch clears the collected log,
 * counts of log lines refer to the latest launch. An answer set with Server.Answer takes the place
 * of the baked file at that address and stays until it is replaced.
 */
#include "bake/framework/bake.h"
#include "delivery/bundles/usage_manager.h"
#include "delivery/delivery_test.h"
#include "engine/assets/bundles.h"
#include "engine/net/bundle_cache.h"
#include "engine/platform/files.h"
#include "engine/platform/folders.h"
#include "engine/platform/preferences.h"

#include <zip.h>

namespace bundles_test {

using namespace delivery;
using namespace engine;
using namespace tests;
using testing::ElementsAre;
using testing::HasSubstr;
using enum SceneLoadingStatus;

// The config maps a game version to a folder under /AssetBundles/; here 1.0.0 stands on both
// sides, which gives the first part of ServerFolder.
const std::string ConfigPath = "/AssetBundles/AssetBundlesConfig.txt";
const std::string ServerFolder = "/AssetBundles/1.0.0/StandaloneLinux/";

/// A small game, really baked, whose episode "home" is built in. Its site is on the server.
class Downloads : public DeliveryTest {
protected:
    Downloads()
    {
        Server.ServeFolder(Out("/site"));
        WriteEpisode("home", "Hut");
    }

    std::string Out(const std::string& path) const { return _project.Path() + "/build" + path; }

    void WriteEpisode(const std::string& name, const std::string& object) const
    {
        // Doubled braces come out single: "home" and "Hut" give {scene: home, objects: {Hut: [0,
        // 0]}}.
        Files::Write(fmt::format("{}/assets/episodes/{}/scene.yaml", _project.Path(), name),
                     fmt::format("{{scene: {}, objects: {{{}: [0, 0]}}}}", name, object));
    }

    std::vector<std::string> Bake(const std::string& downloaded, const std::string& server) const
    {
        // The list is pasted between brackets, so "a, b, c, d" names four episodes. The server's
        // address goes in twice, for the probe and for the bundles.
        Files::Write(
            _project.Path() + "/assets/settings/delivery.yaml",
            fmt::format("{{type: 'delivery::DeliverySettings', downloadedEpisodes: [{0}], pingUrl: '{1}/probe.txt', "
                        "bundlesServerUrl: '{1}'}}",
                        downloaded, server));
        bake::Bakers bakers = bake::MakeRegisteredBakers();
        std::erase_if(bakers,
                      [](const auto& baker) { return baker.first != "SceneBaker" && baker.first != "SiteBaker"; });
        return bake::Bake({.Repository = _project.Path(), .OutFolder = Out(""), .CacheFolder = Out("/cache")}, bakers)
            .Errors;
    }

    /// Bakes with "farm" as an episode to download.
    void Release(const std::string& farmObject)
    {
        WriteEpisode("farm", farmObject);
        ASSERT_THAT(Bake("farm", Server.Address()), testing::IsEmpty());
    }

    void Launch()
    {
        // Relaunch comes first, so that what follows is set for the new run. The log is switched
        // on again because a test may have switched it off, and it is emptied before Initialize so
        // that no line about this run's loading is lost.
        Relaunch();
        foundation::DevLog::SetEnabled(true);
        Logged.clear();
        Network::SetLocalSiteFolder(Out("/site"));
        AssetBundleUsageManager::MountShippedBundles(Out("/bundles"));
        Manager().Initialize(Out("/bundles"));
    }

    static AssetBundleUsageManager& Manager() { return AssetBundleUsageManager::Instance(); }
    static bool WaitUntilDone()
    {
        // None means that nothing is left to load, which covers a rejection by the server's config
        // as well as a finished download.
        return WaitFor([] { return Manager().CurrentState() == AssetBundleUsageState::None; });
    }

    /// A copy of a bundle, with an entry added or replaced.
    std::string WithEntry(const std::string& bundle, const std::string& entry, const std::string& bytes) const
    {
        const std::string file = _project.Path() + "/changed.bundle";
        Files::Write(file, bundle);
        zip_t* archive = zip_open(file.c_str(), 0, nullptr);
        // libzip does not copy the bytes here but reads them when the archive is closed, so they
        // must live until then. The final zero leaves freeing them to their owner.
        zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        EXPECT_GE(zip_file_add(archive, entry.c_str(), source, ZIP_FL_OVERWRITE), 0);
        EXPECT_EQ(zip_close(archive), 0);
        return Files::Read(file).value();
    }

    /// The name of the scene's one object.
    static std::string Play(const std::string& scene)
    {
        Scenes::LoadNow(scene);
        return Scenes::Roots().back()->GetName();
    }

private:
    TemporaryFolder _project;
};

TEST_F(Downloads, AnEpisodeIsDownloadedReplacedByItsNewVersionAndPlayedWithoutTheServer)
{
    Release("Cow");
    Launch();
    // Read right after the launch, before the probe can have been answered; the subscription below
    // would come too late to report this first status.
    std::vector<SceneLoadingStatus> statuses{Manager().GetSceneLoadingStatus("farm")};
    Manager().SceneLoadingStatusChanged.Add(Owner::Process(), [&](const std::string& scene, SceneLoadingStatus status) {
        if (scene == "farm")
            statuses.push_back(status);
    });
    EXPECT_FALSE(Scenes::Exists("farm"));
    EXPECT_EQ(Manager().GetSceneLoadingStatus("home"), Loaded);
    ASSERT_TRUE(WaitUntilDone());
    EXPECT_THAT(statuses, ElementsAre(InternetUnreachable, Loading, Loaded));
    EXPECT_EQ(Play("farm"), "Cow");

    // A higher number in the cache must not be taken for the better one.
    Files::Write(Folders::BundleCache() + "/farm/2000000000.bundle", "stale");
    Release("Pig");
    Launch();
    ASSERT_TRUE(WaitUntilDone());
    EXPECT_EQ(Play("farm"), "Pig");
    // The first version and the stale file are both gone: the cache keeps just the version in use.
    EXPECT_THAT(BundleCache::Versions("farm"), ElementsAre(AssetBundleManager::GetBundleVersion("farm")));
    // Two launches asked for the config once, so the second went by the folder that the first had
    // learnt.
    EXPECT_EQ(Server.CountOf(ConfigPath), 1);
    EXPECT_EQ(Server.CountOf(ServerFolder + "home"), 0);

    Server.Stop();
    Launch();
    // With the server gone the status is Loaded without any waiting, because the cached file has
    // the version that this build asks for.
    EXPECT_EQ(Manager().GetSceneLoadingStatus("farm"), Loaded);
    EXPECT_EQ(Play("farm"), "Pig");
}

TEST_F(Downloads, TheBakedSiteNeedsNoServer)
{
    WriteEpisode("farm", "Cow");
    EXPECT_THAT(Bake("form", Network::LocalSite),
                ElementsAre(HasSubstr("delivery.yaml:1: there is no episode 'form'")));
    ASSERT_THAT(Bake("farm", Network::LocalSite), testing::IsEmpty());
    Launch();
    // No server takes part, so a fraction of a second is enough to read the config and the bundle
    // from the site folder that Launch has set.
    RunFor(0.2f);
    EXPECT_EQ(Manager().CurrentState(), AssetBundleUsageState::None);
    EXPECT_TRUE(Manager().IsAssetsAvailable());
    EXPECT_EQ(Play("farm"), "Cow");
}

TEST_F(Downloads, ABadDownloadIsReportedKeepsTheOldVersionAndIsTriedAgainOnce)
{
    Release("Cow");
    Launch();
    ASSERT_TRUE(WaitUntilDone());
    // Both are taken while "Cow" is current: the cache must look the same after each failure
    // below, and the bundle serves there as a sound but outdated answer.
    const std::vector<std::string> cached = Files::List(Folders::BundleCache() + "/farm");
    const std::string stale = Files::Read(Out("/bundles/farm.bundle")).value();

    Release("Pig");
    const std::string bundle = Files::Read(Out("/bundles/farm.bundle")).value();
    const auto replaced = [&bundle](const std::string& old, const std::string& with) {
        std::string bytes = bundle;
        // The search starts from the front each time, so the loop would not end if the replacement
        // contained the old text. Both pairs used below also have equal lengths, 3 and 7
        // characters, which leaves the offsets inside the archive intact.
        for (size_t at = bytes.find(old); at != bytes.npos; at = bytes.find(old))
            bytes.replace(at, old.size(), with);
        return bytes;
    };
    // Whole and sound, and with one entry more, which would stand in for the built-in episode's.
    const std::string padded = WithEntry(bundle, Scenes::EntryOf("home"), "{scene: home, objects: {Fake: [0, 0]}}");
    const struct {
        HttpReply Reply;
        // Expected once the download has failed. An answer that breaks off or is an HTTP error
        // counts as a missing connection; a complete one with the wrong contents does not.
        SceneLoadingStatus Status;
    } failures[] = {
        {{.Body = bundle, .Delivery = HttpReply::Manner::CutOff}, InternetUnreachable},
        {{.Status = 404}, InternetUnreachable},
        // The server answers, so the internet is there; what it sends is wrong.
        {{replaced("Pig", "Fig")}, Loading},
        {{replaced("scenes/", "../../x")}, Loading},
        {{"<html>Welcome to the hotel's network</html>"}, Loading},
        {{""}, Loading},
        {{stale}, Loading},
        {{padded}, Loading},
    };
    for (const auto& [failure, status] : failures) {
        Server.Answer(ServerFolder + "farm", failure);
        Launch();
        ASSERT_TRUE(WaitForLog("Unable to load asset bundle: farm")) << failure.Body.size();
        EXPECT_EQ(Manager().GetSceneLoadingStatus("farm"), status) << failure.Body.size();
        EXPECT_EQ(Files::List(Folders::BundleCache() + "/farm"), cached) << failure.Body.size();
        EXPECT_EQ(Play("home"), "Hut");
    }

    Server.Answer(ServerFolder + "farm", {bundle});
    // There is no launch this time: the running game has to try again by itself after a later
    // probe.
    SkipToNextProbe();
    ASSERT_TRUE(WaitUntilDone());
    EXPECT_EQ(TimesLogged("AssetBundle farm has been loaded"), 1);
    EXPECT_EQ(Play("farm"), "Pig");
    EXPECT_EQ(Play("home"), "Hut");
}

// Someone changes an episode on the way and adds a filler, found by trying, that gives it the version number of the
// one the game asks for: the first digits of its hash. Here the game's list is brought to the forgery's number instead.
TEST_F(Downloads, AnEpisodeForgedToBearTheVersionNumberAskedForIsRefused)
{
    Release("Pig");
    const std::string forged = WithEntry(Files::Read(Out("/bundles/farm.bundle")).value(), Scenes::EntryOf("farm"),
                                         "{scene: farm, objects: {Wolf: [0, 0]}}");
    const std::string forgedFile = Out("/forged.bundle");
    Files::Write(forgedFile, forged);
    // Taking the number from the forged bytes lets the version number match, so the refusal has to
    // come from the full hash, which the bundle manifest still gives for "Pig".
    const int forgedVersion = BundleContentHash::Version(BundleContentHash::OfFile(forgedFile));
    // A number such as 12 is written as {"farm": 12}.
    Files::Write(Out("/bundles/" + BundlePaths::VersionManifest()), fmt::format(R"({{"farm": {}}})", forgedVersion));
    Server.Answer(ServerFolder + "farm", {forged});

    Launch();
    ASSERT_TRUE(WaitForLog("Unable to load asset bundle: farm"));
    EXPECT_TRUE(WaitForLog("other contents than this build's"));
    EXPECT_THAT(Files::List(Folders::BundleCache() + "/farm"), testing::IsEmpty());
}

// A server that sends an episode which also holds another episode's scene or a setting, which would cover the
// built-in ones, with a filler that gives it the version number asked for. The bundle manifest of an older bake, which
// gives no hashes, can hold a download to that number alone.
TEST_F(Downloads, AnEpisodeThatHoldsEntriesOfAnotherBundleIsRefused)
{
    Release("Pig");
    const std::string manifestFile = Out("/bundles/" + BundlePaths::Manifest());
    AssetBundleManifest manifest = AssetBundleManifest::FromJson(Json::Parse(Files::Read(manifestFile).value()));
    for (BundleInfo& info : manifest.Bundles)
        info.Hash.clear();
    Files::Write(manifestFile, manifest.ToJson().Write());

    const std::string bundle = Files::Read(Out("/bundles/farm.bundle")).value();
    for (const std::string& entry : {Scenes::EntryOf("home"), std::string("settings/delivery.yaml")}) {
        const std::string padded = WithEntry(bundle, entry, "{scene: home, objects: {Fake: [0, 0]}}");
        Files::Write(Out("/padded.bundle"), padded);
        // Computed anew for each entry, since other contents give another number.
        const int version = BundleContentHash::Version(BundleContentHash::OfFile(Out("/padded.bundle")));
        Files::Write(Out("/bundles/" + BundlePaths::VersionManifest()), fmt::format(R"({{"farm": {}}})", version));
        Server.Answer(ServerFolder + "farm", {padded});
        Launch();
        ASSERT_TRUE(WaitForLog("Unable to load asset bundle: farm")) << entry;
        EXPECT_TRUE(WaitForLog("which is none of its own")) << entry;
        EXPECT_EQ(Play("home"), "Hut");
        EXPECT_THAT(Files::List(Folders::BundleCache() + "/farm"), testing::IsEmpty()) << entry;
    }
}

TEST_F(Downloads, ABundleThatKeepsFailingIsAskedForLessAndLessOften)
{
    WriteEpisode("farm", "Cow");
    ASSERT_THAT(Bake("farm", Network::LocalSite), testing::IsEmpty());
    // The local site is read from disk, so the file itself is spoilt instead of giving the server
    // another answer.
    const std::string served = Out("/site" + ServerFolder + "farm");
    const std::string bundle = Files::Read(served).value();
    Files::Write(served, "<html>Welcome to the hotel's network</html>");
    Launch();
    // The waits of 5, 10 and 20 seconds double; a further one of 40 would end at 75, so 70 seconds
    // hold four tries with some margin.
    RunFor(70);
    // At 0, 5, 15 and 35 seconds, where a retry at every probe would have made about twenty.
    EXPECT_EQ(TimesLogged("Try to load asset bundle"), 4);
    EXPECT_TRUE(InternetChecker::Game().IsInternetReachable());
    EXPECT_EQ(Manager().GetSceneLoadingStatus("farm"), Loading);
    EXPECT_EQ(Manager().CurrentState(), AssetBundleUsageState::BundlesLoading);

    Files::Write(served, bundle);
    // However long the current wait has grown, it ends within this time.
    RunFor(AssetBundleUsageManager::LongestRetryDelay);
    EXPECT_EQ(Manager().CurrentState(), AssetBundleUsageState::None);
    EXPECT_EQ(Play("farm"), "Cow");
}

TEST_F(Downloads, OnlyTheBundlesThatTheManifestNamesAreMounted)
{
    Release("Cow");
    // A sound archive made to be noticed: were it mounted over the built-in bundle, playing "home"
    // could give "Stray".
    const std::string stray = WithEntry(Files::Read(Out("/bundles/home.bundle")).value(), Scenes::EntryOf("home"),
                                        "{scene: home, objects: {Stray: [0, 0]}}");
    Files::Write(Out("/bundles/zz.bundle"), stray);
    Files::Write(Out("/bundles/zzz.bundle"), "damaged");
    Launch();
    EXPECT_FALSE(Bundles::IsMounted("zz"));
    EXPECT_EQ(Play("home"), "Hut");
    EXPECT_NO_THROW(AssetBundleUsageManager::VerifyShippedBundles(Out("/bundles")));
}

TEST_F(Downloads, ABundleThatLeftTheCacheOrRottedThereIsFetchedAgain)
{
    Release("Cow");
    Launch();
    ASSERT_TRUE(WaitUntilDone());
    // The path stays valid through the loop, as the same version is fetched again each time.
    const std::string file = BundleCache::Find("farm", AssetBundleManager::GetBundleVersion("farm")).value();
    const Action rotWhole = [&] { Files::Write(file, "rot"); };
    const Action rotOneEntry = [&] {
        std::string bytes = Files::Read(file).value();
        // Turns "Cow" into "Sow" without changing the length, so the archive's structure stays
        // whole and the damage lies in one entry's contents.
        Files::Write(file, bytes.replace(bytes.find("Cow"), 1, "S"));
    };
    for (const Action& harm : {Action(BundleCache::Clear), rotWhole, rotOneEntry}) {
        harm();
        Launch();
        ASSERT_TRUE(WaitUntilDone());
        EXPECT_EQ(Play("farm"), "Cow");
    }
}

TEST_F(Downloads, ThreeRunAtOnceAndAFlickeringInternetNeitherDoublesNorFinishesThem)
{
    const std::string episodes[] = {"a", "b", "c", "d"};
    for (const std::string& episode : episodes) {
        WriteEpisode(episode, "Thing");
        // Each download hangs until let gives its episode a real answer, which keeps the slots
        // occupied for as long as the test needs.
        Server.Answer(ServerFolder + episode, Silence);
    }
    Bake("a, b, c, d", Server.Address());
    const auto let = [this](const std::string& episode) {
        Server.Answer(ServerFolder + episode, {Files::Read(Out("/site" + ServerFolder + episode)).value()});
    };
    Launch();
    ASSERT_TRUE(WaitForLog("Try to load asset bundle"));
    EXPECT_EQ(TimesLogged("Try to load asset bundle"), 3);
    // Three of the four are under way. Letting "a" finish frees a slot, and the request for "d"
    // shows that it was taken.
    let("a");
    ASSERT_TRUE(WaitForLog("StandaloneLinux/d"));

    // The flicker finds three downloads still hanging. Starting them again would raise the count
    // above 4, and forgetting them would bring the state to None too early.
    InternetChecker::Game().SetInternetReachable(false);
    InternetChecker::Game().SetInternetReachable(true);
    EXPECT_EQ(Manager().CurrentState(), AssetBundleUsageState::BundlesLoading);
    std::ranges::for_each(episodes, let);
    ASSERT_TRUE(WaitUntilDone());
    EXPECT_EQ(TimesLogged("Try to load asset bundle"), 4);
}

TEST_F(Downloads, ASilentServerIsGivenUpOn)
{
    Release("Cow");
    Server.Answer(ConfigPath, Silence);
    Launch();
    ASSERT_TRUE(WaitFor([&] { return Server.CountOf(ConfigPath) == 1; }));
    // Silence is tolerated for 30 seconds, and the extra tenth steps just past that limit.
    RunFor(30.1f);
    EXPECT_EQ(TimesLogged("Unable to load global config"), 1);

    Server.Answer(ConfigPath, {R"({"1.0.0": "1.0.0"})"});
    Server.Answer(ServerFolder + "farm", Silence);
    Launch();
    ASSERT_TRUE(WaitForLog("[attempt 1]"));
    // Two attempts of 30 seconds each: at 59.9 the second is still waiting, and at 60.2 it has run
    // out too and the failure is reported.
    RunFor(59.9f);
    EXPECT_EQ(TimesLogged("[attempt 2]"), 1);
    EXPECT_EQ(TimesLogged("Unable to load asset bundle: farm"), 0);
    RunFor(0.3f);
    EXPECT_EQ(TimesLogged("Unable to load asset bundle: farm"), 1);
}

// A server that drips an episode a byte every few seconds, which would hold one of the three download slots for ever.
TEST_F(Downloads, AServerThatDripsAnEpisodeIsGivenUpOnAfterAMinuteAndAskedAgainLater)
{
    Release("Cow");
    const std::string bundle = Files::Read(Out("/bundles/farm.bundle")).value();
    // With a byte every five seconds the connection is never silent for 30, so the limit on
    // silence cannot end this download; a limit on its overall speed has to.
    Server.Answer(ServerFolder + "farm", {.Body = bundle, .Delivery = HttpReply::Manner::Drip, .Pause = 5});
    Launch();
    ASSERT_TRUE(WaitForLog("[attempt 1]"));
    ASSERT_TRUE(WaitFor([&] { return TimesLogged("Unable to load asset bundle: farm") > 0; }, 90));
    // Unlike a silent server, a slow one is not asked a second time straight away.
    EXPECT_EQ(TimesLogged("[attempt 2]"), 0);
    EXPECT_EQ(TimesLogged("The answer came slower than"), 1);

    Server.Answer(ServerFolder + "farm", {bundle});
    ASSERT_TRUE(WaitUntilDone());
    EXPECT_EQ(Play("farm"), "Cow");
}

// A server that answers for an episode with endless bytes, announced or not.
TEST_F(Downloads, AnAnswerFarLargerThanAnyEpisodeIsRefusedWithoutFillingMemoryOrDisk)
{
    Release("Cow");
    // The first length is 10737418240 bytes, stated up front; with 0 none is stated, so the excess
    // shows only while the bytes arrive.
    for (const std::uint64_t length : {std::uint64_t{10} << 30, std::uint64_t{0}}) {
        Server.Answer(ServerFolder + "farm", {.Delivery = HttpReply::Manner::Endless, .Length = length});
        Launch();
        ASSERT_TRUE(WaitForLog("Unable to load asset bundle: farm")) << length;
        EXPECT_EQ(TimesLogged(fmt::format("larger than {} bytes", AssetBundleManager::MaxBundleBytes)), 1) << length;
        EXPECT_THAT(Files::List(Folders::BundleCache() + "/farm"), testing::IsEmpty()) << length;
    }
}

// Outside development mode too, so that whoever reads the game's output can tell why an episode stays unplayable.
TEST_F(Downloads, AnEpisodeRefusedByItsContentsOrSizeSaysSoInOnePrintedLine)
{
    Release("Pig");
    const std::string forged = WithEntry(Files::Read(Out("/bundles/farm.bundle")).value(), Scenes::EntryOf("farm"),
                                         "{scene: farm, objects: {Wolf: [0, 0]}}");
    const std::pair<HttpReply, std::string> refusals[] = {
        {{forged}, "other contents than this build's"},
        {{.Delivery = HttpReply::Manner::Endless},
         fmt::format("larger than {} bytes", AssetBundleManager::MaxBundleBytes)},
    };
    for (const auto& [reply, words] : refusals) {
        Server.Answer(ServerFolder + "farm", reply);
        // The regular expression below has to match the whole output, so a line of another kind
        // fails the test. The words go into it unescaped and must therefore hold no special
        // characters.
        const std::string printed = PrintedWhile([&] {
            Launch();
            // This has to follow Launch, which switches the log on.
            foundation::DevLog::SetEnabled(false);
            EXPECT_TRUE(WaitForLog(words));
        });
        // A line for each time that it is asked for again.
        EXPECT_THAT(printed, testing::MatchesRegex("(warning: [^\n]*farm is refused[^\n]*" + words + "[^\n]*\n)+"));
        EXPECT_THAT(Files::List(Folders::BundleCache() + "/farm"), testing::IsEmpty()) << words;
    }
}

TEST_F(Downloads, AServerThatLacksThisVersionRejectsItEvenWhenAnOlderOneWasServed)
{
    Release("Cow");
    // As if version 0.9.0 had run here before and had been given the folder 1.0.0. The config
    // below still lists that version but not 1.0.0, under which the game now runs.
    Preferences::SetString("app_version_launched", "0.9.0");
    Preferences::SetString("remote_server_bundles_directory", "1.0.0");
    Server.Answer(ConfigPath, {R"({"0.9.0": "1.0.0"})"});
    Launch();
    int rejections = 0;
    Manager().AssetsAvailabilityRejected.Add(Owner::Process(), [&] { ++rejections; });
    ASSERT_TRUE(WaitUntilDone());
    // Initialising again in the same run must not raise the event a second time.
    Manager().Initialize(Out("/bundles"));
    EXPECT_EQ(rejections, 1);
    EXPECT_FALSE(Manager().IsAssetsAvailable());
    EXPECT_EQ(Play("home"), "Hut");
}

TEST_F(Downloads, GarbageInAnyManifestIsLoggedAndLeavesWhatIsBuiltInPlayable)
{
    Release("Cow");
    // In turn: no JSON, no object, a number for the folder, a folder that climbs out of its
    // parent, and one whose question mark would change the address. None of them counts as a
    // rejection, so the assets stay available.
    for (const char* config :
         {"<html>", "null", R"({"1.0.0": 7})", R"({"1.0.0": "../../etc"})", R"({"1.0.0": "a?b"})"}) {
        Server.Answer(ConfigPath, {config});
        Launch();
        ASSERT_TRUE(WaitForLog("Unable to load global config")) << config;
        EXPECT_TRUE(Manager().IsAssetsAvailable());
    }
    for (const std::string& manifest : {BundlePaths::VersionManifest(), BundlePaths::Manifest()}) {
        for (const char* garbage : {"", R"({"../farm": 1})", "[1]"}) {
            Files::Write(Out("/bundles/" + manifest), garbage);
            Launch();
            // The version manifest still holds its last garbage while the other one is tried, so
            // the test looks among the errors for one that names the file in hand.
            EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr(manifest))) << garbage;
            EXPECT_EQ(Manager().GetSceneLoadingStatus("home"), Loaded);
            EXPECT_EQ(Play("home"), "Hut");
        }
    }
}

} // namespace bundles_test
