#pragma once

#include "app/analytics/socket/web_functions.h"
#include "engine/net/web_socket.h"

namespace app {

/// Calls the analytics server's functions over one socket: a request, then its one reply. It is never reconnected.
class WebSocketClient final : public Entity {
public:
    /// A server that takes longer, in seconds, counts as lost.
    static constexpr float ReplyTimeout = 30;
    /// The status of a reply with one of the server's own errors, and of its closing the connection.
    static constexpr int ServerErrorStatus = 303;

    explicit WebSocketClient(std::string address) : _address(std::move(address)) {}
    ~WebSocketClient() override { Dispose(); }

    /// `Aborted` once disposed of.
    WebSocketState CurrentState() const { return _socket ? _socket->CurrentState() : WebSocketState::Aborted; }

    /// Throws WebSocketError.
    Routine Connect();
    /// Stores the reply in the function too, which must outlive the call. Throws when the connection is lost or the
    /// reply is no JSON record.
    Task<delivery::TransporterResponse> InvokeFunction(WebFunction& function);
    void Dispose();

    /// Makes a single escape of each doubled one, such as \\u0041, in a JSON text.
    static std::string FixUnicodeDoubleBackslash(std::string_view json);

private:
    WebSocket& Socket();
    Routine GiveUpOnSilence();
    delivery::TransporterResponse ReadReply(const WebSocketMessage& message) const;

    std::string _address;
    std::unique_ptr<WebSocket> _socket = std::make_unique<WebSocket>();
};

} // namespace app
