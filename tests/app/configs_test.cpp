/*
 * Checks where a game's configuration values come from: sources asked by priority, a server's
 * document or template, the copy stored from an earlier fetch, and the built-in defaults. The
 * fixture launches the whole application against a local server at a simulated hour, so that one
 * test can go through several launches and see what was kept between them. The later tests skip
 * the launch and drive a single source, bridge or condition parser directly.
 */
#include "app/config/config_templates.h"
#include "app/config/configs_sources_factory.h"
#include "app/services_test.h"
#include "engine/platform/crash_log.h"
#include "engine/platform/files.h"
#include "engine/platform/wall_clock.h"
#include "support/http_server.h"

namespace configs_test {

using namespace app;
using namespace tests;
using testing::HasSubstr;

std::unique_ptr<IConfigSource> SourceOf(std::string_view json)
{
    return std::make_unique<DefaultConfigsSource>(Json::Parse(json), "Test");
}

class Configs : public ServicesTest {
protected:
    /// Launches the game `hours` after the first time, with fetching on, and gives what "Greeting" then is.
    std::string GreetingAtLaunch(double hours, const std::string& address)
    {
        Restart();
        // Hours are counted from one fixed moment, so the age of stored values depends on the
        // arguments alone and not on how long a test takes.
        WallClock::Simulate(DateTime({2024, 6, 1}, TimeZone::Local) + TimeSpan::FromHours(hours));
        UseDefaultConfigs(R"({"Greeting": "built in", "Count": 1})");
        ConfigSettings& settings = ConfigSettingsProvider::GetConfigSettings();
        // The settings have to be in place before `StartUp`, since the fetch begins there and the
        // value is read right after it.
        settings.FirebaseConfigsFetchEnabled = true;
        settings.FirebaseConfigsFetchTimeOutSeconds = _timeOut;
        settings.FirebaseConfigsEndpoint = delivery::Endpoint::Unchecked(address, "");
        StartUp();
        return Service<IConfigsProvider>().GetConfig<std::string>("Greeting");
    }

    HttpServer _server;
    int _timeOut = 10;
};

TEST_F(Configs, TheFirstSourceWithAFittingValueAnswers)
{
    ConfigsProvider configs;
    // The source registered with 5 is asked before the one with 1, whatever the order of
    // registration. "A" is therefore 5, but "C" is 1, as "many" is no integer, and the null "D" is
    // passed over too. The text "[4, 5]" is then read as a list.
    configs.RegisterSource(SourceOf(R"({"A": 1, "B": 1, "C": 1, "D": "[4, 5]"})"), 1);
    configs.RegisterSource(SourceOf(R"({"A": 5, "C": "many", "D": null})"), 5);
    // A priority can be taken only once; a second source with 1 would leave the order open.
    EXPECT_THROW(configs.RegisterSource(SourceOf("{}"), 1), std::invalid_argument);

    EXPECT_EQ(configs.GetConfig<int>("A"), 5);
    EXPECT_EQ(configs.GetConfig<int>("B"), 1);
    EXPECT_EQ(configs.GetConfig<int>("C"), 1);
    EXPECT_EQ(configs.GetConfig<std::vector<int>>("D"), (std::vector{4, 5}));
    EXPECT_FALSE(configs.TryGetConfig<int>("E"));
    EXPECT_THROW(configs.GetConfig<int>("E"), std::out_of_range);
}

TEST_F(Configs, FetchedValuesComeBeforeTheDefaultsAndAreKeptForAnHour)
{
    _server.Answer("/configs", {R"({"Greeting": "first", "Count": "many"})"});
    EXPECT_EQ(GreetingAtLaunch(0, _server.Address("/configs")), "first");
    // The fallback works key by key: "many" doesn't fit an integer, so the built-in 1 answers
    // although "Greeting" came from the server.
    EXPECT_EQ(Service<IConfigsProvider>().GetConfig<int>("Count"), 1);

    _server.Answer("/configs", {R"({"Greeting": "second"})"});
    // Half an hour later the stored value still answers and the server isn't asked. After two
    // hours it is, which makes two requests for three launches.
    EXPECT_EQ(GreetingAtLaunch(0.5, _server.Address("/configs")), "first");
    EXPECT_EQ(GreetingAtLaunch(2, _server.Address("/configs")), "second");
    EXPECT_EQ(_server.CountOf("/configs"), 2);
}

TEST_F(Configs, AFetchedRecordMayReadFurtherKeys)
{
    struct Pointer : INestedConfig {
        static Pointer FromJson(const Json& json)
        {
            Pointer pointer;
            pointer.Key = json.AsText();
            return pointer;
        }
        // Runs after `FromJson`, when the key is known. The fetched text "Count" becomes the key,
        // and the lookup gives 1 from the built-in values, as the fetched document has no such
        // member.
        void InitializeNestedValues(IConfigSource& source) override { Target = source.TryGetConfig<int>(Key); }

        std::string Key;
        std::optional<int> Target;
    };
    _server.Answer("/configs", {R"({"Greeting": "Count"})"});
    GreetingAtLaunch(0, _server.Address("/configs"));
    EXPECT_EQ(Service<IConfigsProvider>().GetConfig<Pointer>("Greeting").Target, 1);
}

TEST_F(Configs, AFailedFetchIsReportedAndLeavesTheDefaults)
{
    _server.Answer("/garbage", {"<html>"});
    const TestCertificate untrusted;
    // Its document would fit, so only the certificate can be the reason for refusing it.
    HttpServer impostor(&untrusted);
    impostor.Answer("/configs", {R"({"Greeting": "forged"})"});

    // In turn: an answer that is no JSON, a path without an answer, the foreign certificate, a
    // port where nobody listens, and no address at all.
    for (const std::string& address : {_server.Address("/garbage"), _server.Address("/missing"),
                                       impostor.Address("/configs"), "http://" + ClosedPort(), std::string()}) {
        // Each launch is at hour 0 and yet reports a failure of its own, so a failed fetch isn't
        // kept for an hour as a good one is.
        EXPECT_EQ(GreetingAtLaunch(0, address), "built in") << address;
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("Configs fetch failed"))) << address;
    }
    EXPECT_THAT(Files::Read(CrashLog::Path()).value_or(""), HasSubstr("no JSON object (uid "));
}

