#include "engine/net/http.h"

#include "engine/core/time.h"
#include "engine/net/network.h"
#include "engine/net/url.h"
#include "engine/platform/files.h"
#include "engine/platform/product.h"

#include <boost/beast/http/status.hpp>
#include <curl/curl.h>
#include <fmt/core.h>

#include <atomic>
#include <cmath>
#include <thread>

namespace engine {
namespace {

constexpr long MaxRedirects = 10;
/// A body is held in memory, so an endless one must not be believed.
constexpr std::size_t MaxBodySize = std::size_t{512} << 20;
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
    if (response.Reason.empty())
        response.Reason = Http::StandardReason(response.Status);
    if (response.IsHttpError())
        response.Error = fmt::format("HTTP {} {}", response.Status, response.Reason);
    return response;
}

bool IsForLocalSite(const HttpRequest& request)
{
    return request.MayBeLocal && request.Url.starts_with(std::string(Network::LocalSite) + "/");
}

HttpResponse ServeLocalSite(const std::string& address)
{
    const std::string path = Url::Unescape(std::string_view(address).substr(sizeof Network::LocalSite));
    try {
        std::optional<std::string> file;
        if (Files::IsSafeRelativePath(path))
            file = Files::Read(Files::PathInside(Network::LocalSiteFolder(), path));
        return HttpAnswer({.Status = file ? 200 : 404, .Url = address, .Body = std::move(file).value_or("")});
    } catch (const FileError& error) {
        return HttpFailure(error.what());
    }
}

/// One request and its answer over the network.
class CurlExchange {
public:
    explicit CurlExchange(const HttpRequest& request) : _request(request) {}

    /// A time limit of 0 is none.
    HttpResponse Run(const std::stop_token& stop, float timeLimit)
    {
        if (!AddHeaders())
            return HttpFailure("A request header holds a line break");
        Configure(timeLimit);

        const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> loop(curl_multi_init(), curl_multi_cleanup);
        const std::stop_callback wakeUp(stop, [&loop] { curl_multi_wakeup(loop.get()); });
        curl_multi_add_handle(loop.get(), _handle.get());
        int running = 0;
        while (!stop.stop_requested() && curl_multi_perform(loop.get(), &running) == CURLM_OK && running > 0)
            curl_multi_poll(loop.get(), nullptr, 0, PollMilliseconds, nullptr);

        int waiting = 0;
        const CURLMsg* outcome = curl_multi_info_read(loop.get(), &waiting);
        const CURLcode result = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
        curl_multi_remove_handle(loop.get(), _handle.get());
        return Conclude(result);
    }

private:
    template <class T>
    void Set(CURLoption option, T value)
    {
        curl_easy_setopt(_handle.get(), option, value);
    }

    bool AddHeaders()
    {
        // Without the empty "Expect" a large body would wait for the server's leave.
        _headers.reset(curl_slist_append(nullptr, "Expect:"));
        for (const HttpHeader& header : _request.Headers) {
            const std::string line = header.Name + ": " + header.Value;
            if (line.find_first_of("\r\n") != std::string::npos)
                return false;
            curl_slist_append(_headers.get(), line.c_str());
        }
        return true;
    }

