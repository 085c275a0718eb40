/*
 * Reads the socket settings from a JSON record, whose four members must be present, and lists what
 * makes them unusable, where blank texts count only while the settings are switched on.
 */
#include "app/analytics/socket/socket_settings.h"

#include "engine/core/log.h"
#include "foundation/text/string_extensions.h"

namespace app {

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

std::vector<std::string> SocketSettingsValidator::Validate() const
{
    if (!_settings)
        return {"is null _settings."};
    if (!_settings->Enable)
        return {};

    // Errors are gathered rather than stopping at the first, so a record with a good address and
    // two blank keys gives two messages, in the order of the checks below.
    std::vector<std::string> errors;
    const auto require = [&errors](const std::string& text, std::string_view name) {
        if (foundation::StringExtensions::IsNullOrWhiteSpace(text))
            errors.push_back(fmt::format("{} - {}: is empty.", TypeName(typeid(SocketSettings)), name));
    };
    require(_settings->Connection, "SocketConnection");
    require(_settings->SessionKey, "SocketSessionKey");
    require(_settings->BufferKey, "SocketBufferKey");
    return errors;
}

} // namespace app
