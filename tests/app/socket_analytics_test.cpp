/*
 * Runs the analytics client against a WebSocket server in the test itself and judges it by the
 * messages that arrive. The client opens a connection, introduces itself with setConnectionData,
 * and then sends its events; these wait in a stored buffer until a reply confirms them. The server
 * takes its replies from a queue that a test may fill with faults, and confirms once the queue is
 * empty. Most tests therefore queue replies, send events, wait for the buffers to empty and
 * compare what was received. The last ones leave the server's replies aside and test the time-out
 * and the numbering of sessions directly.
 */
#include "app/analytics/socket/socket_analytics.h"
#include "app/device/device_data.h"
#include "app/services_test.h"
#include "engine/platform/preferences.h"
#include "support/web_socket_server.h"

#include <mutex>

namespace socket_analytics_test {

using namespace app;
using namespace tests;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Serves as the answer to any function. The handshake reads the counter, which comes as text:
// after a 4 the first launch is session 5.
const SocketReply Confirmation{R"({"code": 200, "error": null, "data": {"counter": "4"}})"};

class SocketAnalytics : public ServicesTest {
protected:
    static void StartWith(const std::string& address, bool isEnabled = true)
    {
        const Json settings = Json::Object({
            {"Enable", Json::Object({{"Default", isEnabled}})},
            {"Connection", Json::Object({{"Production", address}})},
            {"SessionKey", "Session"},
            {"BufferKey", "Events"},
        });
        UseDefaultConfigs(Json::Object({{"SocketAnalyticSettings", settings}}).Write());
        StartUp();
    }

    /// The server gives these replies, and then confirms everything again.
    void ReplyNext(std::deque<SocketReply> replies)
    {
        // The server may ask for a reply on another thread while the test refills the queue.
        const std::scoped_lock lock(_mutex);
        _replies = std::move(replies);
    }

    SocketReply Reply(const std::string&)
    {
        const std::scoped_lock lock(_mutex);
        // Copied before the pop, which destroys the element at the front. One reply is used up per
        // message, whatever function it calls.
        const SocketReply reply = _replies.empty() ? Confirmation : _replies.front();
        if (!_replies.empty())
            _replies.pop_front();
        if (reply.Delivery == SocketReply::Manner::Silent)
            _pace.ExpectNoReply();
        return reply;
    }

    std::vector<Json> Calls(std::string_view function) const
    {
        std::vector<Json> calls;
        for (const std::string& message : _server.Received()) {
            if (const Json request = Json::Parse(message); request["function"].AsText() == function)
                calls.push_back(request["data"]);
        }
        return calls;
    }

    /// "name session/number"
    std::vector<std::string> Events() const
    {
        std::vector<std::string> events;
        for (const Json& event : Calls("sendEvent"))
            events.push_back(
                fmt::format("{} {}/{}", event["event"].AsText(), event["counter"].AsInt(), event["event_id"].AsInt()));
        return events;
    }

    // Opens the stored buffer by its key and does not ask the client, so it also works between
    // launches.
    static size_t Buffered(std::string key) { return Buffer<Json>(std::move(key)).Count(); }
    static bool WaitUntilAllIsConfirmed()
    {
        return WaitFor([] { return Buffered("Events") + Buffered("PropertyBuffer_AKosuiud9j") == 0; });
    }

    void StepAtTheClientsPace(int frames) const
    {
        for (; frames > 0; --frames)
            _pace.Step();
    }

    ClientPace _pace;
    std::mutex _mutex;
    std::deque<SocketReply> _replies;
    // Declared last and so destroyed first: its replies use the members above, which have to
    // outlast it.
    WebSocketServer _server{std::bind_front(&SocketAnalytics::Reply, this)};
};

TEST_F(SocketAnalytics, NothingIsSetUpWhenItIsSwitchedOffOrHasNoAddress)
{
    for (const auto& [address, isEnabled] : {std::pair{_server.Address(), false}, {"", true}}) {
        Restart();
        StartWith(address, isEnabled);
        EXPECT_THAT(Statistic::GetServices(), IsEmpty());
        EXPECT_FALSE(BufferContainer::Container().HasFile());
    }
    // Checked after both cases, so a connection made in either would show.
    EXPECT_EQ(_server.Connections(), 0);
}

TEST_F(SocketAnalytics, EventsOfALaunchWithoutNetworkFollowTheNextHandshakeInTheirOrder)
{
    StartWith("ws://" + ClosedPort());
    Statistic::Send("offline");
    Restart();
    TakeErrors();

    StartWith(_server.Address("/prod?Bundle={0}"));
    ASSERT_TRUE(WaitUntilAllIsConfirmed());
    Statistic::Send("online");
    ASSERT_TRUE(WaitUntilAllIsConfirmed());

    const Json handshake = Json::Parse(_server.Received().at(0));
    EXPECT_EQ(handshake["function"], "setConnectionData");
    EXPECT_EQ(handshake["bundle_id"], "org.tumo.game");
    EXPECT_EQ(handshake["data"].Members().size(), 20u);
    EXPECT_EQ(handshake["data"]["uid"], Service<IDeviceData>().UserIdentifier());
    // The counter of 4 makes the first launch session 5 and the second 6, although the first never
    // reached the server. Event numbers begin again at 1 with each launch.
    EXPECT_THAT(Events(), ElementsAre("app_first_launch 5/1", "offline 5/2", "app_launch 6/1", "online 6/2"));
}

TEST_F(SocketAnalytics, NoFaultOfTheHandshakeEndsTheAttempts)
{
    // One fault for each attempt: a dropped connection, a text that is not JSON, an error code, a
    // counter that is not a number, and silence. The sixth handshake is confirmed, hence the count
    // of at least 6 below.
    ReplyNext({{.Delivery = SocketReply::Manner::Drop},
               {"<html>"},
               {R"({"code": 1002})"},
               {R"({"code": 200, "data": {"counter": "four"}})"},
               {.Delivery = SocketReply::Manner::Silent}});
    // The pace learns from the client's log lines that a request is out. Without them it would run
    // the clock ahead while the reply is still on its way.
    ClientPace::Listen();
    StartWith(_server.Address());
    // The pauses between attempts run on the game's clock, which need not wait for the wall's.
    ASSERT_TRUE(WaitFor([&] {
        StepAtTheClientsPace(5);
        return Buffered("Events") == 0;
    }));

    EXPECT_GE(Calls("setConnectionData").size(), 6u);
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("NO_AUTH_TOKEN_PROVIDED")));
}

