/*
 * Wraps another transporter and writes requests and responses to the web log around its calls. The
 * request is logged before it is sent, so one that never gets an answer still leaves a trace.
 * Direct and awaited calls pass their response through Logged, which returns it as it came; the
 * routines wrap the caller's callback instead. Masking and shortening touch the logged text alone,
 * not what is sent or handed back.
 */
#include "delivery/web/transporter.h"

#include "engine/formats/pattern.h"
#include "foundation/dev_log.h"
#include "foundation/log_format.h"

namespace delivery {
namespace {

using foundation::FormatExtension;
using foundation::LogStatus;

void WriteWebLog(const std::string& entry)
{
    foundation::DevLog::Log(FormatExtension::Color("Web", "#69F3BF"), entry);
}

/// Hides the value of every JSON member that is named like a secret.
std::string WithSecretsMasked(const std::string& body)
{
    // Group 1 is the quoted name with its colon, and what follows is the value: a string, or a
    // bare number or word. The closing quote is optional, so a string that was cut off is masked
    // as well. The possessive quantifiers keep a long string from causing backtracking.
    static const engine::Pattern SecretMember(
        R"((?i)("[\w-]*(?:pass|secret|token)[\w-]*"\s*:\s*)(?:"(?:[^"\\]++|\\.)*+"?|[-\w.]+))");
    // The name is put back and the value replaced: {"authToken": "abc", "id": 4} becomes
    // {"authToken": "***", "id": 4}.
    return SecretMember.Replace(body, R"($1"***")");
}

} // namespace

TransporterResponse DebugWebTransporter::Get(const Endpoint& endpoint)
{
    LogGet(endpoint);
    return Logged("Get", endpoint, _managedWebTransporter.Get(endpoint));
}

engine::Task<TransporterResponse> DebugWebTransporter::GetAsync(Endpoint endpoint)
{
    LogGet(endpoint);
    // The endpoint is passed as a copy, not moved, because the log entry below still needs it.
    TransporterResponse response = co_await _managedWebTransporter.GetAsync(endpoint);
    co_return Logged("Get", endpoint, std::move(response));
}

TransporterResponse DebugWebTransporter::Post(const Endpoint& endpoint, const std::string& data)
{
    LogPost(endpoint, data);
    return Logged("Post", endpoint, _managedWebTransporter.Post(endpoint, data));
}

engine::Task<TransporterResponse> DebugWebTransporter::PostAsync(Endpoint endpoint, std::string data)
{
    LogPost(endpoint, data);
    TransporterResponse response = co_await _managedWebTransporter.PostAsync(endpoint, data);
    co_return Logged("Post", endpoint, std::move(response));
}

engine::Routine DebugWebTransporter::PostRoutine(const Endpoint& endpoint, const std::string& data,
                                                 ResponseCallback callback)
{
    LogPost(endpoint, data);
    // The wrapper is never empty, so the response is logged even when the caller gave no callback.
    return _managedWebTransporter.PostRoutine(endpoint, data, Logging("Post", endpoint, std::move(callback)));
}

engine::Routine DebugWebTransporter::GetRoutine(const Endpoint& endpoint, ResponseCallback callback)
{
    LogGet(endpoint);
    return _managedWebTransporter.GetRoutine(endpoint, Logging("Get", endpoint, std::move(callback)));
}

void DebugWebTransporter::LogGet(const Endpoint& endpoint) const
{
    const std::string title = FormatExtension::Status("Request Get", LogStatus::Request);
    WriteWebLog(fmt::format("{}: {}{}", title, endpoint.Url(), TimeoutLine(endpoint)));
}

void DebugWebTransporter::LogPost(const Endpoint& endpoint, const std::string& data) const
{
    const std::string title = FormatExtension::Status("Request Post", LogStatus::Request);
    WriteWebLog(
        fmt::format("{}: {}\nData: {}{}\n", title, endpoint.Url(), WithSecretsMasked(data), TimeoutLine(endpoint)));
}

TransporterResponse DebugWebTransporter::Logged(std::string_view method, const Endpoint& endpoint,
                                                TransporterResponse response) const
{
    // The status alone decides how the code is marked; an error text is added further down,
    // whatever the status.
    const LogStatus outcome = response.StatusCode == StatusOk ? LogStatus::Success : LogStatus::Fail;
    // A server may echo what it was sent.
    std::string data = WithSecretsMasked(response.Data);
    // Only the library's client has its logged data shortened; the game's is written whole.
    if (_client == WebClient::Library)
        data = foundation::StringExtensions::GetFirst(data, MaxLogLenght);

    std::string entry = FormatExtension::Status(fmt::format("Response {}", method), LogStatus::Response);
    entry += ": " + endpoint.Url();
    entry += "\nStatusCode: " + FormatExtension::Status(std::to_string(response.StatusCode), outcome);
    entry += TimeoutLine(endpoint) + "\nData: " + data;
    // The error can be the server's own body, as SendBody in the data transporter makes it, so it
    // is masked like the data.
    if (!response.Error.empty())
        entry += "\nError: " + FormatExtension::Status(WithSecretsMasked(response.Error), LogStatus::Fail);
    WriteWebLog(entry + "\n");
    return response;
}

ResponseCallback DebugWebTransporter::Logging(std::string_view method, const Endpoint& endpoint,
                                              ResponseCallback callback) const
{
    // The endpoint is copied, but `this` and `method` are not: the transporter must live until the
    // response arrives, and `method` must view text that lasts, such as the literals passed here.
    // The log entry is written before the caller's callback runs.
    return [this, method, endpoint, callback = std::move(callback)](const TransporterResponse& response) {
        Logged(method, endpoint, response);
        if (callback)
            callback(response);
    };
}

std::string DebugWebTransporter::TimeoutLine(const Endpoint& endpoint) const
{
    // Shown for the library's client alone, in keeping with JsonGet, which ignores the endpoint's
    // limit for the game's.
    return _client == WebClient::Library ? fmt::format("\nTimeoutLimitation: {0}", endpoint.TimeoutLimitation()) : "";
}

} // namespace delivery
