#pragma once

#include "app/analytics/socket/web_socket_client.h"
#include "foundation/dev_log.h"

#include <deque>

namespace app {

class ISocketConnection {
public:
    virtual ~ISocketConnection() = default;

    /// What the last handshake said.
    virtual int SessionCounter() const = 0;
    /// From the first handshake on.
    virtual bool IsInitialized() const = 0;
    /// Queues it. Each handshake drops what is queued, with a failure as its response.
    virtual void InvokeFunction(std::shared_ptr<WebFunction> function) = 0;
};

/// The long-lived connection to the analytics server. It connects, shakes hands, and sends the queued functions one at
/// a time, each until the server confirms it; whatever goes wrong, it reports that and begins again.
class SocketConnection final : public Entity, public ISocketConnection {
public:
    // In seconds. A server that keeps answering wrongly is asked less and less often: each pause is twice the last, up
    // to the longest, until a connection proves sound by having a function confirmed or by lasting.
    static constexpr float ReconnectPause = 1;
    static constexpr float HandshakeRetryPause = 5;
    static constexpr float LongestPause = 300;
    static constexpr float SoundConnectionSeconds = 60;
    static constexpr float ResendPause = 0.1f;

    SocketConnection(std::string connection, std::string bundleId, foundation::ILogException& logException,
                     const IDeviceData& deviceData)
        : _connection(std::move(connection)), _bundleId(std::move(bundleId)), _logException(logException),
          _deviceData(deviceData)
    {
    }

    /// Sets it going, for as long as it exists.
    void Initialize() { StartRoutine(this, Run()); }

    int SessionCounter() const override { return _sessionCounter; }
    bool IsInitialized() const override { return _isInitialized; }
    void InvokeFunction(std::shared_ptr<WebFunction> call) override { _functionsQueue.push_back(std::move(call)); }

private:
    Routine Run();
    Routine ShakeHands(WebSocketClient& client);
    bool TakeHandshakeReply(const delivery::TransporterResponse& response);
    Routine FunctionProcessor(WebSocketClient& client);
    void DropFirstFunction(std::string reason);
    void Report(const std::exception& error);

    std::string _connection;
    std::string _bundleId;
    foundation::ILogException& _logException;
    const IDeviceData& _deviceData;

    std::deque<std::shared_ptr<WebFunction>> _functionsQueue;
    int _sessionCounter = 0;
    bool _isInitialized = false;
    bool _hasConfirmed = false;
};

/// Lets a caller wait for the reply to one function.
class IWebFunctionExecutor {
public:
    virtual ~IWebFunctionExecutor() = default;
    virtual Task<delivery::TransporterResponse> InvokeFunction(WebFunction function) const = 0;
};

class BaseWebFunctionExecutor final : public IWebFunctionExecutor {
public:
    /// It waits so many seconds for the first handshake; with 0, for ever.
    BaseWebFunctionExecutor(ISocketConnection& socketConnection, int waitingPeriod)
        : _socketConnection(socketConnection), _waitingPeriod(waitingPeriod)
    {
    }

    /// The first reply, or status 504 when the connection did not come.
    Task<delivery::TransporterResponse> InvokeFunction(WebFunction function) const override;

private:
    ISocketConnection& _socketConnection;
    int _waitingPeriod;
};

} // namespace app
