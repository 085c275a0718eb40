#include "foundation/dev_log.h"

#include "engine/core/runtime.h"

#include <atomic>

namespace foundation {
namespace {

// Worker threads read this, so it cannot be a state of the runtime; the state below ties it to one all the same.
std::atomic<bool> devLogEnabled = false;

struct DevLogSilencer {
    ~DevLogSilencer() { devLogEnabled = false; }
};

void WriteDevLog(LogLevel level, std::string_view tag, LogMessage message, const Entity* context)
{
    const bool enabled = devLogEnabled;
    if (!enabled && level != LogLevel::Error)
        return;

    std::string line = tag.empty() ? message.Text() : fmt::format("{}: {}", tag, message.Text());
    if (context)
        line += fmt::format(" ({})", TypeName(typeid(*context)));
    if (enabled)
        engine::Log::Write(level, line);
    else
        engine::Log::TellListeners(level, line);
}

} // namespace

void DevLog::SetEnabled(bool enabled)
{
    State<DevLogSilencer>();
    devLogEnabled = enabled;
}

void DevLog::Log(std::string_view tag, LogMessage message, const Entity* context)
{
    WriteDevLog(LogLevel::Info, tag, message, context);
}

void DevLog::Warning(std::string_view tag, LogMessage message, const Entity* context)
{
    WriteDevLog(LogLevel::Warning, tag, message, context);
}

void DevLog::Error(std::string_view tag, LogMessage message, const Entity* context)
{
    WriteDevLog(LogLevel::Error, tag, message, context);
}

std::string DevLog::LogInfo(std::string message, std::string_view tag, const Entity* context)
{
    Log(tag, message, context);
    return message;
}

std::string DevLog::LogWarning(std::string message, std::string_view tag, const Entity* context)
{
    Warning(tag, message, context);
    return message;
}

std::string DevLog::LogError(std::string message, std::string_view tag, const Entity* context)
{
    Error(tag, message, context);
    return message;
}

} // namespace foundation