    void Configure(float timeLimit)
    {
        Set(CURLOPT_URL, _request.Url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, MaxRedirects);
        Set(CURLOPT_TIMEOUT_MS, std::lround(timeLimit * 1000));
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L); // Cancelling does not wait for a slow name lookup.
        Set(CURLOPT_USERAGENT, fmt::format("{}/{}", Product::Name, Product::Version).c_str());
        Set(CURLOPT_HTTPHEADER, _headers.get());
        Set(CURLOPT_WRITEFUNCTION, &OnBody);
        Set(CURLOPT_WRITEDATA, &_response);
        Set(CURLOPT_HEADERFUNCTION, &OnHeader);
        Set(CURLOPT_HEADERDATA, &_response);
        // OpenSSL's own way to name the trusted certificates, which the WebSocket follows too.
        if (const char* certificates = std::getenv("SSL_CERT_FILE"))
            Set(CURLOPT_CAINFO, certificates);
        if (_request.Method == HttpMethod::Post) {
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.Body.size()));
            Set(CURLOPT_POSTFIELDS, _request.Body.data());
        }
    }

    static std::size_t OnBody(char* bytes, std::size_t, std::size_t count, HttpResponse* response)
    {
        if (response->Body.size() + count > MaxBodySize)
            return 0;
        response->Body.append(bytes, count);
        return count;
    }

    /// Keeps the words of the last status line, as in "HTTP/1.1 404 Not Found".
    static std::size_t OnHeader(char* bytes, std::size_t, std::size_t count, HttpResponse* response)
    {
        std::string_view line(bytes, count);
        if (line.starts_with("HTTP/")) {
            line = line.substr(0, line.find_first_of("\r\n"));
            const std::size_t afterStatus = line.find(' ', line.find(' ') + 1);
            response->Reason = afterStatus == std::string_view::npos ? "" : line.substr(afterStatus + 1);
        }
        return count;
    }

    HttpResponse Conclude(CURLcode result)
    {
        if (result == CURLE_OPERATION_TIMEDOUT)
            return HttpTimeout();
        if (result != CURLE_OK)
            return HttpFailure(curl_easy_strerror(result));
        long status = 0;
        const char* finalUrl = "";
        curl_easy_getinfo(_handle.get(), CURLINFO_RESPONSE_CODE, &status);
        curl_easy_getinfo(_handle.get(), CURLINFO_EFFECTIVE_URL, &finalUrl);
        _response.Status = static_cast<int>(status);
        _response.Url = finalUrl;
        return HttpAnswer(std::move(_response));
    }

    const HttpRequest& _request;
    HttpResponse _response;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> _headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _handle{curl_easy_init(), curl_easy_cleanup};
};

HttpResponse ExchangeOverNetwork(const HttpRequest& request, const std::stop_token& stop, float timeLimit)
{
    [[maybe_unused]] static const CURLcode Started = curl_global_init(CURL_GLOBAL_DEFAULT);
    const std::string scheme = Url::Parse(request.Url).value_or(Url()).Scheme;
    if (scheme != "http" && scheme != "https")
        return HttpFailure("The address is no HTTP or HTTPS address");
    return CurlExchange(request).Run(stop, timeLimit);
}

} // namespace

struct HttpTransfer::Worker {
    HttpResponse Response;
    std::atomic<bool> IsDone = false;
    /// Last, so that it has stopped before the rest goes.
    std::jthread Thread;

    void Finish(HttpResponse response)
    {
        Response = std::move(response);
        IsDone = true;
    }
};

HttpTransfer::HttpTransfer(HttpRequest request) : _worker(std::make_unique<Worker>())
{
    // The local site needs no thread, which keeps a play that uses it repeatable.
    if (IsForLocalSite(request)) {
        _worker->Finish(ServeLocalSite(request.Url));
        return;
    }
    _worker->Thread = std::jthread([worker = _worker.get(), request = std::move(request)](const std::stop_token& stop) {
        worker->Finish(ExchangeOverNetwork(request, stop, 0));
    });
}

HttpTransfer::~HttpTransfer() = default;

bool HttpTransfer::IsDone() const
{
    return _worker->IsDone;
}

HttpResponse HttpTransfer::TakeResponse()
{
    return std::move(_worker->Response);
}

HttpResponse Http::Send(const HttpRequest& request)
{
    return IsForLocalSite(request) ? ServeLocalSite(request.Url) : ExchangeOverNetwork(request, {}, request.Timeout);
}

Task<HttpResponse> Http::Fetch(HttpRequest request)
{
    const double deadline = Time::PreciseUnscaledNow() + request.Timeout;
    HttpTransfer transfer(std::move(request));
    do {
        co_await NextFrame();
        if (transfer.IsDone())
            co_return transfer.TakeResponse();
    } while (Time::PreciseUnscaledNow() <= deadline);
    co_return HttpTimeout();
}

std::string_view Http::StandardReason(int status)
{
    namespace http = boost::beast::http;
    const http::status known = http::int_to_status(static_cast<unsigned>(status));
    if (known == http::status::unknown)
        return {};
    const auto reason = http::obsolete_reason(known);
    return {reason.data(), reason.size()};
}

} // namespace engine
