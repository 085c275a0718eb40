/*
 * Runs the web layer against the fixture's local server and checks what its callers rely on:
 * status and error texts, time and size limits, what the log may show, and when a connection
 * change is reported. Calls that return a task are driven by Finish; routines are started under an
 * owner and advance while WaitFor or RunFor runs frames. The connection tests share the state
 * behind InternetChecker::Game() and InternetChecker::Library(), so the order of subscribing,
 * probing and unsubscribing matters in them. Some tests look for an answer without running a
 * frame, which makes the immediate answer part of what they check.
 */
#include "delivery/delivery_test.h"
#include "delivery/web/feedback.h"
#include "delivery/web/rest_api.h"
#include "delivery/web/web_tools.h"
#include "engine/formats/crypto.h"

namespace web_test {

using namespace delivery;
using namespace engine;
using namespace tests;
using testing::ElementsAre;
using testing::HasSubstr;
using WebCalls = DeliveryTest;
using Internet = DeliveryTest;

struct SmallDevice : IDeviceRecord {
    Json ToJson() const override { return Json::Object({{"uid", "7"}}); }
};

// Starts the routine and returns at once; the caller has to run frames until the future is ready,
// unless the routine answers in its first step.
Future<TransporterResponse> StartGetRoutine(const Endpoint& endpoint)
{
    const Future<TransporterResponse> answer;
    StartRoutine(Owner::Process(),
                 RestAPI::GetRoutine(endpoint, [answer](const auto& response) { answer.Set(response); }));
    return answer;
}

// Puts status, error and data into one text, such as "200 [] fine", so that a failed comparison
// shows all three.
std::string Outcome(const TransporterResponse& response)
{
    return fmt::format("{} [{}] {}", response.StatusCode, response.Error, response.Data);
}

TEST_F(WebCalls, EachStyleOfCallReportsItsOwnStatusAndMessage)
{
    Server.Answer("/ok", {"fine"});
    Server.Answer("/made", {"new", 201});
    Server.Answer("/gone", {"no such thing", 404});
    // Blocking holds for Get, Post and Web::PostAsync, Async for GetAsync alone, and Routine for
    // PostAsync as well as the GET routine. The columns part on a 404 with a body: the first
    // reports status 0, the second keeps 404 with the standard text, the third puts the server's
    // own words into the error. Without a body, as for /none, the third falls back to the standard
    // text.
    const struct {
        std::string Address, Blocking, Async, Routine;
    } cases[] = {
        {Server.Address("/ok"), "200 [] fine", "200 [] fine", "200 [] fine"},
        {Server.Address("/made"), "201 [Created] new", "201 [Created] new", "201 [] new"},
        {Server.Address("/gone"), "0 [HTTP 404 Not Found] ", "404 [HTTP 404 Not Found] ", "404 [no such thing] "},
        {Server.Address("/none"), "0 [HTTP 404 Not Found] ", "404 [HTTP 404 Not Found] ", "404 [HTTP 404 Not Found] "},
        {"http://" + ClosedPort(), "0 [Couldn't connect to server] ", "0 [Couldn't connect to server] ",
         "0 [Couldn't connect to server] "},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.Address);
        const Endpoint endpoint(expected.Address);
        EXPECT_EQ(Outcome(RestAPI::Get(endpoint)), expected.Blocking);
        EXPECT_EQ(Outcome(RestAPI::Post(endpoint, "{}")), expected.Blocking);
        EXPECT_EQ(Outcome(Finish(Web::PostAsync(expected.Address, "", "{}"))), expected.Blocking);
        EXPECT_EQ(Outcome(Finish(RestAPI::GetAsync(endpoint))), expected.Async);
        EXPECT_EQ(Outcome(Finish(RestAPI::PostAsync(endpoint, "{}"))), expected.Routine);
        const Future<TransporterResponse> answer = StartGetRoutine(endpoint);
        ASSERT_TRUE(WaitFor([&] { return answer.IsReady(); }));
        EXPECT_EQ(Outcome(answer.Get()), expected.Routine);
    }
    // The raw bytes are filled by Web::Get only; RestAPI::Get leaves them empty even on success.
    EXPECT_EQ(RestAPI::Get(Endpoint(Server.Address("/ok"))).DownloadedBytes, "");
    EXPECT_EQ(Web::Get(Server.Address("/ok"), "").DownloadedBytes, "fine");
}