// A server that answers every call with something other than JSON, a web page say.
TEST_F(SocketAnalytics, AServerThatKeepsAnsweringWronglyIsAskedLessAndLessOften)
{
    // Far more than five connections use up, so no confirmation slips in before the count is
    // reached.
    ReplyNext(std::deque<SocketReply>(1000, SocketReply{"<html>"}));
    ClientPace::Listen();
    StartWith(_server.Address());
    const double start = Time::PreciseUnscaledNow();
    ASSERT_TRUE(WaitFor([&] {
        StepAtTheClientsPace(5);
        // Five connections have four pauses between them, which add up to the 15 seconds checked
        // below.
        return _server.Connections() >= 5;
    }));
    // After pauses of 1, 2, 4 and 8 seconds.
    EXPECT_GE(Time::PreciseUnscaledNow() - start, 15);

    // With the queue empty the server confirms again, and the events held since the start get
    // through.
    ReplyNext({});
    ASSERT_TRUE(WaitFor([&] {
        StepAtTheClientsPace(5);
        return Buffered("Events") == 0;
    }));
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("parse error")));
}

TEST_F(SocketAnalytics, ARefusedEventIsSentAgainBeforeTheNext)
{
    StartWith(_server.Address());
    // Without this wait the 404 could be spent on the handshake or on the launch event, and not on
    // "first".
    ASSERT_TRUE(WaitUntilAllIsConfirmed());
    ReplyNext({{R"({"code": 404})"}});
    Statistic::Send("first");
    Statistic::Send("second");
    ASSERT_TRUE(WaitUntilAllIsConfirmed());

    EXPECT_THAT(Events(), ElementsAre("app_first_launch 5/1", "first 5/2", "first 5/2", "second 5/3"));
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("NotFound")));
}

TEST_F(SocketAnalytics, WhatADroppedConnectionLosesIsKeptAndSentLater)
{
    StartWith(_server.Address());
    ASSERT_TRUE(WaitUntilAllIsConfirmed());
    ReplyNext({{.Delivery = SocketReply::Manner::Drop}});
    Statistic::Send("lost");
    Statistic::PropertyContainer().Set("age", 2);
    // Waits for the second handshake, so that the properties set next travel over the new
    // connection.
    ASSERT_TRUE(WaitFor([&] { return _server.Connections() == 2 && Calls("setConnectionData").size() == 2; }));

    // The upload that was dropped has failed, and does not stand in the way of the next.
    Statistic::PropertyContainer().Set("skin", "Robot");
    Statistic::PropertyContainer().Unset("name");
    ASSERT_TRUE(WaitFor([] { return Buffered("PropertyBuffer_AKosuiud9j") == 0; }));
    // The age that was lost with the first connection goes up again, merged with the later changes
    // into one call.
    EXPECT_EQ(Calls("setAmplitudeUserProperties").back()["properties"].Write(),
              R"({"setVal":{"age":2,"skin":"Robot"},"unsetVal":{"name":"-"}})");
    // The new connection alone does not bring the lost event out of the buffer. It goes after the
    // restart, ahead of that launch's own event and still numbered 5/2.
    EXPECT_EQ(Buffered("Events"), 1u);

    Restart();
    StartWith(_server.Address());
    ASSERT_TRUE(WaitUntilAllIsConfirmed());
    EXPECT_THAT(Events(), ElementsAre("app_first_launch 5/1", "lost 5/2", "lost 5/2", "app_launch 6/1"));
    TakeErrors();
}

