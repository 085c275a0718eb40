/*
 * Runs a WebSocket connection on a thread of its own, while the game's tasks look in once a frame.
 * Outgoing messages are posted to the link's io_context, where the session connects, secures a wss
 * connection, upgrades it and then reads, each step started by the completion of the one before.
 * States, messages and errors come back through a mailbox under a mutex, the one place where both
 * threads meet besides the io_context. The first end that the mailbox records is final.
 */
#include "engine/net/web_socket.h"

#include "engine/net/url.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

namespace engine {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using SocketError = beast::error_code;

// Limits the connection and the TLS handshake together, then the upgrade, and later the silence of
// an open connection. The name lookup is not covered.
constexpr std::chrono::seconds SocketPatience(30);
/// How long the main thread may wait for the server to confirm a closure.
constexpr std::chrono::milliseconds ClosingPatience(200);

/// What the socket's thread tells the main thread.
class SocketMailbox {
public:
    WebSocketState CurrentState() const
    {
        const std::lock_guard lock(_mutex);
        return _state;
    }

    /// Returns whether the state was `from`.
    bool Advance(WebSocketState from, WebSocketState to)
    {
        // Test and change share one lock, so a late step cannot overwrite an end: when OnOpen
        // comes after an abort, the state is no longer Connecting and stays Aborted.
        const std::lock_guard lock(_mutex);
        const bool isExpected = _state == from;
        if (isExpected)
            _state = to;
        return isExpected;
    }

    void Deliver(WebSocketMessage message)
    {
        const std::lock_guard lock(_mutex);
        // The state changes under the same lock that queues the message, so a reader cannot see
        // the end without the closing message.
        if (message.IsClose)
            End(WebSocketState::Closed, "The connection is closed");
        _inbox.push_back(std::move(message));
    }

    void Abort(std::string reason)
    {
        const std::lock_guard lock(_mutex);
        End(WebSocketState::Aborted, std::move(reason));
    }

    /// None while a message may still come.
    std::optional<WebSocketMessage> Take()
    {
        const std::lock_guard lock(_mutex);
        // The state matters only once the inbox is empty, so messages that came before the end can
        // still be read. In state None nothing has been started that could bring a message, so
        // waiting would not end.
        if (_inbox.empty()) {
            if (_state == WebSocketState::None || HasEnded())
                throw WebSocketError(_problem);
            return std::nullopt;
        }
        WebSocketMessage message = std::move(_inbox.front());
        _inbox.pop_front();
        return message;
    }

    void ExpectOpen() const
    {
        const std::lock_guard lock(_mutex);
        if (_state != WebSocketState::Open)
            throw WebSocketError(_problem);
    }

    void WaitForClosure()
    {
        std::unique_lock lock(_mutex);
        // Returns at once unless a closure is under way. The wait releases the mutex, so that the
        // socket's thread can record the end.
        _ended.wait_for(lock, ClosingPatience, [this] { return _state != WebSocketState::CloseSent; });
    }

private:
    bool HasEnded() const { return _state == WebSocketState::Closed || _state == WebSocketState::Aborted; }

    // The caller holds the mutex, which is not recursive, so neither this nor HasEnded may lock
    // it. A later end is ignored: releasing a socket that the server has closed keeps Closed and
    // its reason.
    void End(WebSocketState state, std::string problem)
    {
        if (HasEnded())
            return;
        _state = state;
        _problem = std::move(problem);
        _ended.notify_all();
    }

    mutable std::mutex _mutex;
    std::condition_variable _ended;
    WebSocketState _state = WebSocketState::None;
    // What ExpectOpen and Take throw until an end brings its own reason.
    std::string _problem = "The connection is not open";
    std::deque<WebSocketMessage> _inbox;
};

/// The connection itself. It lives on the socket's thread.
class SocketSession {
public:
    virtual ~SocketSession() = default;
    virtual void Open(const asio::ip::tcp::resolver::results_type& endpoints) = 0;
    virtual void Send(WebSocketMessage message) = 0;
};

using PlainTransport = beast::tcp_stream;
using SecureTransport = asio::ssl::stream<beast::tcp_stream>;

std::string HostWithoutBrackets(const Url& url)
{
    // "[::1]" has 5 characters, so substr(1, 3) gives "::1". The lookup and the certificate check
    // need the bare address, while the Host header keeps the brackets.
    return url.Host.starts_with('[') ? url.Host.substr(1, url.Host.size() - 2) : url.Host;
}

// One implementation for both transports; Link::Run picks the one that fits the scheme. Its steps
// all run on the socket's thread, so the buffer and the outbox need no lock.
template <class Transport>
class SocketSessionOver final : public SocketSession {
public:
    SocketSessionOver(Transport transport, Url url, SocketMailbox& mailbox)
        : _stream(std::move(transport)), _url(std::move(url)), _mailbox(mailbox)
    {
    }

