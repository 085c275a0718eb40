#include "foundation/dev_log.h"

#include "engine/core/runtime.h"

#include <atomic>
#include <memory>

namespace foundation {
namespace {

/// The engine's log, as development mode writes to it.
class EngineLogger final : public Logger {
public:
    EngineLogger()
    {
        SetHandler(engine::Log::Write);
        SetEnabled(true);
    }

    bool IsAllowed(LogLevel level) const override { return IsEnabled() && level >= Filter(); }

    void Write(LogLevel level, std::string_view line) override
    {
        if (IsAllowed(level) && Handler())
            Handler()(level, line);
    }
};

// Worker threads write through this, so it cannot be a state of the runtime; the state below ties it to one all the
// same. It is never freed, for the threads that log while the process ends.
std::atomic<std::shared_ptr<Logger>>& CurrentLogger()
{
    static auto* logger = new std::atomic<std::shared_ptr<Logger>>(std::make_shared<NullLogger>());
    return *logger;
}

struct DevLogSwitch {
    bool Enabled = false;
    const std::shared_ptr<Logger> Engine = std::make_shared<EngineLogger>();

    ~DevLogSwitch() { CurrentLogger() = std::make_shared<NullLogger>(); }
};

void WriteDevLog(LogLevel level, std::string_view tag, LogMessage message, const Entity* context)
{
    const std::shared_ptr<Logger> logger = CurrentLogger().load();
    const bool allowed = logger->IsAllowed(level);
    // Errors reach the listeners of the engine's log all the same, so that tests and the automatic player see them.
    if (!allowed && level != LogLevel::Error)
        return;

    std::string line = tag.empty() ? message.Text() : fmt::format("{}: {}", tag, message.Text());
    if (context)
        line += fmt::format(" ({})", TypeName(typeid(*context)));
    if (allowed)
        logger->Write(level, line);
    else
        engine::Log::TellListeners(level, line);
}

} // namespace

void DevLog::SetEnabled(bool enabled)
{
    DevLogSwitch& state = State<DevLogSwitch>();
    if (std::exchange(state.Enabled, enabled) == enabled)
        return;
    CurrentLogger() = enabled ? state.Engine : std::make_shared<NullLogger>();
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
