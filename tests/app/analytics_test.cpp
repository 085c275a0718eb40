/*
 * Checks the way of an event from its sender through `Statistic` to the registered services, and
 * the records, session numbers and error reports around it. `Recorder` is such a service and keeps
 * what it hears as text, while `Tablet` gives fixed device data, so that whole JSON documents can
 * be compared. Services are registered by pointer, and a test sends only after it has added its
 * recorder.
 */
#include "app/analytics/analytics_records.h"
#include "app/analytics/crashlytics_log_exception.h"
#include "app/analytics/game_play_analytics_sender.h"
#include "app/analytics/session_manager.h"
#include "app/analytics/statistic.h"
#include "app/device/device_data.h"
#include "delivery/web/internet_checker.h"
#include "engine/formats/pattern.h"
#include "engine/platform/crash_log.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "foundation/routines.h"
#include "support/engine_test.h"

namespace analytics_test {

using namespace app;
using testing::ElementsAre;
using testing::SizeIs;

struct Recorder : IAnalyticService {
    void SendEvent(std::string_view name, const Json& parameters) override
    {
        // One string holds name and parameters, so a single comparison covers the order, the names
        // and the JSON. An event without parameters ends in "null".
        Events.push_back(fmt::format("{} {}", name, parameters.Write()));
    }

