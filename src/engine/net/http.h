#pragma once

#include "engine/core/routine.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

struct HttpHeader {
    std::string Name;
    std::string Value;
};

enum class HttpMethod { Get, Post };

/// So many bytes in so many seconds.
struct HttpRate {
    std::size_t Bytes = 0;
    int Seconds = 60;
};

struct HttpRequest {
    std::string Url;
    HttpMethod Method = HttpMethod::Get;
    std::vector<HttpHeader> Headers = {};
    std::string Body = {};
    /// Seconds until Http::Send or Http::Fetch gives up.
    float Timeout = 100;
    /// Lets Http::Fetch count only the time in which nothing arrives, so that a large answer on a slow link is not
    /// cut off while it still comes.
    bool TimeoutCountsStalls = false;
    /// A larger answer is refused: by the length that it announces, before it comes, and while it streams. JSON
    /// documents, configs and catalogues stay far below this; whoever fetches something larger says how large.
    std::size_t MaxBodyBytes = std::size_t{512} << 10;
    /// Where it is set, the body goes into this file, made afresh, and not into memory.
    std::string BodyFile = {};
    /// Where it is set, a transfer that brings fewer bytes than this in its window is given up, however it trickles.
    HttpRate SlowestRate = {};
    /// Lets the address name Network::LocalSite. For addresses from the shipped settings only: whoever chooses a local
    /// address reads the game's own files.
    bool MayBeLocal = false;
};

struct HttpResponse {
    /// 0 when no whole answer arrived.
    int Status = 0;
    /// The server's words for the status: "Not Found".
    std::string Reason = {};
    /// Where the answer came from, after redirects.
    std::string Url = {};
    std::string Body = {};
    /// Empty on success; else why no answer arrived, or the error status: "HTTP 404 Not Found".
    std::string Error = {};
    bool HasTimedOut = false;
    /// It came slower than the request's `SlowestRate`.
    bool IsTooSlow = false;
    /// It was, or was announced, larger than the request's `MaxBodyBytes`.
    bool IsTooLarge = false;

    bool IsNetworkError() const { return Status == 0; }
    bool IsHttpError() const { return Status >= 400; }
};

/// A request under way in the background, to be polled. It has no time limit; destroying it cancels it.
class HttpTransfer {
public:
    explicit HttpTransfer(HttpRequest request);
    ~HttpTransfer();

    bool IsDone() const;
    /// Once, when it is done.
    HttpResponse TakeResponse();
    /// Of the answer's headers and body so far, over all redirects.
    std::size_t ReceivedBytes() const;

private:
    struct Worker;
    std::unique_ptr<Worker> _worker;
};

/// HTTP and HTTPS, with certificates checked and redirects followed. A failure is a response, never an exception.
namespace Http {

/// Blocks until the answer.
HttpResponse Send(const HttpRequest& request);

/// Answers in a later frame, timing the request on the unscaled clock.
Task<HttpResponse> Fetch(HttpRequest request);

/// The standard's words for a status: "Not Found". Empty for one that it does not know.
std::string_view StandardReason(int status);

} // namespace Http

} // namespace engine
