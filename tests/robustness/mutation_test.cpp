#include "app/analytics/socket/socket_connection.h"
#include "app/config/config_settings.h"
#include "app/profile/profile_manager.h"
#include "app/scene_loading/scene_loader.h"
#include "app/services_test.h"
#include "delivery/bundles/usage_manager.h"
#include "delivery/printables/version_provider.h"
#include "engine/platform/files.h"
#include "engine/platform/folders.h"
#include "engine/ui/ui.h"
#include "foundation/dev_log.h"
#include "robustness/good_inputs.h"
#include "robustness/mutator.h"
#include "scenario/abstract_game_scenario.h"
#include "support/http_server.h"
#include "support/web_socket_server.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

// Whatever comes from the disk or from a server, spoilt. Most of what these look for only the sanitizers can see.
namespace mutation_test {

using namespace app;
using namespace delivery;
using namespace tests;
using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::HasSubstr;

namespace good = tests::good_inputs;

const auto HasNoException = Each(testing::Not(HasSubstr("Exception in")));

class Spoilt : public ServicesTest {
protected:
    /// Runs `round` on a fresh installation each time. Errors may be logged, but no exception may escape a reader.
    void Repeat(int rounds, const Action& round)
    {
        for (; rounds > 0 && !HasFailure(); --rounds) {
            Relaunch();
            Files::Remove(Home());
            _inputs.clear();
            MountBundles();
            round();
            EXPECT_THAT(TakeErrors(), HasNoException);
        }
        EXPECT_FALSE(HasFailure()) << "with\n" << _inputs;
    }

    std::string Spoil(std::string_view json)
    {
        const std::string spoilt = Mutations.SpoilJson(json);
        _inputs += spoilt + "\n";
        return spoilt;
    }

    static void OpenMenu()
    {
        Finish(StartServices(Assets::Load<PrintablesDataStorage>("printables/catalogue")));
        Scenes::LoadNow("MenuScene");
        RunFor(2);
        EXPECT_FALSE(Ui::Pressables().empty()) << "there is nothing to press";
    }

    static void StartEpisode()
    {
        SceneLoader::LoadScene("Cat");
        EXPECT_TRUE(RunUntil([] { return FindComponent<scenario::AbstractGameScenario>(); }));
        RunFor(2);
    }

    static std::string BuiltFile(const std::string& path)
    {
        return Files::Read(Bundles::ProgramFolder() + "/" + path).value();
    }

