/*
 * Runs the HTTP client and the web socket against local test servers and checks which answers
 * arrive, which count as network errors and which time out. Http::Send returns a response
 * directly; Http::Fetch returns a task that Finish sees through to its result, or that Start
 * leaves running while Step and RunFor move the frames on. Servers must have their answers set
 * before a request is made, and a test certificate is accepted only after Trust.
 */
#include "engine/net/http.h"
#include "engine/net/network.h"
#include "engine/net/web_socket.h"
#include "engine/platform/files.h"
#include "support/http_server.h"
#include "support/web_socket_server.h"

namespace net_test {

using namespace engine;
using namespace tests;
using testing::ElementsAre;
using Net = EngineTest;

// The server's side of the socket tests: the message itself picks the ending. "close" ends the
// connection with a reason, "drop" breaks it off, and anything else comes back with "echo " in
// front.
SocketReply Obey(const std::string& message)
{
    if (message == "close")
        return {"asked to", SocketReply::Manner::Close};
    return {"echo " + message, message == "drop" ? SocketReply::Manner::Drop : SocketReply::Manner::Message};
}

TEST_F(Net, FollowsRedirectsAndTellsFailuresApart)
{
    HttpServer server;
    server.Answer("/old", {.RedirectTo = "/new"});
    server.Answer("/new", {"moved in"});
    server.Answer("/cut", {.Body = std::string(5000, 'x'), .Delivery = HttpReply::Manner::CutOff});

    const HttpResponse moved = Finish(Http::Fetch({server.Address("/old")}));
    EXPECT_EQ(std::tie(moved.Status, moved.Url, moved.Body, moved.Error),
              std::tuple(200, server.Address("/new"), "moved in", ""));
    // A 404 is still an answer from a server and is told by its status text, unlike the failures
    // below, which have no usable answer at all.
    EXPECT_EQ(Http::Send({server.Address("/none")}).Error, "HTTP 404 Not Found");
    // An answer cut off midway, a port where nobody listens, a file address and an empty one all
    // fail alike. The part of the cut body that did arrive must not be handed over.
    for (const std::string& address :
         {server.Address("/cut"), "http://" + ClosedPort(), std::string("file:///etc/passwd"), std::string()}) {
        const HttpResponse failed = Http::Send({address});
        EXPECT_TRUE(failed.IsNetworkError() && failed.Body.empty() && !failed.Error.empty()) << address;
    }
    // A line break in a value would begin a header of its own, so the request must fail although
    // /new would answer it.
    EXPECT_TRUE(
        Http::Send({.Url = server.Address("/new"), .Headers = {{"x-api-key", "a\r\nHost: b"}}}).IsNetworkError());
}

TEST_F(Net, ARedirectStaysWithTheServerThatWasAsked)
{
    const TestCertificate certificate;
    // Without trust the HTTPS cases would fail over the certificate and prove nothing about
    // redirects.
    certificate.Trust();
    HttpServer asked;
    HttpServer secure(&certificate);
    HttpServer other;
    other.Answer("/", {"taken"});
    const HttpHeader key{"x-api-key", "secret"};
    asked.Answer("/here", {.Body = "", .Status = 307, .RedirectTo = "/there"});
    asked.Answer("/there", {"arrived"});
    asked.Answer("/seen", {.Status = 303, .RedirectTo = "/there"});
    asked.Answer("/loop", {.RedirectTo = "/loop"});
    for (HttpServer* server : {&asked, &secure}) {
        for (const int status : {302, 307})
            server->Answer(fmt::format("/away{}", status), {.Status = status, .RedirectTo = other.Address("/")});
    }

    // A 307 repeats the request as it was, with method, body and key, since it stays on the same
    // server. The 303 below turns the POST into a GET.
    const HttpResponse followed =
        Http::Send({.Url = asked.Address("/here"), .Method = HttpMethod::Post, .Headers = {key}, .Body = "note"});
    EXPECT_EQ(followed.Body, "arrived");
    EXPECT_EQ(asked.Requests().back().Headers["x-api-key"], "secret");
    EXPECT_EQ(asked.Requests().back().Body, "note");
    EXPECT_EQ(Http::Send({.Url = asked.Address("/seen"), .Method = HttpMethod::Post, .Body = "note"}).Body, "arrived");
    EXPECT_EQ(asked.Requests().back().Method, "GET");

    // Another port, and HTTPS down to HTTP, would hand the key to somebody else.
    for (const HttpServer* server : {&asked, &secure}) {
        for (const char* path : {"/away302", "/away307"}) {
            const HttpResponse refused = Finish(Http::Fetch(
                {.Url = server->Address(path), .Method = HttpMethod::Post, .Headers = {key}, .Body = "note"}));
            EXPECT_TRUE(refused.IsNetworkError() && refused.Body.empty()) << server->Address(path);
        }
    }
    // Refusing the response would not be enough: the other server must not even have been asked,
    // or it would have seen the key.
    EXPECT_TRUE(other.Requests().empty());

    const HttpResponse looped = Http::Send({asked.Address("/loop")});
    EXPECT_TRUE(looped.IsNetworkError());
    // The first request and at most ten redirects after it.
    EXPECT_LE(asked.CountOf("/loop"), 11);
}

TEST_F(Net, ASlowLinkIsNoSilentOne)
{
    HttpServer server;
    // The pauses are well below the limit of 0.75 s, but more than five of them pass it. The same
    // answer therefore arrives when only stalls are counted and times out when the whole request
    // is.
    server.Answer("/", {.Body = std::string(10'000, 'x'), .Delivery = HttpReply::Manner::Trickle, .Pause = 0.15f});

    // Each piece comes within the time limit, the whole answer only after it.
    const HttpResponse patient =
        Finish(Http::Fetch({.Url = server.Address("/"), .Timeout = 0.75f, .TimeoutCountsStalls = true}));
    EXPECT_EQ(patient.Body.size(), 10'000u);
    EXPECT_TRUE(Finish(Http::Fetch({.Url = server.Address("/"), .Timeout = 0.75f})).HasTimedOut);
}

TEST_F(Net, ASilentServerTimesOut)
{
    HttpServer server;
    server.Answer("/", Silence);
    EXPECT_TRUE(Http::Send({.Url = server.Address("/"), .Timeout = 0.05f}).HasTimedOut);

    // A fetched request keeps its limit as frames go by: still open at 29.9 s, timed out by 30.1
    // s.
    const Future<HttpResponse> polled = Start(Http::Fetch({.Url = server.Address("/"), .Timeout = 30}));
    RunFor(29.9f);
    EXPECT_FALSE(polled.IsReady());
    RunFor(0.2f);
    EXPECT_TRUE(polled.Get().HasTimedOut);
}

TEST_F(Net, TheLocalSiteAnswersAFrameLaterAndOnlyThoseWhoMayAsk)
{
    Network::SetLocalSiteFolder(Home() + "/site");
    Files::Write(Home() + "/site/a b/page.txt", "local");
    Files::Write(Home() + "/secret", "secret");
    const std::string page = "local://site/a%20b/page.txt";

    // Even a local answer is not ready at once; it takes a step, as callers of a fetch must
    // expect.
    const Future<HttpResponse> answer = Start(Http::Fetch({.Url = page, .MayBeLocal = true}));
    EXPECT_FALSE(answer.IsReady());
    Step();
    EXPECT_EQ(answer.Get().Body, "local");
    // The secret file does exist one folder above the site, so a 404 shows that climbing out is
    // refused, whether dots and slashes are plain or percent-encoded. The last path decodes to "/a
    // b/../../secret".
    for (const char* path : {"/missing", "/../secret", "/%2e%2e/secret", "/a%20b/..%2f..%2fsecret"})
        EXPECT_EQ(Http::Send({.Url = Network::LocalSite + std::string(path), .MayBeLocal = true}).Status, 404) << path;

    // Without MayBeLocal the same page is a network error, not a 404.
    EXPECT_TRUE(Http::Send({page}).IsNetworkError());
    HttpServer server;
    // MayBeLocal covers only the address that was asked for. A web server may not send the client
    // on to the local site or to a file.
    for (const std::string& target : {page, "file://" + Home() + "/secret"}) {
        server.Answer("/", {.RedirectTo = target});
        EXPECT_TRUE(Http::Send({.Url = server.Address("/"), .MayBeLocal = true}).IsNetworkError()) << target;
    }
}

TEST_F(Net, ACertificateMustBeTrustedAndMadeOutToTheHost)
{
    const TestCertificate certificate;
    HttpServer web(&certificate);
    web.Answer("/", {"welcome"});
    const WebSocketServer sockets(Obey, &certificate);
    // Reaches the same server by number instead of by name. The 9 is the length of "localhost",
    // which the address must contain, or replace throws.
    const auto byNumber = [](std::string address) {
        return address.replace(address.find("localhost"), 9, "127.0.0.1");
    };

    // These two refusals must come before Trust, because afterwards the same addresses are
    // accepted.
    EXPECT_TRUE(Http::Send({web.Address("/")}).IsNetworkError());
    EXPECT_THROW(Finish(WebSocket().Connect(sockets.Address())), WebSocketError);

    certificate.Trust();
    EXPECT_EQ(Http::Send({web.Address("/")}).Body, "welcome");
    EXPECT_NO_THROW(Finish(WebSocket().Connect(sockets.Address())));
    // The certificate is trusted by now but made out to localhost, so the number alone causes the
    // refusal.
    EXPECT_TRUE(Http::Send({byNumber(web.Address("/"))}).IsNetworkError());
    EXPECT_THROW(Finish(WebSocket().Connect(byNumber(sockets.Address()))), WebSocketError);
}

TEST_F(Net, ASocketKeepsTheOrderOfMessagesAndSaysGoodbye)
{
    const WebSocketServer server(Obey);
    WebSocket socket;
    Finish(socket.Connect(server.Address()));
    const std::string longText(100'000, 'x');
    // Both messages are sent before either reply is read, so a short one overtaking the long one
    // would be noticed.
    socket.Send(longText);
    socket.Send("second");
    EXPECT_EQ(Finish(socket.Receive()).Text, "echo " + longText);
    EXPECT_EQ(Finish(socket.Receive()).Text, "echo second");

    socket.Close("Stop client");
    // Close does not wait for the other side, so the state is polled until the goodbye is
    // complete.
    EXPECT_TRUE(WaitFor([&] { return socket.CurrentState() == WebSocketState::Closed; }));
    EXPECT_THAT(server.CloseReasons(), ElementsAre("Stop client"));
}

TEST_F(Net, NobodyWaitsForEverOnASocketThatHasEnded)
{
    const WebSocketServer server(Obey);
    EXPECT_THROW(Finish(WebSocket().Connect("ws://" + ClosedPort())), WebSocketError);

    WebSocket closed;
    Finish(closed.Connect(server.Address()));
    closed.Send("close");
    // An orderly close arrives as a message that carries the reason. Only using the socket after
    // it throws.
    const WebSocketMessage goodbye = Finish(closed.Receive());
    EXPECT_EQ(std::tie(goodbye.IsClose, goodbye.Text), std::tuple(true, "asked to"));
    EXPECT_THROW(closed.Send("more"), WebSocketError);

    WebSocket dropped;
    Finish(dropped.Connect(server.Address()));
    dropped.Send("drop");
    // A broken connection has no closing message to deliver, so Receive throws, and the state is
    // Aborted, not Closed.
    EXPECT_THROW(Finish(dropped.Receive()), WebSocketError);
    EXPECT_EQ(dropped.CurrentState(), WebSocketState::Aborted);

    // Held in an optional so that the socket can be destroyed while a receive is still open. The
    // task outlives it and must end with an error instead of waiting for a message that cannot
    // come.
    std::optional<WebSocket> released(std::in_place);
    Finish(released->Connect(server.Address()));
    Task<WebSocketMessage> waiting = released->Receive();
    released.reset();
    EXPECT_THROW(Finish(std::move(waiting)), WebSocketError);
}

} // namespace net_test
