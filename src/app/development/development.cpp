#include "app/development/development.h"

#include "delivery/web/rest_api.h"
#include "engine/platform/preferences.h"
#include "foundation/dev_log.h"
#include "foundation/log_format.h"

namespace app {
namespace {

using foundation::DevLog;

constexpr std::string_view DevelopmentModeKey = "ZGV2ZWxvcG1lbnRfbW9kZQ";

std::string DevelopmentLogTag()
{
    return foundation::FormatExtension::Color("Development", foundation::LogColor::Blue);
}

struct DevelopmentState : Entity {
    bool IsEnabled = Preferences::GetInt(DevelopmentModeKey) == 1;
    /// Whether the effects of being on are applied.
    bool IsInitialized = false;
    std::string DeviceId;
    std::vector<IDevelopmentConfigurator*> Configurators;
    std::shared_ptr<IBugReporterHandler> WaitingBugReporter;
    Event<bool> OnEnableChanged;

    void Initialize()
    {
        if (IsInitialized || !IsEnabled)
            return;
        DebugConsole::Initialize();
        SetEffects(true);
        for (IDevelopmentConfigurator* configurator : Configurators)
            InitializeConfigurator(*configurator);
    }

    void Dispose()
    {
        if (!IsInitialized)
            return;
        for (IDevelopmentConfigurator* configurator : Configurators)
            CompleteConfigurator(*configurator);
        SetEffects(false);
    }

    void SetEffects(bool on)
    {
        delivery::RestAPI::SetLogEnabled(on);
        DevLog::SetEnabled(on);
        IsInitialized = on;
    }

    void InitializeConfigurator(IDevelopmentConfigurator& configurator) const
    {
        if (IsInitialized && !configurator.IsInitialized())
            configurator.Initialize();
    }

    void CompleteConfigurator(IDevelopmentConfigurator& configurator) const
    {
        if (IsInitialized && configurator.IsInitialized())
            configurator.Complete();
    }

    void HandOverBugReporter()
    {
        if (IsEnabled && WaitingBugReporter)
            DebugConsole::SetBugReporterHandler(std::move(WaitingBugReporter));
    }
};

DevelopmentState& Mode()
{
    return State<DevelopmentState>();
}

} // namespace

DevelopmentSettings DevelopmentSettings::FromJson(const Json& json)
{
    DevelopmentSettings settings;
    std::vector<Json> devices;
    foundation::ReadMember(json, "TestDevices", devices);
    for (const Json& device : devices)
        foundation::ReadMember(device, "UID", settings.TestDevices.emplace_back());
    foundation::ReadMember(json, "PasswordValidationEndpoint", settings.PasswordValidationEndpoint);
    return settings;
}

void Development::InitializeOnLoad()
{
    Mode().Initialize();
}

bool Development::Enabled()
{
    return Mode().IsEnabled;
}

void Development::SetEnabled(bool enabled)
{
    DevelopmentState& mode = Mode();
    if (std::exchange(mode.IsEnabled, enabled) == enabled)
        return;

    if (enabled) {
        Preferences::SetInt(DevelopmentModeKey, 1);
        mode.Initialize();
        mode.HandOverBugReporter();
    } else {
        Preferences::Remove(DevelopmentModeKey);
        mode.Dispose();
    }
    DevLog::Log(DevelopmentLogTag(), enabled ? "Enabled" : "Disabled");
    mode.OnEnableChanged.Raise(enabled);
}

Event<bool>& Development::OnEnableChanged()
{
    return Mode().OnEnableChanged;
}

const std::string& Development::CurrentDeviceId()
{
    return Mode().DeviceId;
}

void Development::SetDeviceId(const std::string& deviceId)
{
    if (deviceId.empty()) {
        DevLog::Error(DevelopmentLogTag(), "DeviceId can`t be empty");
        return;
    }
    Mode().DeviceId = deviceId;
    DevLog::Log(DevelopmentLogTag(), "To get development mode on this device use: " + deviceId);
}

void Development::SetTestDevices(const std::vector<std::string>& testDevices)
{
    if (CurrentDeviceId().empty())
        DevLog::Error(DevelopmentLogTag(), "Must set DeviceId before set test devices");
    else if (testDevices.empty())
        DevLog::Warning(DevelopmentLogTag(), "Test devices list is empty");
    else if (std::ranges::count(testDevices, CurrentDeviceId()) > 0)
        SetEnabled(true);
}

void Development::SetBugReporterHandler(std::shared_ptr<IBugReporterHandler> handler)
{
    Mode().WaitingBugReporter = std::move(handler);
    Mode().HandOverBugReporter();
}

void Development::AddConfigurator(IDevelopmentConfigurator* configurator)
{
    if (std::ranges::count(Mode().Configurators, configurator) > 0)
        return;
    Mode().Configurators.push_back(configurator);
    Mode().InitializeConfigurator(*configurator);
}

void Development::RemoveConfigurator(IDevelopmentConfigurator* configurator)
{
    if (std::erase(Mode().Configurators, configurator) > 0)
        Mode().CompleteConfigurator(*configurator);
}

void Development::AddDevelopmentModeUnLocker(IDevelopmentUnLocker* unlocker)
{
    RemoveDevelopmentModeUnLocker(unlocker);
    unlocker->OnRequest.Add(&Mode(), &Development::SetEnabled);
}

void Development::RemoveDevelopmentModeUnLocker(IDevelopmentUnLocker* unlocker)
{
    unlocker->OnRequest.RemoveAll(&Mode());
}

} // namespace app