TEST_F(WebCalls, SilenceEndsAtTheTimeOutOrAtTheRoutinesDeadline)
{
    Server.Answer("/", Silence);
    // The limit of 50 ends the blocking and the async call. The routine goes by its own deadline
    // of 7 seconds: it is still waiting after 6.9 and has answered 408 by 7.1.
    const Endpoint endpoint(Server.Address("/"), 50);
    EXPECT_EQ(Outcome(RestAPI::Get(endpoint)), "0 [The request timed out] ");
    EXPECT_EQ(Outcome(Finish(RestAPI::GetAsync(endpoint))), "0 [The request timed out] ");

    const Future<TransporterResponse> answer = StartGetRoutine(endpoint);
    RunFor(6.9f);
    EXPECT_FALSE(answer.IsReady());
    RunFor(0.2f);
    EXPECT_EQ(Outcome(answer.Get()), "408 [Custom delay timeout 7] ");
}

// A server that answers with a document far larger than any config or catalogue, announced or not.
TEST_F(WebCalls, AnAnswerFarLargerThanAConfigIsRefusedBeforeItIsHeld)
{
    Server.Answer("/announced", {.Delivery = HttpReply::Manner::Endless, .Length = std::uint64_t{200} << 20});
    Server.Answer("/streamed", {.Delivery = HttpReply::Manner::Endless});
    for (const std::string path : {"/announced", "/streamed"}) {
        const TransporterResponse response = RestAPI::Get(Endpoint(Server.Address(path)));
        EXPECT_THAT(response.Error, HasSubstr("larger than 524288 bytes")) << path;
        // The part received before the refusal must not be handed on as if it were the answer.
        EXPECT_EQ(response.Data, "") << path;
    }
}

// A server that sends an answer a byte at a time, and one that sends it in good pieces, if slowly.
TEST_F(WebCalls, ATransferBelowItsSlowestRateIsGivenUpAndOneAboveItGoesToItsFile)
{
    const std::string body(2000, 'x');
    Server.Answer("/drip", {.Body = body, .Delivery = HttpReply::Manner::Drip, .Pause = 0.5f});
    Server.Answer("/trickle", {.Body = body, .Delivery = HttpReply::Manner::Trickle, .Pause = 0.2f});
    // At one byte each 0.5 s the drip brings about 4 bytes in 2 seconds, far below 100. The
    // trickle pauses only 0.2 s, so about ten pieces fall into the same span.
    const HttpRate slowest{.Bytes = 100, .Seconds = 2};
    const std::string file = Home() + "/answer";

    const HttpResponse dripped = Http::Send({.Url = Server.Address("/drip"), .SlowestRate = slowest});
    EXPECT_TRUE(dripped.IsTooSlow);
    EXPECT_EQ(dripped.Error, "The answer came slower than 100 bytes in 2 s");
    const HttpResponse trickled =
        Http::Send({.Url = Server.Address("/trickle"), .BodyFile = file, .SlowestRate = slowest});
    EXPECT_EQ(trickled.Error, "");
    // With a BodyFile the content goes to the file alone, and Body stays empty on success.
    EXPECT_EQ(trickled.Body, "");
    EXPECT_EQ(Files::Read(file), body);
}

TEST_F(WebCalls, AnEmptyOrLocalAddressFromAConfigIsNeverAsked)
{
    // No frame is run before Get, so the routine has to answer as soon as it is started.
    EXPECT_EQ(StartGetRoutine(Endpoint::FromJson(Json::Object())).Get().StatusCode, 0);
    EXPECT_EQ(Finish(RestAPI::GetAsync(Endpoint("local://site/probe.txt"))).StatusCode, 0);
}

