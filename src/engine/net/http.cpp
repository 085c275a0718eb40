/*
 * Sends HTTP requests, answering them from the local site's folder or over the network through
 * libcurl. `Http::Send` works on the calling thread and blocks; `HttpTransfer` runs network
 * requests on a thread of its own, and `Http::Fetch` looks at such a transfer once a frame and
 * keeps the time itself. On the network, `ExchangeOverNetwork` makes a new `CurlExchange` for each
 * hop and decides on redirects. During a hop libcurl's callbacks gather the answer and set flags,
 * from which `Conclude` makes the result. A transfer's thread and its owner share one `Worker`,
 * whose `IsDone` says when the response may be taken.
 */
#include "engine/net/http.h"

#include "engine/core/time.h"
#include "engine/net/curl_library.h"
#include "engine/net/network.h"
#include "engine/net/url.h"
#include "engine/platform/files.h"
#include "engine/platform/product.h"

#include <boost/beast/http/status.hpp>
#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <deque>
#include <thread>

namespace engine {
namespace {

constexpr long MaxRedirects = 10;
constexpr int PollMilliseconds = 1000;

HttpResponse HttpFailure(std::string error)
{
    return {.Error = std::move(error)};
}

HttpResponse HttpTimeout()
{
    return {.Error = "The request timed out", .HasTimedOut = true};
}

/// Fills in what follows from the status.
HttpResponse HttpAnswer(HttpResponse response)
{
    // HTTP/2 and later send no reason words, so the standard ones stand in. This comes before the
    // error text, which quotes them.
    if (response.Reason.empty())
        response.Reason = Http::StandardReason(response.Status);
    if (response.IsHttpError())
        response.Error = fmt::format("HTTP {} {}", response.Status, response.Reason);
    return response;
}

/// Scheme, host and port: whom an answer, and whatever a request carries, belongs to.
std::optional<std::string> OriginOf(const std::string& address)
{
    const std::optional<Url> url = Url::Parse(address);
    if (!url)
        return std::nullopt;
    std::string host = url->Host;
    std::ranges::transform(host, host.begin(), [](unsigned char letter) { return std::tolower(letter); });
    // The default port is written out, so that an address with ":443" and one without a port count
    // as the same origin under HTTPS. The host is put in lower case for the same reason.
    const std::string port = !url->Port.empty() ? url->Port : url->Scheme == "https" ? "443" : "80";
    return fmt::format("{}://{}:{}", url->Scheme, host, port);
}

bool IsRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

bool IsForLocalSite(const HttpRequest& request)
{
    // The slash keeps out a longer host name that merely begins like the local site.
    return request.MayBeLocal && request.Url.starts_with(std::string(Network::LocalSite) + "/");
}

HttpResponse ServeLocalSite(const HttpRequest& request)
{
    const std::string& address = request.Url;
    // The size of the array counts its terminating zero, which makes up for the slash after the
    // site's address, so the path starts right behind that slash. It is unescaped before the test
    // below, which therefore sees the path as it would be opened.
    const std::string path = Url::Unescape(std::string_view(address).substr(sizeof Network::LocalSite));
    try {
        std::optional<std::string> file;
        if (Files::IsSafeRelativePath(path))
            file = Files::Read(Files::PathInside(Network::LocalSiteFolder(), path));
        // The exchange leaves an empty string in `file`, not an empty optional: the body has gone
        // to disk, but the status below is still 200. An unsafe path or a missing file leaves the
        // optional empty and gives 404.
        if (file && !request.BodyFile.empty())
            Files::Write(request.BodyFile, *std::exchange(file, ""));
        return HttpAnswer({.Status = file ? 200 : 404, .Url = address, .Body = std::move(file).value_or("")});
    } catch (const FileError& error) {
        return HttpFailure(error.what());
    }
}

/// One request and its answer over the network.
class CurlExchange {
public:
    /// Counts the bytes that arrive into `received`, if it is given.
    CurlExchange(const HttpRequest& request, std::atomic<std::size_t>* received)
        : _request(request), _received(received)
    {
    }

    /// Where a redirect leads, after `Run`; empty when the answer is no redirect.
    const std::string& RedirectTarget() const { return _redirectTarget; }

