#pragma once

#include "support/loopback.h"

namespace tests {

struct SocketReply {
    enum class Manner {
        Message,
        Silent,
        /// Closes properly, with the text as the reason.
        Close,
        /// Drops the connection without a word.
        Drop,
    };

    std::string Text = {};
    Manner Delivery = Manner::Message;
};

/// A real WebSocket server on a free port of this machine, which answers every message once.
class WebSocketServer {
public:
    /// Called on the server's threads, one call at a time.
    using Responder = std::function<SocketReply(const std::string& message)>;

    /// With a certificate it speaks TLS.
    explicit WebSocketServer(Responder responder, const TestCertificate* certificate = nullptr);
    ~WebSocketServer();

    std::string Address(std::string_view path = "/") const;
    /// Cuts the connections that are open now; new ones are still accepted.
    void DropConnections();

    /// The messages of all connections, in their order of arrival.
    std::vector<std::string> Received() const;
    /// How many handshakes have succeeded.
    int Connections() const;
    /// The reasons that clients gave for closing.
    std::vector<std::string> CloseReasons() const;

private:
    struct Internals;
    std::unique_ptr<Internals> _internals;
};

} // namespace tests
