/*
 * Runs a WebSocket server inside the test process with blocking Boost.Beast calls. One thread
 * accepts connections and starts a thread for each, which shakes hands, then reads messages and
 * delivers the responder's replies until one side ends it. The message log, the counters and the
 * open sockets are shared with the test's thread under one mutex. To stop, sockets are shut down
 * from outside, so that blocked calls fail and the threads run out.
 */
#include "support/web_socket_server.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <list>
#include <mutex>
#include <thread>

namespace tests {

namespace asio = boost::asio;
namespace websocket = boost::beast::websocket;
using Socket = asio::ip::tcp::socket;

struct WebSocketServer::Internals {
    Responder Respond;
    asio::io_context Events;
    std::optional<asio::ssl::context> Tls;
    // Port 0 lets the system pick a free one. The socket listens as soon as this is constructed,
    // so Address works before the listener thread has run.
    asio::ip::tcp::acceptor Acceptor{Events, {asio::ip::address_v4::loopback(), 0}};

    std::mutex Lock;
    std::vector<std::string> Received;
    std::vector<std::string> CloseReasons;
    int Connections = 0;
    std::set<int> OpenSockets;
    std::list<std::jthread> Conversations;
    std::thread Listener;

    void Listen()
    {
        while (true) {
            boost::system::error_code error;
            Socket socket = Acceptor.accept(error);
            if (error)
                return;
            const std::scoped_lock lock(Lock);
            // A descriptor of its own, so that it can be cut at any time without hitting a number that was reused.
            const int handle = dup(socket.native_handle());
            OpenSockets.insert(handle);
            Conversations.emplace_back(&Internals::Serve, this, std::move(socket), handle);
        }
    }

    void Serve(Socket socket, int handle)
    {
        try {
            if (Tls) {
                asio::ssl::stream<Socket> secure(std::move(socket), *Tls);
                secure.handshake(asio::ssl::stream_base::server);
                Converse(std::move(secure));
            } else {
                Converse(std::move(socket));
            }
        } catch (const boost::system::system_error&) {
            // The client went away, which it may.
        }
        const std::scoped_lock lock(Lock);
        // Erased and closed under one lock, so that DropConnections cannot shut down a number that
        // is already closed.
        OpenSockets.erase(handle);
        close(handle);
    }

    template <class Transport>
    void Converse(Transport transport)
    {
        websocket::stream<Transport, false> stream(std::move(transport));
        stream.accept();
        Locked([this] { ++Connections; });
        // Runs inside read, which throws after a close frame, so the reason is noted before
        // Serve's catch ends the conversation.
        stream.control_callback([this](websocket::frame_type kind, boost::beast::string_view reason) {
            if (kind == websocket::frame_type::close)
                Locked([&] { CloseReasons.emplace_back(reason); });
        });
        // A fresh reply is a Message, so the first pass runs. Silent just reads on, while Drop
        // leaves the loop without sending a close frame.
        for (SocketReply reply; reply.Delivery != SocketReply::Manner::Drop;) {
            boost::beast::flat_buffer buffer;
            stream.read(buffer);
            // The responder runs under the lock, which keeps its calls apart. It must not call the
            // server's methods that take this lock, as the mutex is not recursive.
            Locked([&] { reply = Respond(Received.emplace_back(boost::beast::buffers_to_string(buffer.data()))); });
            if (reply.Delivery == SocketReply::Manner::Message)
                stream.write(asio::buffer(reply.Text));
            else if (reply.Delivery == SocketReply::Manner::Close)
                return stream.close({websocket::close_code::normal, reply.Text});
        }
    }

    template <class Work>
    std::invoke_result_t<Work> Locked(Work work)
    {
        const std::scoped_lock lock(Lock);
        return work();
    }
};

WebSocketServer::WebSocketServer(Responder responder, const TestCertificate* certificate)
    : _internals(std::make_unique<Internals>(std::move(responder)))
{
    if (certificate) {
        asio::ssl::context& tls = _internals->Tls.emplace(asio::ssl::context::tls_server);
        tls.use_certificate_chain_file(certificate->CertificateFile());
        tls.use_private_key_file(certificate->KeyFile(), asio::ssl::context::pem);
    }
    // Started last, since Serve reads Tls without the lock.
    _internals->Listener = std::thread(&Internals::Listen, _internals.get());
}

// The order matters: the failed accept ends the listener, so no connection is added after the cut;
// the cut makes blocked reads fail; clearing the list then joins the conversations. That step
// holds no lock, because each conversation takes it to finish.
WebSocketServer::~WebSocketServer()
{
    shutdown(_internals->Acceptor.native_handle(), SHUT_RDWR);
    _internals->Listener.join();
    DropConnections();
    _internals->Conversations.clear();
}

std::string WebSocketServer::Address(std::string_view path) const
{
    const char* origin = _internals->Tls ? "wss://localhost" : "ws://127.0.0.1";
    return fmt::format("{}:{}{}", origin, _internals->Acceptor.local_endpoint().port(), path);
}

void WebSocketServer::DropConnections()
{
    const std::scoped_lock lock(_internals->Lock);
    for (const int handle : _internals->OpenSockets)
        shutdown(handle, SHUT_RDWR);
}

std::vector<std::string> WebSocketServer::Received() const
{
    return _internals->Locked([this] { return _internals->Received; });
}

int WebSocketServer::Connections() const
{
    return _internals->Locked([this] { return _internals->Connections; });
}

std::vector<std::string> WebSocketServer::CloseReasons() const
{
    return _internals->Locked([this] { return _internals->CloseReasons; });
}

} // namespace tests