    std::vector<std::string> Events;
};

struct Tablet : IDeviceData {
    std::string UserIdentifier() const override { return "user"; }
    std::string DeviceIdentifier() const override { return "device"; }
    std::string AdvertisingIdentifier() const override { return "ad"; }
    bool AdvertisingTrackingEnabled() const override { return false; }
    std::string SystemLanguage() const override { return "en-US"; }
    std::string PackageName() const override { return "package"; }
    std::string ApplicationVersion() const override { return "1.0"; }
    std::string BuildVersion() const override { return "7"; }
    std::string InstallDate() const override { return "2020-05-01"; }
    std::int64_t TimeStamp() const override { return 0; }
    std::string DevicePlatform() const override { return "platform"; }
    std::string DeviceOSVersion() const override { return "os"; }
    std::string DeviceModel() const override { return "model"; }
    std::string DeviceManufacturer() const override { return "maker"; }
    std::string DeviceBrand() const override { return "brand"; }
    Json ToJson() const override { return {}; }
};

using Analytics = tests::EngineTest;

TEST_F(Analytics, AServiceHearsEachEventOnceWhileItIsRegistered)
{
    Recorder recorder;
    Statistic::Send("before");
    Statistic::AddService(&recorder);
    // The second registration is refused with an error; had it counted, each event below would be
    // recorded twice.
    Statistic::AddService(&recorder);
    Statistic::Send("app_launch");
    Statistic::Send("click", {{"character", "Robot"}});
    Statistic::RemoveService(&recorder);
    Statistic::Send("after");

    EXPECT_THAT(recorder.Events, ElementsAre("app_launch null", R"(click {"character":"Robot"})"));
    EXPECT_THAT(TakeErrors(), ElementsAre("Statistic: Analytics service analytics_test::Recorder is already added"));
}

TEST_F(Analytics, GameplayEventsNameTheirGame)
{
    Recorder recorder;
    Statistic::AddService(&recorder);
    const GamePlayAnalyticsSender cat("Pets", "Cat");
    // A `game_name` among the parameters wins over the sender's own: the event says "Kitten", not
    // "Cat".
    cat.SendGameStartedEvent(Json::Object({{"is_first", true}, {"game_name", "Kitten"}}));
    // An empty level name is left out of the event, whereas the empty category and game further
    // down are replaced by placeholders.
    cat.SendLevelStartedEvent("");
    cat.SendLevelCompletedEvent("find", Json::Object({{"time", 2.0f}}));
    GamePlayAnalyticsSender("", "").SendGamePlayedEvent();

    EXPECT_THAT(recorder.Events,
                ElementsAre(R"(game_started {"category_name":"Pets","game_name":"Kitten","is_first":true})",
                            R"(level_started {"game_name":"Cat"})",
                            R"(level_completed {"game_name":"Cat","level_name":"find","time":2.0})",
                            R"(game_played {"category_name":"undefined_category","game_name":"undefined_game"})"));
    EXPECT_THAT(TakeErrors(), SizeIs(2));
}

TEST_F(Analytics, SessionsCountDownUntilTheServerNumbersThem)
{
    struct Case {
        int Launches, FromServer, Expected;
    };
    // Until the server gives a number, launches count down: the second is -2. A server's 1 turns
    // the count positive, so three launches give 3, while 10 is added to it: 10 + 2 = 12.
    for (const Case& row : {Case{1, -1, -1}, {2, -1, -2}, {1, 1, 1}, {3, 1, 3}, {2, 10, 12}}) {
        Preferences::Remove("session");
        // Constructing a manager counts as a launch, so temporaries stand for the earlier ones.
        for (int launch = 1; launch < row.Launches; ++launch)
            SessionManager("session");
        SessionManager session("session");
        session.SetSession(row.FromServer);
        EXPECT_EQ(session.Session(), row.Expected);
        EXPECT_FALSE(session.IsDirty);
    }

    // The last row left 12 stored, so this launch is number 13. The server's 3 does not change
    // that, but marks the manager dirty.
    SessionManager numbered("session");
    EXPECT_TRUE(EventBundle(Tablet(), {}, numbered).IsUpdateRequired);
    EXPECT_FALSE(numbered.IsDirty);
    numbered.SetSession(3);
    EXPECT_EQ(numbered.Session(), 13);
    EXPECT_TRUE(numbered.IsDirty);
}

TEST_F(Analytics, PropertyChangesAreGroupedByAction)
{
    // "a" is set twice under the same action, and the later value, 3, is the one kept. Unsetting
    // "a" is another action and stands beside it.
    const UserPropertyBundle bundle(
        Tablet(), {{"setVal", "a", 1}, {"setVal", "b", 2}, {"unsetVal", "a", "-"}, {"setVal", "a", 3}});
    // Going through `FromJson` and back shows that reading loses nothing of what was written. Note
    // that `user_id` carries the advertising identifier and `uid` the user's.
    EXPECT_EQ(
        UserPropertyBundle::FromJson(bundle.ToJson()).ToJson().Write(),
        R"({"bundle_id":"package","device_id":"device","properties":{"setVal":{"a":3,"b":2},"unsetVal":{"a":"-"}},)"
        R"("additional":{"device_model":"model","device_manufacturer":"maker","device_brand":"brand",)"
        R"("app_version":"1.0","os_name":"os","platform":"platform","language":"en-US","user_id":"ad",)"
        R"("device_id":"device","uid":"user"}})");
}

TEST_F(Analytics, AStoredEventNeedsItsRequiredMembers)
{
    const Json stored =
        Json::Parse(R"({"event":"app_launch","parameters":null,"type":"in_app","timestamp":1588327200000,)"
                    R"("session_timestamp":1588327200,"counter":-1,"event_id":1})");
    EXPECT_EQ(AnalyticEvent::FromJson(stored).ToJson(), stored);
    // Each round takes one member from a fresh copy, so the exception can only be due to that one.
    for (const char* required : {"event", "type", "timestamp"}) {
        Json lacking = stored;
        lacking.Remove(required);
        EXPECT_THROW(AnalyticEvent::FromJson(lacking), JsonError) << required;
    }
}

TEST_F(Analytics, ARepeatedErrorIsReportedOnceInFiveSeconds)
{
    // Counts the message in the crash log's file; a file that isn't there counts as empty.
    const auto reports = [] {
        return Pattern("socket closed").AllIn(Files::Read(CrashLog::Path()).value_or("")).size();
    };
    const std::runtime_error error("socket closed");
    foundation::CancellationTokenSource cancellation;
    CrashlyticsLogException logger(cancellation.Token());
    logger.Log(error);
    EXPECT_EQ(reports(), 0u) << "offline";

    delivery::InternetChecker::Library().SetInternetReachable(true);
    // With the offline call that makes four calls but two reports: one within 4.9 seconds, the
    // second within the next 6.
    for (int i = 0; i < 3; ++i)
        logger.Log(error);
    RunFor(4.9f);
    EXPECT_EQ(reports(), 1u);
    RunFor(6);
    EXPECT_EQ(reports(), 2u);

    logger.Log(error);
    // Cancelled before any time passes, the last call never gets to the file, so the count stays
    // at 2.
    cancellation.Cancel();
    RunFor(6);
    EXPECT_EQ(reports(), 2u);
}

} // namespace analytics_test
