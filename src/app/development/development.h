#pragma once

#include "delivery/web/endpoint.h"
#include "engine/debug/debug_console.h"

namespace app {

using namespace engine;

/// The remote record "DevelopmentSettings".
struct DevelopmentSettings {
    /// User ids.
    std::vector<std::string> TestDevices;
    delivery::Endpoint PasswordValidationEndpoint;

    static DevelopmentSettings FromJson(const Json& json);
};

/// Has options in the console between `Initialize` and `Complete`.
class IDevelopmentConfigurator {
public:
    virtual ~IDevelopmentConfigurator() = default;
    virtual bool IsInitialized() const = 0;
    virtual void Initialize() = 0;
    virtual void Complete() = 0;
};

class IDevelopmentUnLocker {
public:
    virtual ~IDevelopmentUnLocker() = default;

    /// Asks for development mode to be on, or off.
    Event<bool> OnRequest;
};

/// The hidden mode in which the maker's staff get logs and the debug console (docs/services.md). It stays as it is
/// across launches.
class Development {
public:
    static constexpr bool IsDevelopmentBuild = false;

    /// Applies what an earlier launch has left.
    static void InitializeOnLoad();

    static bool Enabled();
    static void SetEnabled(bool enabled);
    static Event<bool>& OnEnableChanged();

    static const std::string& CurrentDeviceId();
    static void SetDeviceId(const std::string& deviceId);
    /// Switches the mode on when this device is among them; never off.
    static void SetTestDevices(const std::vector<std::string>& testDevices);
    /// The console gets it once the mode is on.
    static void SetBugReporterHandler(std::shared_ptr<IBugReporterHandler> handler);

    // Whatever was added must be removed before it is destroyed.
    static void AddConfigurator(IDevelopmentConfigurator* configurator);
    static void RemoveConfigurator(IDevelopmentConfigurator* configurator);
    static void AddDevelopmentModeUnLocker(IDevelopmentUnLocker* unlocker);
    static void RemoveDevelopmentModeUnLocker(IDevelopmentUnLocker* unlocker);
};

/// For code that only a development build runs.
struct DevAction {
    static void Invoke(
        const Action& action, const std::function<bool()>& condition = [] { return true; })
    {
        if (Development::IsDevelopmentBuild && action && condition && condition())
            action();
    }
};

} // namespace app