    Mutator Mutations;

private:
    std::string _inputs;
};

TEST_F(Spoilt, SavesLeaveAGameThatPlaysAtABearableVolume)
{
    Repeat(12, [&] {
        Files::Write(Folders::Data() + "/ProfileProfile", Spoil(good::Profile));
        Files::Write(Folders::Data() + "/FeatureStruct", Spoil(R"({"Cat": {}, "Dog": {}})"));
        Files::Write(Home() + "/preferences.json", Spoil(good::Preferences));
        OpenMenu();
        StartEpisode();

        const AudioSettings& audio = ProfileManager::CurrentProfile()->GetAudioSettings();
        EXPECT_THAT((std::array{audio.VoiceVolume(), audio.MusicVolume()}), Each(testing::FloatNear(0.5f, 0.5f)));
    });
}

TEST_F(Spoilt, HomeFolderThatCannotBeWrittenLeavesAGameThatRemembersUntilItQuits)
{
    // Permissions would not stop root; a file in the folder's place stops everyone.
    Files::Remove(Home());
    Files::Write(Home(), "");
    ProfileManager::CurrentProfile()->SetLoggedIn(true);
    OpenMenu();
    StartEpisode();
    EXPECT_TRUE(ProfileManager::CurrentProfile()->IsLoggedIn());

    Relaunch();
    EXPECT_THAT(TakeErrors(), AllOf(Contains(HasSubstr("Cannot make the folder")), HasNoException));
}

TEST_F(Spoilt, RemoteConfigsLeaveAMenu)
{
    HttpServer server;
    Repeat(16, [&] {
        server.Answer("/configs", {Spoil(good::Configs)});
        ConfigSettings& settings = ConfigSettingsProvider::GetConfigSettings();
        settings.FirebaseConfigsFetchEnabled = true;
        settings.FirebaseConfigsEndpoint = Endpoint::Unchecked(server.Address("/configs"), "");
        ProfileManager::CurrentProfile()->SetLoggedIn(Mutations.Chance());
        OpenMenu();
    });
    EXPECT_GT(server.CountOf("/configs"), 0);
}

TEST_F(Spoilt, ManifestsLeaveTheBuiltInEpisodes)
{
    const std::string printablesManifest = PrintablesSettings().ManifestPath("1.0.0");
    HttpServer server;
    Repeat(10, [&] {
        for (const std::string& manifest : {BundlePaths::Manifest(), BundlePaths::VersionManifest()})
            Files::Write(Home() + "/bundles/" + manifest, Spoil(BuiltFile("bundles/" + manifest)));
        for (const std::string& file : {BundlePaths::GlobalConfig(), printablesManifest})
            server.Answer("/" + file, {Spoil(BuiltFile("site/" + file))});
        server.ServeFolder(Bundles::ProgramFolder() + "/site");
        DeliverySettings::Current().BundlesServerUrl = server.Address();
        DeliverySettings::Current().Printables.ServerUrl = server.Address();

        const int asked = server.CountOf("/" + printablesManifest);
        AssetBundleUsageManager::Instance().Initialize(Home() + "/bundles");
        Finish(StartServices(Assets::Load<PrintablesDataStorage>("printables/catalogue")));
        WaitFor([&] { return server.CountOf("/" + printablesManifest) > asked; }, 1);
        ProfileManager::CurrentProfile()->SetLoggedIn(true);
        Scenes::LoadNow("MenuScene");
        RunFor(1);
        EXPECT_TRUE(Scenes::Exists("Cat"));
    });
}

TEST_F(Spoilt, SocketRepliesAndBuffersDoNotStopLaterEvents)
{
    std::mutex lock;
    std::deque<std::string> replies;
    const WebSocketServer server([&](const std::string&) {
        const std::scoped_lock held(lock);
        if (replies.empty())
            return SocketReply{good::Reply};
        const SocketReply reply{replies.front()};
        replies.pop_front();
        return reply;
    });
    const ClientPace pace;

    Repeat(12, [&] {
        {
            const std::scoped_lock held(lock);
            replies = {Spoil(good::Reply), Spoil(good::Reply), Spoil(good::Reply)};
        }
        Files::Write(Folders::Data() + "/DataBuffer", Spoil(good::Buffer));
        Files::Write(Home() + "/preferences.json", Spoil(R"({"Session": -2})"));
        UseDefaultConfigs(R"({"SocketAnalyticSettings": {"Enable": {"Default": true}, "SessionKey": "Session",
            "BufferKey": "Events", "Connection": {"Production": ")" +
                          server.Address() + R"("}}})");
        ClientPace::Listen();
        StartUp();

        // Each spoilt reply is used up by an event; the one after them has to be confirmed.
        const size_t before = server.Received().size();
        EXPECT_TRUE(WaitFor(
            [&] {
                Statistic::Send("knock");
                for (int frame = 0; frame < 20; ++frame)
                    pace.Step();
                const std::vector<std::string> received = server.Received();
                return received.size() > before + 4 && received.back().find("knock") != std::string::npos;
            },
            120));
    });
}