    /// One request, without following a redirect. A time limit of 0 is none.
    HttpResponse Run(const std::stop_token& stop, double timeLimit)
    {
        if (!AddHeaders())
            return HttpFailure("A request header holds a line break");
        if (!_request.BodyFile.empty()) {
            // Opening empties the file, so after a redirect the next hop starts it afresh and the
            // redirect's own body does not stay in front of the answer.
            _bodyFile.reset(std::fopen(_request.BodyFile.c_str(), "wbe"));
            if (!_bodyFile)
                return HttpFailure(fmt::format("Cannot write {}: {}", _request.BodyFile, std::strerror(errno)));
        }
        Configure(timeLimit);

        const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> loop(Curl().MultiInit(), Curl().MultiCleanup);
        // Declared after `loop`, so it is destroyed first: its destructor waits for a callback
        // that is running on another thread, and the loop cannot go while it is being woken.
        // Without the wake-up, a stop could go unnoticed for a whole poll.
        const std::stop_callback wakeUp(stop, [&loop] { Curl().MultiWakeup(loop.get()); });
        Curl().MultiAddHandle(loop.get(), _handle.get());
        int running = 0;
        while (!stop.stop_requested() && Curl().MultiPerform(loop.get(), &running) == CURLM_OK && running > 0)
            Curl().MultiPoll(loop.get(), nullptr, 0, PollMilliseconds, nullptr);

        int waiting = 0;
        const CURLMsg* outcome = Curl().MultiInfoRead(loop.get(), &waiting);
        // There is no message when the loop ended by a stop or by an error of the loop itself;
        // that is treated as an aborted transfer.
        const CURLcode result = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
        Curl().MultiRemoveHandle(loop.get(), _handle.get());
        return Conclude(result);
    }

private:
    template <class T>
    void Set(CURLoption option, T value)
    {
        // The function takes variable arguments, so nothing converts the value to what the option
        // expects. Callers must pass the exact type: `long` for plain numbers, hence the 0L and
        // 1L, and `curl_off_t` for the large ones.
        Curl().EasySetopt(_handle.get(), option, value);
    }

    bool AddHeaders()
    {
        // Without the empty "Expect" a large body would wait for the server's leave.
        _headers.reset(Curl().SlistAppend(nullptr, "Expect:"));
        for (const HttpHeader& header : _request.Headers) {
            const std::string line = header.Name + ": " + header.Value;
            if (line.find_first_of("\r\n") != std::string::npos)
                return false;
            // The list already has its first entry, so appending does not change the head that
            // `_headers` owns, and the result can be dropped.
            Curl().SlistAppend(_headers.get(), line.c_str());
        }
        return true;
    }