TEST_F(Configs, ASlowServiceDoesNotHoldUpTheStartAndItsValuesCountFromTheNextLaunch)
{
    _timeOut = 1;
    _server.Answer("/configs", Silence);
    EXPECT_EQ(GreetingAtLaunch(0, _server.Address("/configs")), "built in");
    // The start waits for the fetch no longer than the timeout of one second; the rest is leeway.
    EXPECT_LT(Time::UnscaledNow(), 1.2f);

    _server.Answer("/configs", {R"({"Greeting": "late"})"});
    // A new client sees the success, so the status isn't held in the client that fetched.
    ASSERT_TRUE(WaitFor([] { return HostedConfigClient({}).Status() == LastFetchStatus::Success; }));
    EXPECT_EQ(Service<IConfigsProvider>().GetConfig<std::string>("Greeting"), "built in");
    // Six minutes later is well within the hour, so "late" can come from the store.
    EXPECT_EQ(GreetingAtLaunch(0.1, _server.Address("/configs")), "late");
}

TEST_F(Configs, TheEndpointSourceFallsBackOnTheLastGoodDocumentOfItsVersion)
{
    // Each call builds a new source, as a launch would. What one call leaves for the next is the
    // stored document, kept by version; the 0 shows that neither server nor store had a value.
    const auto valueAfter = [&](const HttpReply& reply, const std::string& version) {
        _server.Answer("/document", reply);
        auto bridge = std::make_unique<EndpointConfigLoadingBridge>(delivery::Endpoint(_server.Address("/document")));
        RemoteConfigsFromEndpointSource source(std::move(bridge), SourceOf(R"({"A": 0})"), true, version);
        Finish(source.InitializeAsync());
        return source.TryGetConfig<int>("A");
    };

    EXPECT_EQ(valueAfter({R"({"A": 1})"}, "1.0"), 1);
    // A refusal, an empty object, a list and a document cut short all count as no answer, and the
    // stored 1 stays.
    for (const HttpReply& useless : {HttpReply{.Status = 403}, HttpReply{"{}"}, HttpReply{"[2]"}, HttpReply{"{\"A"}})
        EXPECT_EQ(valueAfter(useless, "1.0"), 1) << useless.Body;
    // Nothing is stored for 1.1, and the document of 1.0 isn't used for it.
    EXPECT_EQ(valueAfter({.Status = 500}, "1.1"), 0);
}