    void Open(const asio::ip::tcp::resolver::results_type& endpoints) override
    {
        // A single deadline for connecting and for the TLS handshake after it, until Upgrade lifts
        // it.
        beast::get_lowest_layer(_stream).expires_after(SocketPatience);
        beast::get_lowest_layer(_stream).async_connect(endpoints, Then(&SocketSessionOver::Secure));
    }

    void Send(WebSocketMessage message) override
    {
        // Beast allows one write at a time, so the front of the outbox is the message being
        // written. A second message makes the size 2 and only waits; OnWritten starts it when the
        // first is done.
        _outbox.push_back(std::move(message));
        if (_outbox.size() == 1)
            WriteNext();
    }

private:
    /// A completion that goes on with the given step, or ends the connection on an error.
    auto Then(void (SocketSessionOver::*step)())
    {
        // Results besides the error, such as the endpoint or the byte count, are dropped. The bare
        // `this` holds because the link owns the session, and the thread keeps the link while it
        // runs the events.
        return [this, step](SocketError error, auto&&...) {
            if (!error)
                (this->*step)();
            else if (error == websocket::error::closed)
                ReportClosure();
            else if (error != asio::error::operation_aborted)
                _mailbox.Abort(error.message());
        };
    }

    void Secure()
    {
        // Decided at compile time, because the TLS calls do not exist on a plain transport.
        if constexpr (std::is_same_v<Transport, SecureTransport>) {
            const std::string host = HostWithoutBrackets(_url);
            SecureTransport& tls = _stream.next_layer();
            // Names the host within the handshake, so that a server with several sites can choose
            // the matching certificate.
            SSL_set_tlsext_host_name(tls.native_handle(), host.c_str());
            tls.set_verify_mode(asio::ssl::verify_peer);
            // verify_peer checks only the chain of issuers; this also demands that the certificate
            // is made out to this host.
            tls.set_verify_callback(asio::ssl::host_name_verification(host));
            tls.async_handshake(asio::ssl::stream_base::client, Then(&SocketSessionOver::Upgrade));
        } else {
            Upgrade();
        }
    }

    void Upgrade()
    {
        // From here the WebSocket layer keeps time. The deadline set in Open would otherwise cut
        // off a healthy connection after 30 seconds.
        beast::get_lowest_layer(_stream).expires_never();
        _stream.set_option(websocket::stream_base::timeout{
            .handshake_timeout = SocketPatience,
            .idle_timeout = SocketPatience,
            .keep_alive_pings = true,
        });
        // The port is named only if the address names it: "localhost" and "8080" give
        // "localhost:8080".
        const std::string host = _url.Port.empty() ? _url.Host : _url.Host + ":" + _url.Port;
        const std::string target = _url.Query.empty() ? _url.Path : _url.Path + "?" + _url.Query;
        _stream.async_handshake(host, target, Then(&SocketSessionOver::OnOpen));
    }

    void OnOpen()
    {
        _mailbox.Advance(WebSocketState::Connecting, WebSocketState::Open);
        ReadNext();
    }

    void ReadNext() { _stream.async_read(_buffer, Then(&SocketSessionOver::OnRead)); }

    void OnRead()
    {
        _mailbox.Deliver({.Text = beast::buffers_to_string(_buffer.data())});
        // async_read appends, so without this the next message would begin with the text of this
        // one.
        _buffer.clear();
        ReadNext();
    }

    void WriteNext()
    {
        // The message stays in the outbox while it is written, since the write refers to its text;
        // a deque's push_back does not move it.
        const WebSocketMessage& message = _outbox.front();
        // A closure waits its turn behind queued messages. It is not popped afterwards, so nothing
        // behind it is sent.
        if (message.IsClose)
            _stream.async_close({websocket::close_code::normal, message.Text}, Then(&SocketSessionOver::ReportClosure));
        else
            _stream.async_write(asio::buffer(message.Text), Then(&SocketSessionOver::OnWritten));
    }

    void OnWritten()
    {
        _outbox.pop_front();
        if (!_outbox.empty())
            WriteNext();
    }

    void ReportClosure() { _mailbox.Deliver({.Text = _stream.reason().reason.c_str(), .IsClose = true}); }

    websocket::stream<Transport, false> _stream;
    Url _url;
    SocketMailbox& _mailbox;
    beast::flat_buffer _buffer;
    std::deque<WebSocketMessage> _outbox;
};

} // namespace

