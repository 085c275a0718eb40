/*
 * Sends events and user property changes through one socket connection and keeps both in saved
 * buffers until they are confirmed. `SocketAnalyticService` only buffers events until the
 * connection is initialized, then hands over the whole buffer, and after that each new event
 * directly. `SocketUserProperty` waits for a quiet moment and uploads its buffer as one bundle
 * through the executor. `SocketAnalyticInitiators` builds these parts and registers both services
 * with `Statistic`.
 */
#include "app/analytics/socket/socket_analytics.h"

#include "app/config/configs_provider.h"
#include "app/config/remote_records.h"
#include "engine/core/time.h"
#include "engine/platform/product.h"
#include "foundation/text/string_extensions.h"

namespace app {

using foundation::DevLog;

constexpr std::string_view UserPropertyLogTag = "SocketUserProperty";

SocketAnalyticService::SocketAnalyticService(ISocketConnection& socketConnection, std::string bundleId,
                                             std::string sessionKey, std::string bufferKey)
    : _socketConnection(socketConnection), _bundleId(std::move(bundleId)), _sessionManager(std::move(sessionKey)),
      _eventBuffer(_sessionManager, std::move(bufferKey))
{
    StartRoutine(this, Initialize());
}

Routine SocketAnalyticService::Initialize()
{
    while (!_socketConnection.IsInitialized())
        co_await NextFrame();
    // The number must be set before the loop, because `Get` can replace local session numbers only
    // once the session manager has the server's. Nothing suspends from here to the flag, so an
    // event sent on the same thread is either in the buffer for this loop or handed over by
    // `SendEvent`, not both.
    _sessionManager.SetSession(_socketConnection.SessionCounter());
    for (size_t index = 0; index < _eventBuffer.Count(); ++index)
        _socketConnection.InvokeFunction(CreateEventFunction(*_eventBuffer.Get(index)));
    _isInitialized = true;
}

void SocketAnalyticService::SendEvent(std::string_view name, const Json& parameters)
{
    AnalyticEvent event;
    event.Key = name;
    event.Data = parameters;
    event.SessionTimestamp = _sessionManager.StartSessionTime();
    event.SessionId = _sessionManager.Session();
    event.EventId = ++_eventId;
    _eventBuffer.Add(event);
    if (_isInitialized)
        _socketConnection.InvokeFunction(CreateEventFunction(event));
}

std::shared_ptr<WebFunction> SocketAnalyticService::CreateEventFunction(const AnalyticEvent& event)
{
    // The event is captured by value because the confirmation comes later, when the caller's event
    // may be gone. `this` is captured too, so the service must outlive the function.
    const auto forget = [this, event] { _eventBuffer.Remove(event); };
    return std::make_shared<WebFunction>(SendEventFunction(event, _bundleId, forget));
}

void SocketUserProperty::SendChanges(std::string action, std::string_view name, const Json& value)
{
    constexpr double QuietSeconds = 0.3;

    _propertyBuffer.Add({std::move(action), std::string(name), value});
    // Each change moves the due time: changes at 0.0 and 0.2 seconds are uploaded together at
    // about 0.5. One running routine serves them all.
    _uploadTime = Time::PreciseUnscaledNow() + QuietSeconds;
    if (!_uploading.IsRunning())
        _uploading = StartRoutine(this, UploadWhenQuiet());
}

Routine SocketUserProperty::UploadWhenQuiet()
{
    while (_uploadTime) {
        while (Time::PreciseUnscaledNow() < *_uploadTime)
            co_await NextFrame();
        // Cleared before the upload, so that a change made while it runs sets a new time and the
        // loop goes round again. Without one the routine ends, and changes that failed stay
        // buffered until the next `SendChanges`.
        _uploadTime.reset();
        try {
            co_await Upload();
        } catch (const std::exception& error) {
            ReportFailedUpload(error.what(), error.what());
        }
    }
}

Routine SocketUserProperty::Upload()
{
    // Fixed before the wait: changes that arrive during the upload are appended behind these, so
    // dropping the first `count` removes just what was sent.
    const size_t count = _propertyBuffer.Count();
    const WebFunction upload = SetUserPropertiesFunction({_deviceData, _propertyBuffer.GetRange(count)}, _bundleId);
    const delivery::TransporterResponse response = co_await _executor.InvokeFunction(upload);
    if (response.StatusCode == delivery::StatusOk) {
        _propertyBuffer.ClearRange(count);
        DevLog::Log(UserPropertyLogTag, fmt::format("Send {} properties", count));
    } else {
        ReportFailedUpload("Error " + response.Error, response.Error);
    }
}

void SocketUserProperty::ReportFailedUpload(std::string_view logLine, std::string_view reason)
{
    DevLog::Error(UserPropertyLogTag, logLine);
    _logException.Log(std::invalid_argument(fmt::format("setAmplitudeUserProperties: {}", reason)));
}

SocketAnalyticInitiators::SocketAnalyticInitiators(std::unique_ptr<foundation::ILogException> logException,
                                                   const IDeviceData& deviceData, IConfigsProvider& configs)
    : _logException(std::move(logException)), _deviceData(deviceData),
      _socketSettings(configs.TryGetConfig<SocketSettings>(SettingsKeys::SocketSettingsKey))
{
}

void SocketAnalyticInitiators::Initialize()
{
    // Changes are saved under this key, so with another one those already stored would not be
    // found.
    constexpr char UserPropertyBufferKey[] = "PropertyBuffer_AKosuiud9j";
    constexpr int WaitingPeriodSeconds = 12;

    if (!_socketSettings || !_socketSettings->Enable)
        return;
    const std::vector<std::string> errors = SocketSettingsValidator(_socketSettings).Validate();
    for (const std::string& error : errors)
        DevLog::Warning("SocketAnalyticInitiators", error);
    if (!errors.empty())
        return;

    const std::string bundleId = Product::Id;
    const std::string address =
        foundation::StringExtensions::FormatOrOriginal(_socketSettings->Connection.Data(), bundleId);
    // Later parts are handed the earlier ones, so the order matters. The event service polls
    // `IsInitialized` and can therefore be made before the connection is started.
    _connection.emplace(address, bundleId, *_logException, _deviceData);
    _analyticService.emplace(*_connection, bundleId, _socketSettings->SessionKey, _socketSettings->BufferKey);
    _executor.emplace(*_connection, WaitingPeriodSeconds);
    _userPropertyService.emplace(_deviceData, *_executor, *_logException, bundleId, UserPropertyBufferKey);
    _connection->Initialize();
    Statistic::AddService(&*_analyticService);
    Statistic::AddService(&*_userPropertyService);
}

} // namespace app
