/*
 * Runs an HTTP or HTTPS server on a thread of its own and answers requests with what the test has
 * set for their paths. Handle runs on the library's threads while the test calls the public
 * methods from its own, so one mutex guards the state they share. Handle records a request, waits
 * as long as its path is silent, and then picks how the body is sent. Stop wakes the waiting
 * handlers before it closes the server and joins the thread.
 */
#include "support/http_server.h"

#include "engine/platform/files.h"

#include <httplib.h>

namespace tests {

struct HttpServer::Internals {
    std::unique_ptr<httplib::Server> Server;
    bool IsSecure = false;
    int Port = 0;
    std::thread Listener;

    // Guards the replies, the folder, the requests and IsStopping. Server, IsSecure and Port are
    // set before the listener starts and are read without it.
    std::mutex Lock;
    std::condition_variable RepliesChanged;
    std::map<std::string, HttpReply> Replies;
    std::string Folder;
    std::vector<ReceivedRequest> Requests;
    bool IsStopping = false;

    HttpReply ReplyTo(const std::string& path) const
    {
        // A reply set for the exact path wins over the folder. Without a folder, or without such a
        // file, the answer is an empty 404.
        if (const auto reply = Replies.find(path); reply != Replies.end())
            return reply->second;
        const std::optional<std::string> file = Folder.empty() ? std::nullopt : engine::Files::Read(Folder + path);
        return {.Body = file.value_or(""), .Status = file ? 200 : 404};
    }

    void Record(const httplib::Request& request)
    {
        Requests.push_back(
            {.Method = request.method, .Path = request.path, .Target = request.target, .Body = request.body});
        for (const auto& [name, value] : request.headers) {
            std::string lowerCase = name;
            std::ranges::transform(name, lowerCase.begin(), [](unsigned char letter) { return std::tolower(letter); });
            Requests.back().Headers[lowerCase] = value;
        }
    }

