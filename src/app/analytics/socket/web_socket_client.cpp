/*
 * Carries out a server call over a web socket: it writes the function as JSON, sends it, waits for
 * one message and turns that into a response with a status and an error text. A timer runs beside
 * the wait and drops the socket if the server stays silent. Once the socket is gone, through the
 * timer or Dispose, it is not made again, so further calls throw and the owner needs a new client.
 */
#include "app/analytics/socket/web_socket_client.h"

#include "engine/formats/pattern.h"
#include "engine/net/http.h"
#include "engine/net/url.h"
#include "foundation/dev_log.h"
#include "foundation/log_format.h"
#include "foundation/reflection/enum_utility.h"
#include "foundation/storage/json_form.h"

namespace app {
namespace {

using delivery::TransporterResponse;
using foundation::DevLog;

std::string SocketClientLogTag()
{
    return foundation::FormatExtension::Color("WebSocketClient", foundation::LogColor::Cyan);
}

/// "NotFound", or the number of a status that has no name.
std::string HttpStatusName(int status)
{
    std::string name(Http::StandardReason(status));
    std::erase(name, ' ');
    return name.empty() ? std::to_string(status) : name;
}

} // namespace

Routine WebSocketClient::Connect()
{
    return Socket().Connect(_address);
}

Task<TransporterResponse> WebSocketClient::InvokeFunction(WebFunction& function)
{
    const std::string request = FixUnicodeDoubleBackslash(function.ToJson().Write({.Ascii = true}));
    DevLog::Log(SocketClientLogTag(), "Start Invoke " + request);
    Socket().Send(request);

    const RoutineHandle watchdog = StartRoutine(this, GiveUpOnSilence());
    const WebSocketMessage message = co_await Socket().Receive();
    // Without this the timer would outlive its call: after a reply at 5 seconds it would drop the
    // socket 25 seconds later, perhaps in the middle of another call.
    watchdog.Stop();

    const TransporterResponse response = ReadReply(message);
    function.Response = response;
    DevLog::Log(SocketClientLogTag(), [&] {
        return fmt::format("Receive function {} response with code {} data: {}", request,
                           HttpStatusName(response.StatusCode), response.Data);
    });
    co_return response;
}

void WebSocketClient::Dispose()
{
    if (!_socket)
        return;
    DevLog::Log(SocketClientLogTag(), "Dispose");
    _socket->Close("Stop client");
    _socket.reset();
}

// Two backslashes before u0041 become one; three, which are an escaped backslash and a true
// escape, stay as they are; four become three. Unless four hexadecimal digits follow the u,
// nothing changes.
std::string WebSocketClient::FixUnicodeDoubleBackslash(std::string_view json)
{
    // Backslashes are taken in pairs from the left, so that an escaped one before a true escape is left alone.
    return Pattern(R"((?<!\\)((?:\\\\)*)\\(\\u[0-9a-fA-F]{4}))").Replace(json, "$1$2");
}

WebSocket& WebSocketClient::Socket()
{
    if (!_socket)
        throw WebSocketError("The client has been disposed of");
    return *_socket;
}

Routine WebSocketClient::GiveUpOnSilence()
{
    co_await RealSeconds(ReplyTimeout);
    // Closing properly would mean waiting for this server once more.
    _socket.reset();
}

TransporterResponse WebSocketClient::ReadReply(const WebSocketMessage& message) const
{
    constexpr int LastHttpStatus = 999;

    TransporterResponse response{.Url = Url::Parse(_address).value_or(Url{}).Path};
    if (message.IsClose) {
        response.Error = message.Text;
        response.StatusCode = ServerErrorStatus;
    } else {
        DevLog::Log(SocketClientLogTag(), "ReceiveMessage. Raw response data: " + message.Text);
        const Json reply = Json::Parse(message.Text);
        Json data;
        foundation::ReadMember(reply, "Data", data);
        foundation::ReadMember(reply, "Code", response.StatusCode);
        foundation::ReadMember(reply, "Error", response.Error);
        response.Data = data.PlainText();
    }

    const int code = response.StatusCode;
    if (code == delivery::StatusOk)
        return response;
    // Codes above 999 are the server's own, not HTTP statuses: 1001 takes its error text from
    // RequestErrors and becomes 303. A 404 keeps its status and gets the text NotFound, while a
    // plain 303 keeps the error already read.
    if (code > LastHttpStatus) {
        response.Error = foundation::EnumUtility::TextOf(DescribeEnum(RequestErrors{}), code);
        response.StatusCode = ServerErrorStatus;
    } else if (code != ServerErrorStatus) {
        response.Error = HttpStatusName(code);
    }
    DevLog::Error(SocketClientLogTag(), "ReceiveMessage. function return error " + response.Error);
    return response;
}

} // namespace app