TEST_F(Configs, TheWorkingBridgeAsksAgainOnlyAfterItsDelay)
{
    WallClock::Simulate(DateTime({2024, 6, 1}, TimeZone::Local));
    EndpointConfigLoadingBridgeEditor bridge(delivery::Endpoint(_server.Address("/document")), 30);
    _server.Answer("/document", {"old"});
    EXPECT_EQ(Finish(bridge.LoadConfigAsync()), "old");
    _server.Answer("/document", {"new"});
    // Within the 30 seconds the bridge repeats the text it has; 31 seconds later it asks again.
    EXPECT_EQ(Finish(bridge.LoadConfigAsync()), "old");
    RunFor(31);
    EXPECT_EQ(Finish(bridge.LoadConfigAsync()), "new");
}

TEST_F(Configs, ConditionsCompareVersionsNumberByNumber)
{
    const ConditionFacts facts{
        .AppId = "game", .AppVersion = "1.2.0", .BuildVersion = "12", .DeviceLanguageCode = "en"};
    const auto fits = [&](const char* expression) {
        return RemoteConfigTemplatesConditionsParser::TryToFitCondition({"Test", expression}, facts);
    };

    // Compared as text, 1.2.0 would come after 1.10 and 12 before 9; by numbers, 2 is less than 10
    // and 12 more than 9. The language is matched whatever its case.
    for (const char* fitting : {"app.version >= '1.2'", "app.version < '1.10'", "app.version.matches(['^1'])",
                                "app.build <= '12.'", "device.language in ['de', 'EN']", "percent <= 50",
                                "app.id == 'game' && app.build > '9' && app.version != '1.3'"})
        EXPECT_TRUE(fits(fitting)) << fitting;
    // Equality is stricter than the order: 1.2.0 is at least 1.2 but not equal to it.
    for (const char* other : {"app.version == '1.2'", "app.id == 'other'", "app.id == 'game' && app.build < '12'"})
        EXPECT_FALSE(fits(other)) << other;
    // An expression the parser can't handle throws, so it isn't mistaken for a condition that
    // doesn't hold.
    for (const char* bad : {"", "app.id != 'game'", "app.version > 'one'", "app.version.contains(['1'])"})
        EXPECT_THROW(fits(bad), std::invalid_argument) << bad;
}

TEST_F(Configs, ATemplateServesTheFirstFittingValueAlsoWhenTheServerIsGone)
{
    _server.Answer("/org.tumo.game", {R"({
        "conditions": [{"name": "A", "expression": "app.id == 'game'"}, {"name": "B", "expression": "app.build > '1'"},
                       {"name": "C", "expression": "app.build > '7'"}],
        "parameters": {
            "Order": {"defaultValue": {"value": "default"},
                      "conditionalValues": {"C": {"value": "c"}, "B": {"value": "b"}, "A": {"value": "a"}}},
            "Twice": {"defaultValue": {"value": "top"}}},
        "parameterGroups": {"Group": {"parameters": {"Twice": {"defaultValue": {"value": [1]}}}}}})"});
    // The bridge fills in the placeholder; the answers are registered under the finished path.
    const delivery::Endpoint endpoint(_server.Address("/{0}"));

    for (int launch = 0; launch < 2; ++launch) {
        FirebaseRemoteConfigsLoadingBridgeEditor bridge("Cache", "game", "7", endpoint, 0);
        Finish(bridge.FetchAsync());
        EXPECT_TRUE(bridge.IsFetchSuccess());
        // "C" comes first in the parameter, but 7 is not above 7. "B" is next and holds, as 7 is
        // above 1, so "A" after it isn't reached.
        EXPECT_EQ(bridge.GetConfigValue("Order"), "b");
        // The value in the group wins over the one at the top, and a list is given as its JSON
        // text.
        EXPECT_EQ(bridge.GetConfigValue("Twice"), "[1]");
        // From the second round on the server fails, so the same values must come from what the
        // first round stored, and the fetch still counts as a success.
        _server.Answer("/org.tumo.game", {.Status = 500});
    }
}

} // namespace configs_test