    void Handle(const httplib::Request& request, httplib::Response& response)
    {
        std::unique_lock lock(Lock);
        // Recorded before the wait, so a test can see a request that is still unanswered.
        Record(request);
        RepliesChanged.wait(lock,
                            [&] { return IsStopping || ReplyTo(request.path).Delivery != HttpReply::Manner::Silent; });

        // Looked up afresh, since Answer may have replaced the reply during the wait. A handler
        // released by Stop can still find the silent reply here, and goes on to send it like a
        // whole one.
        const HttpReply reply = ReplyTo(request.path);
        response.status = reply.Status;
        if (!reply.RedirectTo.empty()) {
            response.set_redirect(reply.RedirectTo, reply.Status == 200 ? 302 : reply.Status);
        } else if (reply.Delivery == HttpReply::Manner::CutOff) {
            // The full size is announced, but returning false ends the transfer after half: of 10
            // bytes the client gets 5 and then a closed connection. The lambda keeps its own copy
            // of the body, as it runs after Handle has returned.
            const auto sendHalf = [body = reply.Body](size_t, size_t, httplib::DataSink& sink) {
                sink.write(body.data(), body.size() / 2);
                return false;
            };
            response.set_content_provider(reply.Body.size(), "application/octet-stream", sendHalf);
        } else if (reply.Delivery == HttpReply::Manner::Trickle) {
            const auto sendPiece = [body = reply.Body, pause = reply.Pause](size_t offset, size_t,
                                                                            httplib::DataSink& sink) {
                // At least one byte, or a body shorter than ten would never advance. 95 bytes go
                // in pieces of 9, and the last holds the 5 left over.
                const size_t piece = std::max<size_t>(body.size() / 10, 1);
                std::this_thread::sleep_for(std::chrono::duration<float>(pause));
                return sink.write(body.data() + offset, std::min(piece, body.size() - offset));
            };
            response.set_content_provider(reply.Body.size(), "application/octet-stream", sendPiece);
        } else if (reply.Delivery == HttpReply::Manner::Drip) {
            const auto sendByte = [body = reply.Body, pause = reply.Pause](size_t offset, size_t,
                                                                           httplib::DataSink& sink) {
                std::this_thread::sleep_for(std::chrono::duration<float>(pause));
                return sink.write(body.data() + offset, 1);
            };
            response.set_content_provider(reply.Body.size(), "application/octet-stream", sendByte);
        } else if (reply.Delivery == HttpReply::Manner::Endless) {
            const auto sendZeros = [length = reply.Length](size_t offset, size_t, httplib::DataSink& sink) {
                static const std::string zeros(64 << 10, '\0');
                // With a Length of 100000 the first call sends 65536 zeros and the second the
                // 34464 left.
                const size_t left = length > 0 ? static_cast<size_t>(length) - offset : zeros.size();
                return sink.write(zeros.data(), std::min(zeros.size(), left));
            };
            // A Length of 0 gives no size to announce, so the reply is chunked, and its provider
            // never signals that it is done.
            if (reply.Length > 0)
                response.set_content_provider(static_cast<size_t>(reply.Length), "application/octet-stream", sendZeros);
            else
                response.set_chunked_content_provider(
                    "application/octet-stream",
                    [sendZeros](size_t offset, httplib::DataSink& sink) { return sendZeros(offset, 0, sink); });
        } else {
            response.set_content(reply.Body, "application/octet-stream");
        }
    }
};

HttpServer::HttpServer(const TestCertificate* certificate) : _internals(std::make_unique<Internals>())
{
    Internals& self = *_internals;
    self.IsSecure = certificate != nullptr;
    if (certificate)
        self.Server = std::make_unique<httplib::SSLServer>(certificate->CertificateFile().c_str(),
                                                           certificate->KeyFile().c_str());
    else
        self.Server = std::make_unique<httplib::Server>();

    const auto handle = std::bind_front(&Internals::Handle, &self);
    self.Server->Get(".*", handle);
    self.Server->Post(".*", httplib::Server::Handler(handle));
    self.Server->set_keep_alive_max_count(1);
    // Binding here rather than on the thread makes the port known when the constructor returns,
    // and lets a failure throw before there is a thread to join.
    self.Port = self.Server->bind_to_any_port("127.0.0.1");
    if (self.Port < 0)
        throw std::runtime_error("The test server found no free port");
    self.Listener = std::thread([&self] { self.Server->listen_after_bind(); });
    // A server that is stopped before it listens would listen for ever.
    while (!self.Server->is_running())
        std::this_thread::yield();
}

HttpServer::~HttpServer()
{
    Stop();
}

std::string HttpServer::Host() const
{
    // TestCertificate is made out to localhost, so a client that checks the name needs it in the
    // address.
    return fmt::format("{}:{}", _internals->IsSecure ? "localhost" : "127.0.0.1", _internals->Port);
}

std::string HttpServer::Address(std::string_view path) const
{
    return fmt::format("{}://{}{}", _internals->IsSecure ? "https" : "http", Host(), path);
}

void HttpServer::Answer(const std::string& path, HttpReply reply)
{
    const std::scoped_lock lock(_internals->Lock);
    _internals->Replies[path] = std::move(reply);
    // All are woken because each handler waits for its own path and checks that for itself.
    _internals->RepliesChanged.notify_all();
}

void HttpServer::ServeFolder(const std::string& folder)
{
    const std::scoped_lock lock(_internals->Lock);
    _internals->Folder = folder;
}

void HttpServer::Stop()
{
    {
        const std::scoped_lock lock(_internals->Lock);
        // The destructor calls this again after an explicit Stop; the second call ends here, as a
        // thread can be joined only once.
        if (std::exchange(_internals->IsStopping, true))
            return;
        _internals->RepliesChanged.notify_all();
    }
    // Done outside the lock: woken handlers need it to finish, and the join waits for them.
    _internals->Server->stop();
    _internals->Listener.join();
}

std::vector<ReceivedRequest> HttpServer::Requests() const
{
    const std::scoped_lock lock(_internals->Lock);
    return _internals->Requests;
}

int HttpServer::CountOf(std::string_view path) const
{
    // Requests returns a copy made under the lock, so the counting needs none. Path lacks the
    // query: /a?x=1 counts for /a.
    return static_cast<int>(std::ranges::count(Requests(), path, &ReceivedRequest::Path));
}

} // namespace tests
