/*
 * Turns endpoints into HTTP requests, sends them and folds the answers into a TransporterResponse.
 * JsonGet and JsonPost build the request, which then takes one of two ways. Get, Post, GetAsync
 * and the game client's PostAsync use DirectResponse; the library client's PostAsync and the
 * callback routines use SendBody, which has its own deadline and its own rules for errors. The
 * choice of client therefore affects time-outs and error texts too.
 */
#include "delivery/web/transporter.h"

#include "engine/net/http.h"
#include "engine/net/url.h"

namespace delivery {
namespace {

using engine::HttpRequest;
using engine::HttpResponse;

constexpr int RoutineDeadlineSeconds = 7;
constexpr int StatusRequestTimeout = 408;

HttpRequest JsonGet(const Endpoint& endpoint, WebClient client)
{
    HttpRequest request{.Url = endpoint.Url(), .Headers = {{"Content-Type", "application/json"}}};
    if (!endpoint.Key().empty())
        request.Headers.push_back({"x-api-key", endpoint.Key()});
    // The endpoint counts in milliseconds and the request in seconds: 1500 becomes 1.5. For the
    // game's client, or a limit of 0, the request keeps its default time-out.
    if (client == WebClient::Library && endpoint.TimeoutLimitation() > 0)
        request.Timeout = endpoint.TimeoutLimitation() / 1000.0f;
    return request;
}

HttpRequest JsonPost(const Endpoint& endpoint, std::string data, WebClient client)
{
    HttpRequest request = JsonGet(endpoint, client);
    request.Method = engine::HttpMethod::Post;
    request.Body = std::move(data);
    return request;
}

TransporterResponse DirectResponse(HttpResponse answer, WebClient client)
{
    if (!answer.Error.empty())
        return TransporterResponse::Failure(std::move(answer.Error));
    // An answer with another status than StatusOk keeps its body in Data, but its reason goes into
    // Error, so callers that test Error alone see a failure.
    return {
        .Url = std::move(answer.Url),
        .Data = answer.Body,
        .DownloadedBytes = client == WebClient::Game ? answer.Body : "",
        .Error = answer.Status == StatusOk ? "" : answer.Reason,
        .StatusCode = answer.Status,
    };
}

engine::Task<TransporterResponse> SendBody(HttpRequest request)
{
    // Replaces the limit that JsonGet took from the endpoint: one of 20000 ms still ends after 7
    // seconds here.
    request.Timeout = RoutineDeadlineSeconds;
    HttpResponse answer = co_await engine::Http::Fetch(std::move(request));
    // Tested before Error, so that a time-out is reported with status 408 and this message
    // whatever else the answer holds.
    if (answer.HasTimedOut) {
        const std::string message = fmt::format("Custom delay timeout {0}", RoutineDeadlineSeconds);
        co_return TransporterResponse::Failure(message, StatusRequestTimeout);
    }
    // The server's own text is preferred as the error, and the general one serves when the body is
    // empty.
    if (!answer.Error.empty())
        co_return TransporterResponse::Failure(answer.Body.empty() ? answer.Error : answer.Body, answer.Status);
    co_return TransporterResponse{.Url = answer.Url, .Data = answer.Body, .StatusCode = answer.Status};
}

engine::Routine SendAndCallBack(HttpRequest request, ResponseCallback callback)
{
    const TransporterResponse response = co_await SendBody(std::move(request));
    if (callback)
        callback(response);
}

engine::Routine NothingLeftToDo()
{
    // This statement makes the function a coroutine; without it there would be no routine to
    // return.
    co_return;
}

/// A request that cannot even be set up is answered inside this call.
engine::Routine RoutineFor(HttpRequest request, ResponseCallback callback)
{
    if (engine::Url::Parse(request.Url))
        return SendAndCallBack(std::move(request), std::move(callback));
    // Send is called for the error it gives for an address that does not parse. The callback has
    // run by the time the caller gets its routine, which then does nothing.
    if (callback)
        callback(TransporterResponse::Failure(engine::Http::Send(request).Error));
    return NothingLeftToDo();
}

} // namespace

TransporterResponse DataTransporter::Get(const Endpoint& endpoint)
{
    return DirectResponse(engine::Http::Send(JsonGet(endpoint, _client)), _client);
}

engine::Task<TransporterResponse> DataTransporter::GetAsync(Endpoint endpoint)
{
    HttpResponse answer = co_await engine::Http::Fetch(JsonGet(endpoint, _client));
    // Handled here to keep the status, which DirectResponse leaves out when it passes on an error.
    if (answer.IsHttpError())
        co_return TransporterResponse::Failure(answer.Error, answer.Status);
    co_return DirectResponse(std::move(answer), _client);
}

TransporterResponse DataTransporter::Post(const Endpoint& endpoint, const std::string& data)
{
    return DirectResponse(engine::Http::Send(JsonPost(endpoint, data, _client)), _client);
}

engine::Task<TransporterResponse> DataTransporter::PostAsync(Endpoint endpoint, std::string data)
{
    if (_client == WebClient::Game)
        return WebRequestPostAsync(std::move(endpoint), std::move(data));
    // The request is complete before the task is returned, and SendBody owns it, so nothing in it
    // refers to this call's parameters.
    return SendBody(JsonPost(endpoint, std::move(data), _client));
}

engine::Task<TransporterResponse> DataTransporter::WebRequestPostAsync(Endpoint endpoint, std::string data)
{
    HttpResponse answer = co_await engine::Http::Fetch(JsonPost(endpoint, std::move(data), _client));
    co_return DirectResponse(std::move(answer), _client);
}

engine::Routine DataTransporter::PostRoutine(const Endpoint& endpoint, const std::string& data,
                                             ResponseCallback callback)
{
    // Endpoint and data are copied into the request now, so the caller's references need not
    // outlive this call.
    return RoutineFor(JsonPost(endpoint, data, _client), std::move(callback));
}

engine::Routine DataTransporter::GetRoutine(const Endpoint& endpoint, ResponseCallback callback)
{
    return RoutineFor(JsonGet(endpoint, _client), std::move(callback));
}

} // namespace delivery
