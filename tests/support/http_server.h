#pragma once

#include "support/loopback.h"

namespace tests {

struct ReceivedRequest {
    std::string Method;
    std::string Path;
    /// The path with its query, as it was sent.
    std::string Target;
    /// By their names in lower case.
    std::map<std::string, std::string> Headers;
    std::string Body;
};

struct HttpReply {
    enum class Manner {
        Whole,
        /// Drops the connection half-way through the body.
        CutOff,
        /// Accepts the request and says nothing, until the path is given another reply.
        Silent,
        /// Sends the body in ten pieces, `Pause` seconds apart, as a slow link would.
        Trickle,
        /// Sends the body one byte at a time, `Pause` seconds apart.
        Drip,
        /// Announces `Length` bytes, or none with 0, and sends zeros until they are sent or the client has gone.
        Endless,
    };

    std::string Body = {};
    /// With `RedirectTo`, a redirect status other than 200 stands for itself; 200 gives 302.
    int Status = 200;
    std::string RedirectTo = {};
    Manner Delivery = Manner::Whole;
    float Pause = 0;
    std::uint64_t Length = 0;
};

inline const HttpReply Silence{.Delivery = HttpReply::Manner::Silent};

/// A real HTTP server on a free port of this machine. A path without a reply answers 404.
class HttpServer {
public:
    /// With a certificate it speaks HTTPS.
    explicit HttpServer(const TestCertificate* certificate = nullptr);
    ~HttpServer();

    /// "127.0.0.1:<port>", or "localhost:<port>" with a certificate.
    std::string Host() const;
    std::string Address(std::string_view path = {}) const;

    void Answer(const std::string& path, HttpReply reply);
    /// Answers the paths that have no reply of their own with the files of a folder.
    void ServeFolder(const std::string& folder);
    /// From here on connections are refused.
    void Stop();

    std::vector<ReceivedRequest> Requests() const;
    int CountOf(std::string_view path) const;

private:
    struct Internals;
    std::unique_ptr<Internals> _internals;
};

} // namespace tests
