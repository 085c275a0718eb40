#pragma once

#include "app/analytics/socket/buffers.h"
#include "app/analytics/socket/socket_connection.h"
#include "app/analytics/socket/socket_settings.h"
#include "app/analytics/statistic.h"

// The one destination of analytics that is off the device. As the game ships it is not set up.
namespace app {

class IConfigsProvider;

/// Keeps each event on the disk until the server has confirmed it. Making one counts a session.
class SocketAnalyticService final : public Entity, public IAnalyticService {
public:
    SocketAnalyticService(ISocketConnection& socketConnection, std::string bundleId, std::string sessionKey,
                          std::string bufferKey);

    void SendEvent(std::string_view name, const Json& parameters) override;
    /// Its confirmation takes the event out of the buffer.
    std::shared_ptr<WebFunction> CreateEventFunction(const AnalyticEvent& event);

    const EventBuffer& GetEventBuffer() const { return _eventBuffer; }
    const SessionManager& GetSessionManager() const { return _sessionManager; }
    /// Once what was buffered has been handed to the connection.
    bool IsInitialized() const { return _isInitialized; }

private:
    Routine Initialize();

    ISocketConnection& _socketConnection;
    std::string _bundleId;
    SessionManager _sessionManager;
    EventBuffer _eventBuffer;
    int _eventId = 0;
    bool _isInitialized = false;
};

/// Gathers changes of user properties while they keep coming, and uploads them together. Those of an upload that
/// failed go with the next.
class SocketUserProperty final : public Entity, public IUserPropertyService {
public:
    SocketUserProperty(const IDeviceData& deviceData, const IWebFunctionExecutor& executor,
                       foundation::ILogException& logException, std::string bundleId, std::string bufferKey)
        : _deviceData(deviceData), _executor(executor), _logException(logException), _bundleId(std::move(bundleId)),
          _propertyBuffer(std::move(bufferKey))
    {
    }

    void Set(std::string_view name, const Json& value) override { SendChanges("setVal", name, value); }
    void SetOnce(std::string_view name, const Json& value) override { SendChanges("setOnceVal", name, value); }
    void Append(std::string_view name, const Json& value) override { SendChanges("appendVal", name, value); }
    void Prepend(std::string_view name, const Json& value) { SendChanges("prependVal", name, value); }
    void Add(std::string_view name, const Json& value) override { SendChanges("addVal", name, value); }
    void Unset(std::string_view name) override { SendChanges("unsetVal", name, "-"); }

private:
    void SendChanges(std::string action, std::string_view name, const Json& value);
    Routine UploadWhenQuiet();
    Routine Upload();
    void ReportFailedUpload(std::string_view logLine, std::string_view reason);

    const IDeviceData& _deviceData;
    const IWebFunctionExecutor& _executor;
    foundation::ILogException& _logException;
    std::string _bundleId;
    Buffer<UserPropertyData> _propertyBuffer;

    RoutineHandle _uploading;
    /// When the next upload is due, on the unscaled clock.
    std::optional<double> _uploadTime;
};

/// Builds the connection and its two services, and adds them to `Statistic`. It must live as long as the runtime.
class SocketAnalyticInitiators {
public:
    SocketAnalyticInitiators(std::unique_ptr<foundation::ILogException> logException, const IDeviceData& deviceData,
                             IConfigsProvider& configs);

    /// Does nothing without settings, or with settings that are switched off or name no address.
    void Initialize();

private:
    std::unique_ptr<foundation::ILogException> _logException;
    const IDeviceData& _deviceData;
    std::optional<SocketSettings> _socketSettings;

    std::optional<SocketConnection> _connection;
    std::optional<SocketAnalyticService> _analyticService;
    std::optional<BaseWebFunctionExecutor> _executor;
    std::optional<SocketUserProperty> _userPropertyService;
};

} // namespace app
