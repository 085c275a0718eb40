#pragma once

#include "foundation/log_format.h"

// The words, in green or in red, with which the services' log lines end.
namespace app {

inline std::string SuccessOrFail(bool success)
{
    return success ? foundation::FormatExtension::Green("Success") : foundation::FormatExtension::Red("Fail");
}

inline std::string EnabledOrDisabled(bool enabled)
{
    return enabled ? foundation::FormatExtension::Green("Enabled") : foundation::FormatExtension::Red("Disabled");
}

} // namespace app