TEST_F(Spoilt, ThousandsOfSocketRepliesLeaveTheClientAsking)
{
    constexpr size_t Replies = 2000;
    std::mutex lock;
    std::atomic<size_t> received = 0;
    const WebSocketServer server([&](const std::string&) {
        const std::scoped_lock held(lock);
        ++received;
        return SocketReply{Spoil(good::Reply)};
    });
    UseDefaultConfigs(R"({"SocketAnalyticSettings": {"Enable": {"Default": true}, "SessionKey": "Session",
        "BufferKey": "Events", "Connection": {"Production": ")" +
                      server.Address() + R"("}}})");
    const ClientPace pace;
    ClientPace::Listen();
    StartUp();

    // Whether a reply is refused, taken for a handshake or confirms an event, the client has to go on. While it
    // retries it asks by itself; an event is added once in each of its quiet spells, since the buffer would otherwise
    // fill up with events that may never be confirmed. A server that keeps answering wrongly is asked less often, but
    // never less than once in the longest pause. A client that is quiet for longer may still be connecting on a busy
    // machine, which the game's clock does not measure: the clock then keeps to the wall's, and a client still quiet a
    // minute later has stopped asking.
    constexpr double QuietBeforeAKnock = 10;
    constexpr double QuietestOnTheGamesClock = 2 * app::SocketConnection::LongestPause;
    constexpr auto QuietestOnTheWalls = std::chrono::minutes(1);
    size_t answered = 0;
    bool hasKnocked = false;
    double quietSince = Time::PreciseUnscaledNow();
    std::optional<std::chrono::steady_clock::time_point> overdueSince;
    while (answered <= Replies) {
        if (pace.IsAsking() || received > answered) {
            answered = received;
            hasKnocked = false;
            quietSince = Time::PreciseUnscaledNow();
            overdueSince.reset();
        } else if (!hasKnocked && Time::PreciseUnscaledNow() - quietSince > QuietBeforeAKnock) {
            Statistic::Send("knock");
            hasKnocked = true;
        }
        if (!overdueSince && Time::PreciseUnscaledNow() - quietSince > QuietestOnTheGamesClock)
            overdueSince = std::chrono::steady_clock::now();
        ASSERT_FALSE(overdueSince && std::chrono::steady_clock::now() - *overdueSince > QuietestOnTheWalls)
            << "the client has stopped asking after " << answered << " replies";
        pace.Step(overdueSince.has_value());
    }
    EXPECT_THAT(TakeErrors(), HasNoException);
}

TEST_F(Spoilt, BundleIsRefusedOrWhole)
{
    // In the smallest, most of the bytes are the zip file's own. A mounted bundle, once checked, is read as the game
    // reads it.
    const std::string good = BuiltFile("bundles/animals.bundle");
    const std::string file = Home() + "/spoilt.bundle";
    const auto contentsOf = [&](const std::string& bytes) {
        Relaunch();
        Files::Write(file, bytes);
        Bundles::Mount("spoilt", file);
        Bundles::Verify(file);
        std::map<std::string, std::string> contents;
        for (const std::string& entry : Bundles::List("", ""))
            contents[entry] = Bundles::Read(entry);
        return contents;
    };

    const auto whole = contentsOf(good);
    int refusals = 0;
    for (int round = 0; round < 200; ++round) {
        try {
            EXPECT_TRUE(contentsOf(Mutations.SpoilBytes(good)) == whole) << "in round " << round;
        } catch (const ContentError&) {
            ++refusals;
        }
    }
    EXPECT_GT(refusals, 100);
}

