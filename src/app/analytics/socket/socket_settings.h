#pragma once

#include "foundation/platform/environment_values.h"

namespace app {

using namespace engine;

/// The remote record "SocketAnalyticSettings". All four members are required.
struct SocketSettings {
    foundation::PlatformBool Enable;
    /// The address; "{0}" stands for the bundle id.
    foundation::EnvironmentString Connection;
    std::string SessionKey;
    std::string BufferKey;

    static SocketSettings FromJson(const Json& json);
};

class SocketSettingsValidator {
public:
    explicit SocketSettingsValidator(std::optional<SocketSettings> settings) : _settings(std::move(settings)) {}

    /// What makes the settings unusable. Nothing does while they are switched off.
    std::vector<std::string> Validate() const;

private:
    std::optional<SocketSettings> _settings;
};

} // namespace app