    void Configure(double timeLimit)
    {
        Set(CURLOPT_URL, _request.Url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        // ExchangeOverNetwork follows redirects one by one, checking where each leads.
        Set(CURLOPT_FOLLOWLOCATION, 0L);
        // `std::lround` gives the `long` that this option needs; 2.5 s becomes 2500.
        Set(CURLOPT_TIMEOUT_MS, std::lround(timeLimit * 1000));
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L); // Cancelling does not wait for a slow name lookup.
        Set(CURLOPT_USERAGENT, fmt::format("{}/{}", Product::Name, Product::Version).c_str());
        Set(CURLOPT_HTTPHEADER, _headers.get());
        Set(CURLOPT_WRITEFUNCTION, &OnBody);
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_HEADERFUNCTION, &OnHeader);
        Set(CURLOPT_HEADERDATA, this);
        if (_request.SlowestRate.Bytes > 0) {
            Set(CURLOPT_NOPROGRESS, 0L);
            Set(CURLOPT_XFERINFOFUNCTION, &OnProgress);
            Set(CURLOPT_XFERINFODATA, this);
        }
        // OpenSSL's own way to name the trusted certificates, which the WebSocket follows too.
        if (const char* certificates = std::getenv("SSL_CERT_FILE"))
            Set(CURLOPT_CAINFO, certificates);
        if (_request.Method == HttpMethod::Post) {
            // The size is given explicitly because the body may hold zero bytes. libcurl does not
            // copy the body, so the request must stay unchanged until the transfer is over.
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.Body.size()));
            Set(CURLOPT_POSTFIELDS, _request.Body.data());
        }
    }

    void CountArrival(std::size_t count) const
    {
        if (_received)
            *_received += count;
    }

    static std::size_t OnBody(char* bytes, std::size_t, std::size_t count, CurlExchange* exchange)
    {
        // Tested before anything is kept: with a limit of 100 and 90 bytes stored, a piece of 20
        // is refused whole. Returning fewer bytes than were offered makes libcurl end the transfer
        // with a write error, which `Conclude` explains through the flag.
        if (exchange->_bodySize + count > exchange->_request.MaxBodyBytes) {
            exchange->_isTooLarge = true;
            return 0;
        }
        exchange->_bodySize += count;
        if (exchange->_bodyFile) {
            if (std::fwrite(bytes, 1, count, exchange->_bodyFile.get()) != count)
                return 0;
        } else {
            exchange->_response.Body.append(bytes, count);
        }
        exchange->CountArrival(count);
        return count;
    }

    /// Keeps the words of the last status line, as in "HTTP/1.1 404 Not Found", and refuses a body that is announced
    /// too large before it comes.
    static std::size_t OnHeader(char* bytes, std::size_t, std::size_t count, CurlExchange* exchange)
    {
        HttpResponse* response = &exchange->_response;
        exchange->CountArrival(count);
        std::string_view line(bytes, count);
        line = line.substr(0, line.find_first_of("\r\n"));
        // An exchange can bring several status lines, as when an interim answer comes first, and
        // the last one wins. In "HTTP/1.1 404 Not Found" the spaces are at 8 and 12, so the status
        // is read from 9 and the words from 13. A line without words leaves the reason empty for
        // `HttpAnswer` to fill.
        if (line.starts_with("HTTP/")) {
            const std::size_t afterVersion = line.find(' ');
            const std::size_t afterStatus = line.find(' ', afterVersion + 1);
            response->Reason = afterStatus == std::string_view::npos ? "" : line.substr(afterStatus + 1);
            exchange->_status = afterVersion == std::string_view::npos
                                    ? 0
                                    : std::atoi(std::string(line.substr(afterVersion + 1, 3)).c_str());
        } else if (const std::optional<std::uint64_t> length = ContentLength(line);
                   length && *length > exchange->_request.MaxBodyBytes && !IsRedirect(exchange->_status)) {
            // A redirect is spared this early refusal, since its body is not what the caller asked
            // for; `OnBody` still holds it to the limit as it arrives.
            exchange->_isTooLarge = true;
            return 0;
        }
        return count;
    }

    /// The length that a header line announces, if it is the body's length.
    static std::optional<std::uint64_t> ContentLength(std::string_view line)
    {
        constexpr std::string_view Name = "content-length:";
        // Header names may come in any case, so the letters of the line are lowered before they
        // are compared with the lower-case name. A line no longer than the name has no value and
        // is left out.
        if (line.size() <= Name.size() || !std::ranges::equal(line.substr(0, Name.size()), Name, [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == b;
            }))
            return std::nullopt;
        std::string_view value = line.substr(Name.size());
        while (!value.empty() && (value.front() == ' ' || value.front() == '\t'))
            value.remove_prefix(1);
        std::uint64_t length = 0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), length);
        // A value that is no number, or too big for 64 bits, counts as no announcement; the limit
        // is then kept by `OnBody` alone.
        return error == std::errc() ? std::optional(length) : std::nullopt;
    }

    /// Gives up once a whole window has passed with fewer bytes in it than the slowest rate allows.
    static int OnProgress(CurlExchange* exchange, curl_off_t, curl_off_t received, curl_off_t, curl_off_t)
    {
        using Clock = std::chrono::steady_clock;
        const HttpRate& slowest = exchange->_request.SlowestRate;
        const auto now = Clock::now();
        auto& samples = exchange->_samples;
        samples.push_back({now, received});
        const auto windowStart = now - std::chrono::seconds(slowest.Seconds);
        // The newest sample at or before the window's start stands for what had come by then.
        while (samples.size() > 1 && samples[1].first <= windowStart)
            samples.pop_front();
        // With a window of 10 s, samples at 0, 4 and 11 s and the time now 15 s, the window starts
        // at 5 s: the sample at 0 is dropped and the one at 4 is the base. While even the oldest
        // sample is younger than the window's start, there is no full window to judge yet.
        if (samples.front().first > windowStart)
            return 0;
        if (static_cast<std::size_t>(received - samples.front().second) >= slowest.Bytes)
            return 0;
        exchange->_isTooSlow = true;
        return 1;
    }

    HttpResponse Conclude(CURLcode result)
    {
        // The flags come before `result`, because libcurl reports a transfer that our callbacks
        // ended only as a write error or an abort, which would hide the real cause.
        if (_isTooLarge) {
            HttpResponse tooLarge =
                HttpFailure(fmt::format("The answer is larger than {} bytes", _request.MaxBodyBytes));
            tooLarge.IsTooLarge = true;
            return tooLarge;
        }
        if (_isTooSlow) {
            HttpResponse tooSlow = HttpFailure(fmt::format("The answer came slower than {} bytes in {} s",
                                                           _request.SlowestRate.Bytes, _request.SlowestRate.Seconds));
            tooSlow.IsTooSlow = true;
            return tooSlow;
        }
        // Bytes may still sit in the stream's buffer, so a full disk may show only now; when the
        // file is closed later, nobody looks at the outcome.
        if (_bodyFile && std::fflush(_bodyFile.get()) != 0)
            return HttpFailure(fmt::format("Cannot write {}: {}", _request.BodyFile, std::strerror(errno)));
        if (result == CURLE_OPERATION_TIMEDOUT)
            return HttpTimeout();
        if (result != CURLE_OK)
            return HttpFailure(Curl().EasyStrerror(result));
        long status = 0;
        const char* finalUrl = "";
        const char* target = nullptr;
        Curl().EasyGetinfo(_handle.get(), CURLINFO_RESPONSE_CODE, &status);
        Curl().EasyGetinfo(_handle.get(), CURLINFO_EFFECTIVE_URL, &finalUrl);
        Curl().EasyGetinfo(_handle.get(), CURLINFO_REDIRECT_URL, &target);
        // A target under another status, such as 300, is not followed: the answer goes back to the
        // caller as it is. The text belongs to the handle and is copied while that still lives.
        if (target && IsRedirect(static_cast<int>(status)))
            _redirectTarget = target;
        _response.Status = static_cast<int>(status);
        _response.Url = finalUrl;
        return HttpAnswer(std::move(_response));
    }

    // Only a reference: the request must outlive the exchange.
    const HttpRequest& _request;
    // Null when nobody counts. It is atomic because the transfer's owner reads it while the
    // worker's thread adds to it.
    std::atomic<std::size_t>* _received;
    HttpResponse _response;
    // Taken from the status line, because `OnHeader` needs it while the headers are still coming
    // in.
    int _status = 0;
    std::size_t _bodySize = 0;
    bool _isTooLarge = false;
    bool _isTooSlow = false;
    std::deque<std::pair<std::chrono::steady_clock::time_point, curl_off_t>> _samples;
    std::unique_ptr<std::FILE, decltype(&std::fclose)> _bodyFile{nullptr, std::fclose};
    std::string _redirectTarget;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> _headers{nullptr, Curl().SlistFreeAll};
    // Declared last and so destroyed first, while the header list and the body's file that it was
    // set up with still exist.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _handle{Curl().EasyInit(), Curl().EasyCleanup};
};