TEST_F(Spoilt, BundleIsReadOnlyAsFarAsItsNamesUntilAnEntryIsRead)
{
    // Mounting reads the directory at the end of the file, and the rest only when an entry is first read.
    const std::string good = BuiltFile("bundles/cat.bundle");
    const std::string file = Home() + "/lazy.bundle";
    const auto bundleStart = good.find("PK\x01\x02");
    struct Case {
        const char* Name;
        std::function<std::string(std::string)> Spoil;
        bool Mounts;
        bool Reads;
    };
    const Case cases[] = {
        {"whole", [](std::string bytes) { return bytes; }, true, true},
        {"an entry's header", [](std::string bytes) { return bytes.replace(0, 4, "PKPK"); }, true, false},
        {"the directory cut short", [&](std::string bytes) { return bytes.erase(bundleStart + 10, 30); }, false, false},
        {"the end record gone", [](std::string bytes) { return bytes.substr(0, bytes.size() - 40); }, false, false},
        {"not a zip file", [](const std::string&) { return std::string(100, 'x'); }, false, false},
    };
    const auto whole = [&] {
        std::map<std::string, std::string> entries;
        Bundles::Verify(Home() + "/whole.bundle",
                        [&](const std::string& name, const std::string& bytes) { entries[name] = bytes; });
        return entries;
    };
    Files::Write(Home() + "/whole.bundle", good);
    const std::map<std::string, std::string> expected = whole();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        Relaunch();
        Files::Write(file, test.Spoil(good));
        try {
            Bundles::Mount("lazy", file);
        } catch (const ContentError& error) {
            EXPECT_FALSE(test.Mounts);
            EXPECT_THAT(error.what(), HasSubstr("lazy.bundle"));
            EXPECT_FALSE(Bundles::IsMounted("lazy"));
            continue;
        }
        ASSERT_TRUE(test.Mounts);
        const std::vector<std::string> names = Bundles::List("", "");
        EXPECT_EQ(names.size(), expected.size());
        // Read as it was when it was mounted, even once the file is gone.
        Files::Remove(file);
        try {
            for (const std::string& name : names)
                EXPECT_EQ(Bundles::Read(name), expected.at(name)) << name;
            EXPECT_TRUE(test.Reads);
        } catch (const ContentError& error) {
            EXPECT_FALSE(test.Reads);
            EXPECT_THAT(error.what(), HasSubstr("lazy.bundle"));
        }
    }
}

TEST_F(Spoilt, BundleCheckedInTheBackgroundIsNamedBeforeAnyOfItIsRead)
{
    const std::string good = BuiltFile("bundles/animals.bundle");
    const std::string file = Home() + "/spoilt.bundle";
    int named = 0;
    for (int round = 0; round < 100; ++round) {
        SCOPED_TRACE(round);
        Relaunch();
        Files::Write(file, Mutations.SpoilBytes(good));
        bool isDamaged = false;
        try {
            Bundles::Verify(file);
        } catch (const ContentError&) {
            isDamaged = true;
        }
        try {
            Bundles::Mount("spoilt", file);
        } catch (const ContentError&) {
            continue; // Its index is spoilt, which mounting finds at once.
        }
        Bundles::CheckInBackground();
        // The first entry that is read waits for the check, wherever in the file the damage is.
        std::string refusal;
        try {
            Bundles::Read(Bundles::List("", "").front());
        } catch (const ContentError& error) {
            refusal = error.what();
        }
        EXPECT_EQ(refusal.empty(), !isDamaged) << refusal;
        if (isDamaged) {
            ++named;
            EXPECT_THAT(refusal, testing::HasSubstr("spoilt.bundle"));
            EXPECT_THROW(Bundles::ThrowIfDamaged(), ContentError);
        } else {
            EXPECT_NO_THROW(Bundles::ThrowIfDamaged());
        }
    }
    EXPECT_GT(named, 20);
}

TEST_F(Spoilt, BundlesNamedFirstAreCheckedFirst)
{
    // A byte of its pictures changed: its index is whole, so it mounts, and the check finds the damage.
    std::string spoilt = BuiltFile("bundles/cat.bundle");
    spoilt[spoilt.size() / 3] ^= 0x5a;
    Relaunch();
    for (const std::string name : {"early", "late"}) {
        Files::Write(Home() + "/" + name + ".bundle", spoilt);
        Bundles::Mount(name, Home() + "/" + name + ".bundle");
    }
    const auto firstDamage = [] {
        try {
            Bundles::ThrowIfDamaged();
        } catch (const ContentError& error) {
            return std::string(error.what());
        }
        return std::string();
    };

    Bundles::CheckInBackground({"late"});
    std::string named;
    for (int tries = 0; tries < 2000 && named.empty(); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        named = firstDamage();
    }
    EXPECT_THAT(named, testing::HasSubstr("late.bundle"));
}

} // namespace mutation_test
