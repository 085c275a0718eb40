#pragma once

#include "engine/core/entity.h"

#include <fmt/core.h>
#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// The engine's log. Any thread may write; listeners are called on the writing thread, one at a time.
class Log {
public:
    using Listener = std::function<void(LogLevel, std::string_view message)>;

    static void Write(LogLevel level, std::string_view message);
    /// The same without printing.
    static void TellListeners(LogLevel level, std::string_view message);
    /// A warning that is printed as errors are; see `Notice`.
    static void WriteNotice(std::string_view message);

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args)
    {
        Write(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args)
    {
        Write(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    /// A warning that is printed as errors are, also outside development mode: for a file of the game's that it set
    /// aside or refused, so that a parent or a maintainer can tell afterwards why progress or an episode is gone.
    template <class... Args>
    static void Notice(fmt::format_string<Args...> format, Args&&... args)
    {
        WriteNotice(fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args)
    {
        Write(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
    }

    /// Logs the exception being handled as an error. `culprit` may be null.
    static void CurrentException(std::string_view place, const Entity* culprit = nullptr);

    /// Whether errors are also printed to the standard error; on at first.
    static void SetPrinting(bool printing);
};

/// Hears every message for as long as it exists.
class LogSubscription {
public:
    explicit LogSubscription(Log::Listener listener);
    LogSubscription(const LogSubscription&) = delete;
    LogSubscription& operator=(const LogSubscription&) = delete;
    ~LogSubscription();

private:
    Log::Listener _listener;
};

/// Calls into game code: an exception is logged with its place and goes no further.
template <class Callback>
void Guarded(std::string_view place, Owner culprit, Callback&& callback)
{
    try {
        callback();
    } catch (...) {
        Log::CurrentException(place, culprit.Get());
    }
}

/// The qualified name of a class, such as "minigame::Finger".
std::string TypeName(const std::type_info& type);

} // namespace engine