TEST_F(SocketAnalytics, AServerWhoseCertificateIsNotTrustedHearsNothing)
{
    // Declared before the server, which is given its address, and so destroyed after it.
    const TestCertificate certificate;
    const WebSocketServer secure([](const std::string&) { return Confirmation; }, &certificate);
    StartWith(secure.Address());
    bool isRefused = false;
    // TakeErrors empties the list it returns, so |= holds on to a refusal seen in an earlier
    // round.
    ASSERT_TRUE(WaitFor([&] { return isRefused |= !TakeErrors().empty(); }));
    EXPECT_THAT(secure.Received(), IsEmpty());

    // The client is still trying, so it gets through without a restart once the certificate is
    // accepted.
    certificate.Trust();
    EXPECT_TRUE(WaitUntilAllIsConfirmed());
    TakeErrors();
}

TEST_F(SocketAnalytics, TextsArriveWholeOverAnAsciiWire)
{
    StartWith(_server.Address());
    const std::string awkward = R"(Zoë a==b C:\temp \é)";
    Statistic::Send("named", {{"awkward", awkward}, {"escaped", R"(\u0041)"}});
    ASSERT_TRUE(WaitUntilAllIsConfirmed());

    EXPECT_EQ(Calls("sendEvent").back()["parameters"], Json::Object({{"awkward", awkward}, {"escaped", "A"}}));
    // Read as unsigned char, because where char is signed the bytes of a letter such as ë are
    // negative and would pass as less than 128.
    for (const std::string& message : _server.Received())
        EXPECT_TRUE(std::ranges::all_of(message, [](unsigned char byte) { return byte < 128; })) << message;
}

TEST_F(SocketAnalytics, ACallerGivesUpOnAConnectionThatNeverComes)
{
    foundation::NullLogException nobody;
    SocketConnection neverStarted(_server.Address(), "bundle", nobody, *DeviceDataFactory::GetDeviceData());
    // With a limit of 12 seconds there is no outcome at 11.9, and at 12.1 there is a 504, the HTTP
    // status for a time-out.
    const BaseWebFunctionExecutor executor(neverStarted, 12);
    const auto outcome = Start(executor.InvokeFunction(GetConnectionFunction("bundle")));
    RunFor(11.9f);
    EXPECT_FALSE(outcome.IsReady());
    RunFor(0.2f);
    EXPECT_EQ(outcome.Get().StatusCode, 504);
}

TEST_F(SocketAnalytics, EventsThatAreRenumberedLeaveTheBufferTogether)
{
    SessionManager sessions("Session");
    EventBuffer buffer(sessions, "Events");
    AnalyticEvent event;
    // Sessions that wait for the server's counter have negative numbers: a counter of 10 turns -1
    // into 11 and -2 into 12.
    for (const int session : {-1, -2, -2}) {
        event.SessionId = session;
        buffer.Add(event);
    }
    sessions.SetSession(10);

    // One event is asked for, yet all three come, because they have just been renumbered. The next
    // call finds the numbers settled and gives one.
    EXPECT_EQ(buffer.GetRange(1).size(), 3u);
    EXPECT_EQ(buffer.GetRange(1).size(), 1u);
    EXPECT_EQ(buffer.Get(2)->SessionId, 12);
    EXPECT_FALSE(buffer.Get(3));
}

TEST_F(SocketAnalytics, EachLaunchBeforeTheFirstHandshakeKeepsASessionOfItsOwn)
{
    struct Case {
        int Launches, FromServer;
        std::vector<int> Sessions;
    };
    // A counter of 4 makes two launches 5 and 6, and 10 makes three launches 11 to 13, but a
    // counter of 1 gives 1 to 3 and not 2 to 4.
    for (const Case& row : {Case{2, 4, {5, 6}}, {3, 1, {1, 2, 3}}, {3, 10, {11, 12, 13}}}) {
        // Forgets the sessions of the row before, so that each row begins like a first launch.
        engine::Preferences::Remove("Session");
        std::optional<SessionManager> sessions;
        std::vector<int> numbers;
        for (int launch = 1; launch <= row.Launches; ++launch) {
            // A new manager on the same key stands for a new launch: it goes on from what the one
            // before has stored.
            sessions.emplace("Session");
            numbers.push_back(sessions->Session());
        }
        // The counter in the key gives each row a buffer of its own, free of the events of earlier
        // rows.
        EventBuffer buffer(*sessions, "Events" + std::to_string(row.FromServer));
        AnalyticEvent event;
        for (const int session : numbers) {
            event.SessionId = session;
            buffer.Add(event);
        }
        sessions->SetSession(row.FromServer);
        ASSERT_EQ(sessions->Session(), row.Sessions.back());

        std::vector<int> renumbered;
        for (const AnalyticEvent& sent : buffer.GetRange(1))
            renumbered.push_back(sent.SessionId);
        EXPECT_EQ(renumbered, row.Sessions) << row.Launches << " launches, " << row.FromServer;
    }
}

} // namespace socket_analytics_test
