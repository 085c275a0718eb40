#pragma once

#include "engine/core/log.h"

#include <concepts>
#include <exception>
#include <string>
#include <string_view>
#include <utility>

namespace foundation {

using namespace engine;

/// What `DevLog` is handed: a text, an exception, or a function that builds the text only if someone will read it.
/// It refers to its source, so it lives no longer than the call.
class LogMessage {
public:
    LogMessage(std::string_view text) : _text(text) {}
    LogMessage(const std::string& text) : _text(text) {}
    LogMessage(const char* text) : _text(text) {}
    LogMessage(const std::exception& error) : _text(error.what()) {}

    template <std::invocable Builder>
    LogMessage(const Builder& builder)
        : _builder(&builder),
          _build([](const void* erased) { return std::string((*static_cast<const Builder*>(erased))()); })
    {
    }

    std::string Text() const { return _build ? _build(_builder) : std::string(_text); }

private:
    std::string_view _text;
    const void* _builder = nullptr;
    std::string (*_build)(const void*) = nullptr;
};

/// Where `DevLog` writes: the engine's log while development logging is on, a `NullLogger` while it is off.
class Logger {
public:
    virtual ~Logger() = default;

    /// Whether a line of this level would be written; a caller may skip building one that would not.
    virtual bool IsAllowed(LogLevel level) const = 0;
    virtual void Write(LogLevel level, std::string_view line) = 0;

    /// Where the lines go, whether any go, and the lowest level that goes, as far as the logger heeds them.
    const Log::Listener& Handler() const { return _handler; }
    void SetHandler(Log::Listener handler) { _handler = std::move(handler); }
    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled) { _enabled = enabled; }
    LogLevel Filter() const { return _filter; }
    void SetFilter(LogLevel filter) { _filter = filter; }

private:
    Log::Listener _handler;
    bool _enabled = false;
    LogLevel _filter = LogLevel::Info;
};

/// Writes nothing and allows nothing, whatever it is set to.
class NullLogger final : public Logger {
public:
    bool IsAllowed(LogLevel) const override { return false; }
    void Write(LogLevel, std::string_view) override {}
};

/// The game's diagnostics; silent unless development mode is on. Errors always reach the listeners of the engine's
/// log, so that tests and the automatic player see them. Any thread may log.
class DevLog {
public:
    /// Writes to the engine's log when on, to a fresh `NullLogger` when off. Setting the value it has does nothing.
    static void SetEnabled(bool enabled);

    static void Log(LogMessage message, const Entity* context = nullptr) { Log("", message, context); }
    static void Log(std::string_view tag, LogMessage message, const Entity* context = nullptr);
    static void Warning(LogMessage message) { Warning("", message); }
    static void Warning(std::string_view tag, LogMessage message, const Entity* context = nullptr);
    static void Error(LogMessage message) { Error("", message); }
    static void Error(std::string_view tag, LogMessage message, const Entity* context = nullptr);

    // These hand the message back, for use inside an expression.
    static std::string LogInfo(std::string message, std::string_view tag = {}, const Entity* context = nullptr);
    static std::string LogWarning(std::string message, std::string_view tag = {}, const Entity* context = nullptr);
    static std::string LogError(std::string message, std::string_view tag = {}, const Entity* context = nullptr);
};

/// Where a background service reports the errors that it survives.
class ILogException {
public:
    virtual ~ILogException() = default;
    virtual void Log(const std::exception& error) = 0;
};

class NullLogException final : public ILogException {
public:
    void Log(const std::exception&) override {}
};

} // namespace foundation