/// Shared by the socket, its thread and the tasks that wait on it, so that each may outlive the others.
class WebSocket::Link {
public:
    SocketMailbox Mailbox;

    /// The body of the socket's thread; it returns when the connection has ended.
    void Run(const Url& url)
    {
        try {
            const bool isSecure = url.Scheme == "wss";
            const std::string port = !url.Port.empty() ? url.Port : isSecure ? "443" : "80";
            // Blocks this thread during the lookup. A failure throws and reaches the mailbox as an
            // abort.
            const auto endpoints = asio::ip::tcp::resolver(_events).resolve(HostWithoutBrackets(url), port);
            _session = isSecure ? MakeSecureSession(url) : MakeSession(PlainTransport(_events), url);
            _session->Open(endpoints);
            // Returns when no operation is pending any more, or after Stop.
            _events.run();
        } catch (const std::exception& error) {
            Mailbox.Abort(error.what());
        }
    }

    void Send(WebSocketMessage message)
    {
        // Hands the message to the thread that owns the session. The callers have seen the state
        // Open first, so `_session` is set by then.
        asio::post(_events, [this, message = std::move(message)]() mutable { _session->Send(std::move(message)); });
    }

    void Stop()
    {
        Mailbox.Abort("The socket was released");
        // The stop lasts: a thread still busy with the lookup finds the context stopped when it
        // reaches run(), which returns at once.
        _events.stop();
    }

private:
    template <class Transport>
    std::unique_ptr<SocketSession> MakeSession(Transport transport, const Url& url)
    {
        return std::make_unique<SocketSessionOver<Transport>>(std::move(transport), url, Mailbox);
    }

    std::unique_ptr<SocketSession> MakeSecureSession(const Url& url)
    {
        _tls.emplace(asio::ssl::context::tls_client);
        // Loads the system's trusted issuers, without which verify_peer would refuse every server.
        _tls->set_default_verify_paths();
        return MakeSession(SecureTransport(_events, *_tls), url);
    }

    // The order matters: members are destroyed from the last to the first, so the session goes
    // before the TLS and event contexts that its stream was built on.
    asio::io_context _events;
    std::optional<asio::ssl::context> _tls;
    std::unique_ptr<SocketSession> _session;
};

namespace {

// Both parameters are taken by value, so that the coroutine still holds them in later frames, even
// when the socket is gone.
Task<void> ConnectLink(std::shared_ptr<WebSocket::Link> link, std::optional<Url> url)
{
    if (!link->Mailbox.Advance(WebSocketState::None, WebSocketState::Connecting))
        throw WebSocketError("A socket connects only once");
    if (url && (url->Scheme == "ws" || url->Scheme == "wss")) {
        // Never joined: a name lookup cannot be interrupted, and the game must not wait for one.
        std::thread([link, url] { link->Run(*url); }).detach();
    } else {
        link->Mailbox.Abort("The address is no ws or wss address");
    }
    while (link->Mailbox.CurrentState() == WebSocketState::Connecting)
        co_await NextFrame();
    // Turns a failed attempt into an exception with its reason. A connection that opened and ended
    // again between two frames fails here too.
    link->Mailbox.ExpectOpen();
}

Task<WebSocketMessage> ReceiveFromLink(std::shared_ptr<WebSocket::Link> link)
{
    while (true) {
        if (std::optional<WebSocketMessage> message = link->Mailbox.Take())
            co_return std::move(*message);
        co_await NextFrame();
    }
}

} // namespace

WebSocket::WebSocket() : _link(std::make_shared<Link>()) {}

WebSocket::~WebSocket()
{
    // Must come before Stop, which ends the events that carry the closing handshake.
    _link->Mailbox.WaitForClosure();
    _link->Stop();
}

WebSocketState WebSocket::CurrentState() const
{
    return _link->Mailbox.CurrentState();
}

Task<void> WebSocket::Connect(const std::string& address)
{
    return ConnectLink(_link, Url::Parse(address));
}

void WebSocket::Send(std::string text)
{
    _link->Mailbox.ExpectOpen();
    _link->Send({.Text = std::move(text)});
}

Task<WebSocketMessage> WebSocket::Receive()
{
    return ReceiveFromLink(_link);
}

void WebSocket::Close(const std::string& reason)
{
    // Only an open connection gets a closing handshake, with the reason cut to the 123 bytes that
    // a close frame can hold. In other states the link is stopped: an attempt to connect is given
    // up, and a socket not yet used can no longer connect.
    if (_link->Mailbox.Advance(WebSocketState::Open, WebSocketState::CloseSent))
        _link->Send({.Text = reason.substr(0, websocket::reason_string::max_size_n), .IsClose = true});
    else
        _link->Stop();
}

} // namespace engine
