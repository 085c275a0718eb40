#pragma once

#include "app/analytics/socket/buffers.h"
#include "app/analytics/socket/socket_connection.h"
#include "app/analytics/statistic.h"
#include "foundation/platform/environment_values.h"

// The one destination of analytics that is off the device. As the game ships it is not set up.
namespace app {

class IConfigsProvider;

/// The remote record "SocketAnalyticSettings". All four members are required.
struct SocketSettings {
    foundation::PlatformBool Enable;
    /// The address; "{0}" stands for the bundle id.
    foundation::EnvironmentString Connection;
    std::string SessionKey;
    std::string BufferKey;

    /// What makes them unusable. Nothing does while they are switched off.
    std::vector<std::string> Validate() const;

    static SocketSettings FromJson(const Json& json);
};

/// Keeps each event on the disk until the server has confirmed it. Making one counts a session.
class SocketAnalyticService final : public Entity, public IAnalyticService {
public:
    SocketAnalyticService(SocketConnection& socketConnection, std::string bundleId, std::string sessionKey,
                          std::string bufferKey);

    void SendEvent(std::string_view name, const Json& parameters) override;

private:
    Routine Initialize();
    void HandOver(const AnalyticEvent& event);

    SocketConnection& _socketConnection;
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
    SocketUserProperty(const IDeviceData& deviceData, BaseWebFunctionExecutor executor,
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

    const IDeviceData& _deviceData;
    BaseWebFunctionExecutor _executor;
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
    std::optional<SocketUserProperty> _userPropertyService;
};

} // namespace app
