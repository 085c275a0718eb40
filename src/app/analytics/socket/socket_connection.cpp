/*
 * Keeps a socket connection going and works through a queue of functions on it. `Run` connects,
 * shakes hands and stays in `FunctionProcessor` until an exception ends the connection, then
 * pauses and begins again. Callers learn the outcome through the function itself: `OnConfirmed` is
 * called on success, and `BaseWebFunctionExecutor` polls for `Response`.
 */
#include "app/analytics/socket/socket_connection.h"

#include "engine/core/time.h"

#include <algorithm>
#include <charconv>

namespace app {
namespace {

using delivery::TransporterResponse;

/// The name of the first thing that a function lacks; empty for a whole one.
std::string_view MissingPartOf(const WebFunction* function)
{
    if (!function)
        return "webFunction";
    if (function->Data.IsNull())
        return "Data";
    if (function->BundleId.empty())
        return "BundleId";
    return function->Function.empty() ? "Function" : "";
}

std::invalid_argument MissingValueError(std::string_view name)
{
    return std::invalid_argument(fmt::format("Value cannot be null: {}", name));
}

// The whole text must be a number that fits an int: "12" gives 12, while "12a", " 12" and a number
// too large throw.
int ParseSessionCounter(const std::string& text)
{
    int counter = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), counter);
    if (error != std::errc() || end != text.data() + text.size())
        throw std::runtime_error(fmt::format("The counter '{}' is no number", text));
    return counter;
}

} // namespace

Routine SocketConnection::Run()
{
    float pause = ReconnectPause;
    while (true) {
        const double opened = Time::PreciseUnscaledNow();
        _hasConfirmed = false;
        try {
            WebSocketClient client(_connection);
            co_await client.Connect();
            co_await ShakeHands(client);
            // Functions queued before this handshake are answered with a failure, which ends the
            // wait of an executor. `OnConfirmed` is not called, so an event dropped here remains
            // in its buffer.
            while (!_functionsQueue.empty())
                DropFirstFunction("The connection was lost");
            _isInitialized = true;
            co_await FunctionProcessor(client);
        } catch (const std::exception& error) {
            Report(error);
        }
        // A connection that confirmed a function or lasted long enough resets the pause; otherwise
        // it doubles with each attempt up to `LongestPause`. The wait stands after the handler
        // because C++ allows no co_await inside a catch block.
        if (_hasConfirmed || Time::PreciseUnscaledNow() - opened >= SoundConnectionSeconds)
            pause = ReconnectPause;
        co_await RealSeconds(pause);
        pause = std::min(pause * 2, LongestPause);
    }
}

Routine SocketConnection::ShakeHands(WebSocketClient& client)
{
    WebFunction handshake = SetConnectionFunction(_deviceData, _bundleId);
    for (float pause = HandshakeRetryPause;; pause = std::min(pause * 2, LongestPause)) {
        const TransporterResponse response = co_await client.InvokeFunction(handshake);
        if (TakeHandshakeReply(response))
            co_return;
        co_await RealSeconds(pause);
    }
}

bool SocketConnection::TakeHandshakeReply(const TransporterResponse& response)
{
    try {
        const std::string counter = SetConnectionResponseData::From(response).EventCounter;
        // A reply without a counter is reported but accepted, and `_sessionCounter` keeps its
        // value. An unreadable counter returns false, so `ShakeHands` sends the handshake again.
        if (counter.empty())
            Report(MissingValueError("EventCounter"));
        else
            _sessionCounter = ParseSessionCounter(counter);
        return true;
    } catch (const std::runtime_error& error) {
        Report(std::invalid_argument(fmt::format("setConnectionData: {}", error.what())));
        return false;
    }
}

Routine SocketConnection::FunctionProcessor(WebSocketClient& client)
{
    while (true) {
        while (_functionsQueue.empty())
            co_await NextFrame();

        // This copy of the pointer keeps the function alive after it is popped, for its callback.
        const std::shared_ptr<WebFunction> function = _functionsQueue.front();
        if (const std::string_view missing = MissingPartOf(function.get()); !missing.empty()) {
            const std::invalid_argument error = MissingValueError(missing);
            Report(error);
            DropFirstFunction(error.what());
            continue;
        }

        const TransporterResponse response = co_await client.InvokeFunction(*function);
        if (response.StatusCode == delivery::StatusOk) {
            _hasConfirmed = true;
            _functionsQueue.pop_front();
            if (function->OnConfirmed)
                function->OnConfirmed();
        } else {
            // The function stays at the front and is sent again after the pause, so the order
            // holds and later functions wait behind it.
            Report(std::invalid_argument(fmt::format("{}: {}", function->ToJson().Write(), response.Error)));
            co_await RealSeconds(ResendPause);
        }
    }
}

void SocketConnection::DropFirstFunction(std::string reason)
{
    // An entry can be null, since `FunctionProcessor` drops those here too; it has no place for a
    // response.
    if (WebFunction* function = _functionsQueue.front().get())
        function->Response = TransporterResponse::Failure(std::move(reason));
    _functionsQueue.pop_front();
}

void SocketConnection::Report(const std::exception& error)
{
    _logException.Log(error);
    foundation::DevLog::Error(error);
}

Task<TransporterResponse> BaseWebFunctionExecutor::InvokeFunction(WebFunction function) const
{
    constexpr int StatusGatewayTimeout = 504;

    // The deadline covers just the wait for the connection: with a period of 12, the call fails
    // once more than 12 seconds have passed. A period of 0 waits without limit.
    const double deadline = Time::PreciseUnscaledNow() + _waitingPeriod;
    while (!_socketConnection.IsInitialized()) {
        if (_waitingPeriod != 0 && Time::PreciseUnscaledNow() > deadline)
            co_return TransporterResponse::Failure("The operation has timed out.", StatusGatewayTimeout);
        co_await NextFrame();
    }

    // The queue and this coroutine share one function object, so a `Response` set on the queued
    // function ends the loop below. That loop has no deadline.
    const auto call = std::make_shared<WebFunction>(std::move(function));
    _socketConnection.InvokeFunction(call);
    while (!call->Response)
        co_await NextFrame();
    co_return *call->Response;
}

} // namespace app
