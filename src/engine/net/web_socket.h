#pragma once

#include "engine/core/enum.h"
#include "engine/core/routine.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace engine {

ENUM(WebSocketState, None, Connecting, Open, CloseSent, CloseReceived, Closed, Aborted);

/// A connection that could not be made, or was lost.
class WebSocketError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct WebSocketMessage {
    /// The whole message, or the server's reason for closing.
    std::string Text;
    bool IsClose = false;
};

/// One client connection to a ws:// or wss:// address, whose certificate is checked. It works in the background and
/// is never reopened. A silent server counts as lost after half a minute.
class WebSocket {
public:
    WebSocket();
    /// Gives a closing handshake under way a moment to finish. Tasks still waiting on the socket fail.
    ~WebSocket();

    WebSocketState CurrentState() const;

    /// Throws WebSocketError.
    Task<void> Connect(const std::string& address);
    /// Queues one text message. Throws WebSocketError unless the connection is open.
    void Send(std::string text);
    /// The next message. Throws WebSocketError when none can come any more.
    Task<WebSocketMessage> Receive();
    /// Ends the connection with the status of a normal closure, after what was queued. Harmless in any state.
    void Close(const std::string& reason);

    class Link;

private:
    std::shared_ptr<Link> _link;
};

} // namespace engine
