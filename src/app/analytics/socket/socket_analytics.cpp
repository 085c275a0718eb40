#include "app/analytics/socket/socket_analytics.h"

#include "app/config/configs_provider.h"
#include "app/config/remote_records.h"
#include "engine/core/time.h"
#include "engine/platform/product.h"
#include "foundation/text/string_extensions.h"

namespace app {

using foundation::DevLog;

std::vector<std::string> SocketSettings::Validate() const
{
    std::vector<std::string> errors;
    const auto require = [&](const std::string& text, std::string_view name) {
        if (Enable && foundation::StringExtensions::IsNullOrWhiteSpace(text))
            errors.push_back(fmt::format("{} - {}: is empty.", TypeName(typeid(SocketSettings)), name));
    };
    require(Connection, "SocketConnection");
    require(SessionKey, "SocketSessionKey");
    require(BufferKey, "SocketBufferKey");
    return errors;
}

SocketSettings SocketSettings::FromJson(const Json& json)
{
    using foundation::RequiredMember;
    return {
        .Enable = foundation::PlatformBool::FromJson(RequiredMember(json, "Enable")),
        .Connection = foundation::EnvironmentString::FromJson(RequiredMember(json, "Connection")),
        .SessionKey = RequiredMember(json, "SessionKey").AsText(),
        .BufferKey = RequiredMember(json, "BufferKey").AsText(),
    };
}

SocketAnalyticService::SocketAnalyticService(SocketConnection& socketConnection, std::string bundleId,
                                             std::string sessionKey, std::string bufferKey)
    : _socketConnection(socketConnection), _bundleId(std::move(bundleId)), _sessionManager(std::move(sessionKey)),
      _eventBuffer(std::move(bufferKey))
{
    StartRoutine(this, Initialize());
}

Routine SocketAnalyticService::Initialize()
{
    while (!_socketConnection.IsInitialized())
        co_await NextFrame();
    _sessionManager.SetSession(_socketConnection.SessionCounter());
    _eventBuffer.UpdateEventsSessionIds(_sessionManager);
    for (const AnalyticEvent& event : _eventBuffer.Items())
        HandOver(event);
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
        HandOver(event);
}

void SocketAnalyticService::HandOver(const AnalyticEvent& event)
{
    const auto forget = [this, event] { _eventBuffer.Remove(event); };
    _socketConnection.InvokeFunction(std::make_shared<WebFunction>(SendEventFunction(event, _bundleId, forget)));
}

void SocketUserProperty::SendChanges(std::string action, std::string_view name, const Json& value)
{
    constexpr double QuietSeconds = 0.3;

    _propertyBuffer.Add({std::move(action), std::string(name), value});
    _uploadTime = Time::PreciseUnscaledNow() + QuietSeconds;
    if (!_uploading.IsRunning())
        _uploading = StartRoutine(this, UploadWhenQuiet());
}

Routine SocketUserProperty::UploadWhenQuiet()
{
    while (_uploadTime) {
        while (Time::PreciseUnscaledNow() < *_uploadTime)
            co_await NextFrame();
        _uploadTime.reset();
        co_await Upload();
    }
}

Routine SocketUserProperty::Upload()
{
    constexpr std::string_view LogTag = "SocketUserProperty";

    const size_t count = _propertyBuffer.Count();
    const WebFunction upload = SetUserPropertiesFunction({_deviceData, _propertyBuffer.Items()}, _bundleId);
    const delivery::TransporterResponse response = co_await _executor.InvokeFunction(upload);
    if (response.StatusCode == delivery::StatusOk) {
        _propertyBuffer.ClearRange(count);
        DevLog::Log(LogTag, fmt::format("Send {} properties", count));
    } else {
        DevLog::Error(LogTag, "Error " + response.Error);
        _logException.Log(std::invalid_argument(fmt::format("{}: {}", upload.Function, response.Error)));
    }
}

SocketAnalyticInitiators::SocketAnalyticInitiators(std::unique_ptr<foundation::ILogException> logException,
                                                   const IDeviceData& deviceData, IConfigsProvider& configs)
    : _logException(std::move(logException)), _deviceData(deviceData),
      _socketSettings(configs.TryGetConfig<SocketSettings>(SettingsKeys::SocketSettingsKey))
{
}

void SocketAnalyticInitiators::Initialize()
{
    constexpr char UserPropertyBufferKey[] = "PropertyBuffer_AKosuiud9j";
    constexpr int WaitingPeriodSeconds = 12;

    if (!_socketSettings || !_socketSettings->Enable)
        return;
    const std::vector<std::string> errors = _socketSettings->Validate();
    for (const std::string& error : errors)
        DevLog::Warning("SocketAnalyticInitiators", error);
    if (!errors.empty())
        return;

    const std::string bundleId = Product::Id;
    const std::string address =
        foundation::StringExtensions::FormatOrOriginal(_socketSettings->Connection.Data(), bundleId);
    _connection.emplace(address, bundleId, *_logException, _deviceData);
    _analyticService.emplace(*_connection, bundleId, _socketSettings->SessionKey, _socketSettings->BufferKey);
    _userPropertyService.emplace(_deviceData, BaseWebFunctionExecutor(*_connection, WaitingPeriodSeconds),
                                 *_logException, bundleId, UserPropertyBufferKey);
    _connection->Initialize();
    Statistic::AddService(&*_analyticService);
    Statistic::AddService(&*_userPropertyService);
}

} // namespace app
