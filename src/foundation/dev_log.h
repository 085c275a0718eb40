#pragma once

#include "engine/core/log.h"

#include <concepts>
#include <exception>
#include <string>
#include <string_view>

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

/// The game's diagnostics; silent unless development mode is on. Errors always reach the listeners of the engine's
/// log, so that tests and the automatic player see them. Any thread may log.
class DevLog {
public:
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
