#pragma once

#include <functional>
#include <string>

namespace delivery {

inline constexpr int StatusOk = 200;

/// The outcome of a server call. A failure is a response like any other: the caller judges it.
struct TransporterResponse {
    /// Where the answer came from; empty when there was none.
    std::string Url = {};
    std::string Data = {};
    /// The body once more, from the direct requests of the game's own client only.
    std::string DownloadedBytes = {};
    std::string Error = {};
    /// 0 without an HTTP answer.
    int StatusCode = 0;

    static TransporterResponse Failure(std::string error, int statusCode = 0)
    {
        return {.Error = std::move(error), .StatusCode = statusCode};
    }
};

/// What a transporter that sends nothing answers.
inline TransporterResponse NullWebResponse()
{
    return TransporterResponse::Failure("Null Web Response");
}

/// May be empty; the response is then dropped.
using ResponseCallback = std::function<void(const TransporterResponse&)>;

} // namespace delivery