TEST_F(WebCalls, KeyAndPasswordReachTheServerButNotTheLog)
{
    // One character more than the log keeps: the entry for this response must hold exactly 10,000
    // of them.
    Server.Answer("/check", {std::string(10'001, 'x')});
    RestAPI::SetLogEnabled(true);
    const SmallDevice device;
    BaseRequestData data(device);
    data.AddRequestParameter("secretString", "first");
    // The same name again replaces the first value. The quote inside is escaped in the body, and
    // masking has to go past it, or "sesame" would stay in the log.
    data.AddRequestParameter("secretString", "open \"sesame");
    const TransporterResponse response =
        Finish(BaseRequestExecutor(Endpoint(Server.Address("/check"), "key-42")).RequestAsync(data));
    // Asked without a key, to show that the key header is then left out while the content type is
    // still sent.
    RestAPI::Get(Endpoint(Server.Address("/check")));

    const std::vector<ReceivedRequest> requests = Server.Requests();
    EXPECT_EQ(requests.at(0).Body, R"({"device_data":{"uid":"7"},"secretString":"open \"sesame"})");
    EXPECT_EQ(requests[0].Headers.at("x-api-key"), "key-42");
    EXPECT_EQ(requests.at(1).Headers.at("content-type"), "application/json");
    EXPECT_FALSE(requests[1].Headers.contains("x-api-key"));

    EXPECT_THAT(Logged.at(0), HasSubstr("\nData: "
                                        R"({"device_data":{"uid":"7"},"secretString":"***"})"
                                        "\nTimeoutLimitation: 7000\n"));
    EXPECT_THAT(Logged.at(1), testing::EndsWith("\nData: " + response.Data.substr(1) + "\n"));
    EXPECT_EQ(TimesLogged("sesame") + TimesLogged("key-42"), 0);
}

TEST_F(WebCalls, FeedbackIsPostedUnlessBlankAndOnly200IsSuccess)
{
    const Json endpoints = Json::Object({{"Production", Json::Object({{"Url", Server.Address("/mail")}})}});
    const SmallDevice device;
    Feedback feedback(device, FeedbackSettings::FromJson(Json::Object({{"Endpoint", endpoints}})).Endpoint());
    // The blank text is refused before anything is sent, which the later look at request 0
    // confirms: that one is already "Grüße".
    EXPECT_EQ(Finish(feedback.SendMailAsync("a@b.c", " \n")).Error, "Input massage can`t be empty");

    Server.Answer("/mail", {});
    Finish(feedback.SendMailAsync("", "Grüße"));
    EXPECT_EQ(Server.Requests().at(0).Body, R"({"email":"","feedback_message":"Grüße","device_data":{"uid":"7"}})");
    EXPECT_EQ(TimesLogged("Feedback sent successfully"), 1);

    // 201 is a success in HTTP, yet here it has to be logged as a failure.
    Server.Answer("/mail", {.Status = 201});
    Finish(feedback.SendMailAsync("", "Hello"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Feedback sent failed with error: ")));
}

TEST(Endpoint, DerivedOnesKeepTheKeyAndTheTimeOut)
{
    const Endpoint endpoint("http://a/{0}", "key", 100);
    // The first parameter is joined with "?" and later ones with "&", also when they come from a
    // second call.
    EXPECT_EQ(
        endpoint.FormatUrl("b").AddParameters({{"x", "1"}, {"y", "2"}}).AddParameters({{"z", "3"}}).ToJson().Write(),
        R"({"Url":"http://a/b?x=1&y=2&z=3","Key":"key","TimeoutLimitation":100})");
    // The argument 1 cannot fill a placeholder named b: the Try form gives the address back
    // unchanged, the plain form throws.
    EXPECT_EQ(Endpoint("http://a/{b}").TryFormatUrlOrGetOriginal(1).Url(), "http://a/{b}");
    EXPECT_ANY_THROW(Endpoint("http://a/{b}").FormatUrl(1));
    EXPECT_THROW(endpoint.CloneWithNewUrl(""), std::invalid_argument);
    EXPECT_THROW(Endpoint("http://a", ""), std::invalid_argument);
    // A limit of 70'000 is refused while the JSON is read, so it surfaces as a JsonError.
    EXPECT_THROW(Endpoint::FromJson(Json::Object({{"TimeoutLimitation", 70'000}})), JsonError);
}

TEST_F(WebCalls, ToolsReadQueriesEscapeHashAndMask)
{
    // Both "&" and ";" separate pairs, and a repeated name joins its values with a comma. "b==2"
    // gives 2, "c=d=e" keeps its second "=", "=v" becomes a name without a value, and a lone "="
    // is dropped.
    EXPECT_EQ(WebTool::DecodeQueryParameters("page?a=1&b==2;a=3&x&=v&c=d=e&="),
              (QueryParameters{{"a", "1,3"}, {"b", "2"}, {"x", ""}, {"v", ""}, {"c", "d=e"}}));
    EXPECT_TRUE(WebTool::DecodeQueryParameters("a=1&b=2").empty());
    // Printable ASCII stays as it is, the quote included. The emoji lies beyond 16 bits and
    // becomes a surrogate pair.
    EXPECT_EQ(WebTool::ConvertSpecificLettersToUnicode("~ \"\né😀\x7f"), R"(~ "\u000a\u00e9\ud83d\ude00\u007f)");

    EXPECT_EQ(HashAlgorithmsTool::GetHashWithAlgorithm("ab", "MD5", "c"), "kAFQmDzST7DWlj99KOF/cmM=");
    // Without a given salt each call makes a new one and appends it to the 32 bytes of the digest.
    // Cutting it off there and passing it back has to reproduce the same hash.
    const std::string salted = HashAlgorithmsTool::GetHashWithAlgorithm("ab", "SHA256");
    EXPECT_EQ(HashAlgorithmsTool::GetHashWithAlgorithm("ab", "SHA256", FromBase64(salted)->substr(32)), salted);
    EXPECT_NE(HashAlgorithmsTool::GetHashWithAlgorithm("ab", "SHA256"), salted);
    EXPECT_THROW(HashAlgorithmsTool::GetHashWithAlgorithm("ab", "CRC"), std::invalid_argument);

    // A space is 0x20, the bit in which upper and lower case differ, so "abc" turns into "ABC"
    // before the Base64 step.
    EXPECT_EQ(XORBase64::Encrypt("abc", " "), ToBase64("ABC"));
    EXPECT_EQ(XORBase64::Decrypt(XORBase64::Encrypt("Grüße", "key"), "key"), "Grüße");
    EXPECT_THROW(XORBase64::Encrypt("abc", ""), std::invalid_argument);
}

TEST_F(Internet, OnlyStatus200CountsAndASilentProbeDoesNotStallTheWatch)
{
    std::vector<bool> changes;
    const auto record = [&](bool reachable) { changes.push_back(reachable); };
    InternetChecker::Game().Subscribe(Owner::Process(), record);
    // The same owner subscribes twice and must still be called once per change; the wait below
    // would otherwise see two entries.
    InternetChecker::Game().Subscribe(Owner::Process(), record);
    ASSERT_TRUE(WaitFor([&] { return changes.size() == 1; }));

    // Each reply reverses the state left by the one before. Two alike in a row would bring no
    // change, and the wait at the end of the loop would fail.
    for (const HttpReply& reply : {HttpReply{.Status = 204}, HttpReply{}, Silence, HttpReply{}}) {
        const size_t before = changes.size();
        Server.Answer("/probe.txt", reply);
        SkipToNextProbe();
        // A silent probe fails only when its time is up, so that time has to pass before the
        // change can come.
        if (reply.Delivery == HttpReply::Manner::Silent)
            RunFor(InternetChecker::PingTimeout);
        ASSERT_TRUE(WaitFor([&] { return changes.size() > before; }));
    }
    EXPECT_THAT(changes, ElementsAre(true, false, true, false, true));
    // The two checkers keep separate states: what Game found does not make Library reachable.
    EXPECT_FALSE(InternetChecker::Library().IsInternetReachable());
}

TEST_F(Internet, TheGameKeepsOneWatchAndOnlyWhileSomebodyListens)
{
    DeliverySettings::Current().PingUrl = "";
    InternetChecker::Game().Subscribe(Owner::Process(), [](bool) {});
    RunFor(1);
    InternetChecker::Game().Unsubscribe(Owner::Process());
    InternetChecker::Game().Subscribe(Owner::Process(), [](bool) {});
    RunFor(6);
    InternetChecker::Game().Unsubscribe(Owner::Process());
    // Nobody listens during these 30 seconds, so a watch that outlived its listener would push the
    // count above three.
    RunFor(30);
    EXPECT_EQ(TimesLogged("Internet is unreachable"), 3);
}

TEST_F(Internet, AWaiterCallsExactlyOneOfItsCallbacks)
{
    DeliverySettings::Current().PingUrl = "";
    std::string calls;
    InternetWaiter hasty, patient, disposed;
    // The last argument is the limit in seconds, and 0 means none: hasty gives up after 2, patient
    // still waits when the connection comes after 60.
    hasty.ContinueWithInternet([&] { calls += "hasty "; }, [&] { calls += "late "; }, 2);
    patient.ContinueWithInternet([&] { calls += "patient "; }, [&] { calls += "never "; }, 0);
    disposed.ContinueWithInternet([&] { calls += "disposed "; }, {}, 0);
    RunFor(60);
    disposed.Dispose();
    // Set through a temporary checker, so the state has to live outside the object to reach the
    // waiters. The frames after it would expose a second call by hasty or a call by disposed.
    DefaultConnectionChecker().SetConnectionReachable(true);
    RunFor(60);
    EXPECT_EQ(calls, "late patient ");
}

// Takes a pointer because each attempt is a coroutine of its own; the vector has to outlive them
// all.
Task<bool> FailAndNoteTheTime(std::vector<int>* seconds)
{
    seconds->push_back(RoundToInt(Time::Now()));
    co_return false;
}

TEST_F(Internet, AFailingOperationIsRepeatedUntilItsAttemptsRunOut)
{
    InternetChecker::Library().SetInternetReachable(true);
    std::vector<int> seconds;
    const RoutineHandle attempts = StartRoutine(
        Owner::Process(), NetworkUtils::ContinuousSuccessAsync(std::bind(FailAndNoteTheTime, &seconds), 4, 2));
    RunFor(20);
    // Three attempts in all: one at once, one after the pause of 4 seconds, and a last one with no
    // further pause. 20 seconds leave room for any surplus attempt to show.
    EXPECT_THAT(seconds, ElementsAre(0, 4, 4));
    EXPECT_FALSE(attempts.IsRunning());
}

TEST_F(Internet, ACheckerObjectForwardsChangesOnlyWhileItLives)
{
    std::vector<bool> changes;
    {
        DefaultConnectionChecker checker;
        for (int i = 0; i < 2; ++i)
            checker.Subscribe(Owner::Process(), [&](bool reachable) { changes.push_back(reachable); });
        EXPECT_TRUE(Finish(checker.CheckConnectionAsync()));
    }
    // The checker is gone by now, so this change must not reach the callback.
    InternetChecker::Library().SetInternetReachable(false);
    EXPECT_THAT(changes, ElementsAre(true));
}

TEST_F(WebCalls, TheNullTransporterAnswersARoutineInItsFirstStep)
{
    NullWebTransporter silent;
    DebugWebTransporter logging(silent);
    std::string outcome;
    StartRoutine(Owner::Process(), logging.PostRoutine(Endpoint(Server.Address("/ok")), "{}",
                                                       [&](const auto& response) { outcome = Outcome(response); }));
    // No frame has run since the start, so the answer came within StartRoutine.
    EXPECT_EQ(outcome, "0 [Null Web Response] ");
    EXPECT_EQ(TimesLogged("Null Web Response"), 1);
}

} // namespace web_test