/// A request's headers and body are meant for the server that it names. So a redirect is followed only within the same
/// origin: never to another host or port, and never from HTTPS down to HTTP.
HttpResponse ExchangeOverNetwork(HttpRequest request, const std::stop_token& stop, float timeLimit,
                                 std::atomic<std::size_t>* received = nullptr)
{
    const std::string scheme = Url::Parse(request.Url).value_or(Url()).Scheme;
    if (scheme != "http" && scheme != "https")
        return HttpFailure("The address is no HTTP or HTTPS address");

    const std::optional<std::string> origin = OriginOf(request.Url);
    using Clock = std::chrono::steady_clock;
    // One deadline for all hops together: with a limit of 10 s and a first hop of 4 s, the second
    // gets 6 s.
    const auto deadline = Clock::now() + std::chrono::duration<double>(timeLimit);
    for (long redirects = 0;; ++redirects) {
        const double left = std::chrono::duration<double>(deadline - Clock::now()).count();
        if (timeLimit > 0 && left <= 0)
            return HttpTimeout();
        CurlExchange exchange(request, received);
        HttpResponse response = exchange.Run(stop, timeLimit > 0 ? left : 0);
        const std::string& target = exchange.RedirectTarget();
        if (target.empty())
            return response;
        // Ten redirects are followed; the eleventh fails.
        if (redirects == MaxRedirects)
            return HttpFailure(fmt::format("{} redirects more than {} times", request.Url, MaxRedirects));
        // A target that cannot be parsed has no origin and is refused here too, as the request's
        // own address was parsed above.
        if (OriginOf(target) != origin)
            return HttpFailure(fmt::format("{} redirects to another server", request.Url));

        // As browsers do: only 307 and 308 ask for the same request again.
        if (response.Status == 303 || (request.Method == HttpMethod::Post && response.Status <= 302)) {
            request.Method = HttpMethod::Get;
            request.Body.clear();
        }
        // `target` lies inside `exchange`, so it is copied before this round ends and the exchange
        // goes.
        request.Url = target;
    }
}

} // namespace

