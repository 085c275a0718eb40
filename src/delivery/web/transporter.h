#pragma once

#include "delivery/web/endpoint.h"
#include "delivery/web/response.h"
#include "engine/core/routine.h"

namespace delivery {

/// The web layer serves two clients that differ in small ways: the library's `RestAPI` and the game's own `Web`.
enum class WebClient { Library, Game };

/// Sends one request and delivers exactly one response, whatever happens. Bodies are JSON texts.
class IWebTransporter {
public:
    virtual ~IWebTransporter() = default;

    /// Blocks.
    virtual TransporterResponse Get(const Endpoint& endpoint) = 0;
    virtual engine::Task<TransporterResponse> GetAsync(Endpoint endpoint) = 0;
    /// Blocks.
    virtual TransporterResponse Post(const Endpoint& endpoint, const std::string& data) = 0;
    virtual engine::Task<TransporterResponse> PostAsync(Endpoint endpoint, std::string data) = 0;
    // The caller starts these routines.
    virtual engine::Routine PostRoutine(const Endpoint& endpoint, const std::string& data,
                                        ResponseCallback callback) = 0;
    virtual engine::Routine GetRoutine(const Endpoint& endpoint, ResponseCallback callback) = 0;
};

/// JSON over HTTP, with the endpoint's key in "x-api-key".
///
/// An error status comes back as itself from `GetAsync` and from the routines (and the library's `PostAsync`, which is
/// one), and as status 0 from the others. The routines give up after seven seconds, with status 408.
class DataTransporter final : public IWebTransporter {
public:
    explicit DataTransporter(WebClient client = WebClient::Library) : _client(client) {}

    TransporterResponse Get(const Endpoint& endpoint) override;
    engine::Task<TransporterResponse> GetAsync(Endpoint endpoint) override;
    TransporterResponse Post(const Endpoint& endpoint, const std::string& data) override;
    engine::Task<TransporterResponse> PostAsync(Endpoint endpoint, std::string data) override;
    engine::Routine PostRoutine(const Endpoint& endpoint, const std::string& data, ResponseCallback callback) override;
    engine::Routine GetRoutine(const Endpoint& endpoint, ResponseCallback callback) override;

    /// `Post` without blocking.
    engine::Task<TransporterResponse> WebRequestPostAsync(Endpoint endpoint, std::string data);

private:
    WebClient _client;
};

/// Passes every call on, and writes the request and its response to the development log. Keys and passwords stay out.
class DebugWebTransporter final : public IWebTransporter {
public:
    static constexpr int MaxLogLenght = 10'000;

    explicit DebugWebTransporter(IWebTransporter& managedWebTransporter, WebClient client = WebClient::Library)
        : _managedWebTransporter(managedWebTransporter), _client(client)
    {
    }

    TransporterResponse Get(const Endpoint& endpoint) override;
    engine::Task<TransporterResponse> GetAsync(Endpoint endpoint) override;
    TransporterResponse Post(const Endpoint& endpoint, const std::string& data) override;
    engine::Task<TransporterResponse> PostAsync(Endpoint endpoint, std::string data) override;
    engine::Routine PostRoutine(const Endpoint& endpoint, const std::string& data, ResponseCallback callback) override;
    engine::Routine GetRoutine(const Endpoint& endpoint, ResponseCallback callback) override;

private:
    void LogGet(const Endpoint& endpoint) const;
    void LogPost(const Endpoint& endpoint, const std::string& data) const;
    TransporterResponse Logged(std::string_view method, const Endpoint& endpoint, TransporterResponse response) const;
    ResponseCallback Logging(std::string_view method, const Endpoint& endpoint, ResponseCallback callback) const;
    std::string TimeoutLine(const Endpoint& endpoint) const;

    IWebTransporter& _managedWebTransporter;
    WebClient _client;
};

/// Sends nothing, and answers at once with `NullWebResponse`.
class NullWebTransporter final : public IWebTransporter {
public:
    TransporterResponse Get(const Endpoint&) override { return NullWebResponse(); }
    engine::Task<TransporterResponse> GetAsync(Endpoint) override { co_return NullWebResponse(); }
    TransporterResponse Post(const Endpoint&, const std::string&) override { return NullWebResponse(); }
    engine::Task<TransporterResponse> PostAsync(Endpoint, std::string) override { co_return NullWebResponse(); }

    engine::Routine PostRoutine(const Endpoint& endpoint, const std::string&, ResponseCallback callback) override
    {
        return GetRoutine(endpoint, std::move(callback));
    }

    engine::Routine GetRoutine(const Endpoint&, ResponseCallback callback) override
    {
        if (callback)
            callback(NullWebResponse());
        co_return;
    }
};

} // namespace delivery