struct HttpTransfer::Worker {
    HttpResponse Response;
    std::atomic<bool> IsDone = false;
    std::atomic<std::size_t> Received = 0;
    /// Last, so that it has stopped before the rest goes.
    std::jthread Thread;

    void Finish(HttpResponse response)
    {
        // The response is complete before the flag is set, so a thread that sees `IsDone` may take
        // the response without a lock.
        Response = std::move(response);
        IsDone = true;
    }
};

HttpTransfer::HttpTransfer(HttpRequest request) : _worker(std::make_unique<Worker>())
{
    // The local site needs no thread, which keeps a play that uses it repeatable.
    if (IsForLocalSite(request)) {
        _worker->Finish(ServeLocalSite(request));
        return;
    }
    // The thread holds a plain pointer to the worker. That holds good because destroying the
    // worker first asks the thread to stop and waits for it. The limit of 0 leaves the time to the
    // owner, so `Timeout` has no effect here.
    _worker->Thread = std::jthread([worker = _worker.get(), request = std::move(request)](const std::stop_token& stop) {
        worker->Finish(ExchangeOverNetwork(request, stop, 0, &worker->Received));
    });
}

HttpTransfer::~HttpTransfer() = default;

bool HttpTransfer::IsDone() const
{
    return _worker->IsDone;
}

HttpResponse HttpTransfer::TakeResponse()
{
    // Moves the response out, so it can be taken once, and only after `IsDone` has become true.
    return std::move(_worker->Response);
}

std::size_t HttpTransfer::ReceivedBytes() const
{
    return _worker->Received;
}

HttpResponse Http::Send(const HttpRequest& request)
{
    // The empty stop token can never ask for a stop, so on the network only the answer, a failure
    // or the time limit ends the call.
    return IsForLocalSite(request) ? ServeLocalSite(request) : ExchangeOverNetwork(request, {}, request.Timeout);
}

Task<HttpResponse> Http::Fetch(HttpRequest request)
{
    const float timeout = request.Timeout;
    const bool countsStalls = request.TimeoutCountsStalls;
    double deadline = Time::PreciseUnscaledNow() + timeout;
    std::size_t received = 0;
    HttpTransfer transfer(std::move(request));
    do {
        co_await NextFrame();
        // Looked at before the time, so an answer that is there when the deadline has just passed
        // still counts.
        if (transfer.IsDone())
            co_return transfer.TakeResponse();
        if (countsStalls && transfer.ReceivedBytes() != received) {
            received = transfer.ReceivedBytes();
            // Any new bytes start the time again, so the limit measures silence and not the whole
            // transfer: with 10 s, bytes noticed at 8 s move the deadline to 18 s.
            deadline = Time::PreciseUnscaledNow() + timeout;
        }
    } while (Time::PreciseUnscaledNow() <= deadline);
    // Leaving the coroutine destroys `transfer`, which stops the request that is still running.
    co_return HttpTimeout();
}

std::string_view Http::StandardReason(int status)
{
    namespace http = boost::beast::http;
    const http::status known = http::int_to_status(static_cast<unsigned>(status));
    // A status that the library does not list gives an empty text, so the error then shows the
    // number alone.
    if (known == http::status::unknown)
        return {};
    const auto reason = http::obsolete_reason(known);
    return {reason.data(), reason.size()};
}

} // namespace engine
