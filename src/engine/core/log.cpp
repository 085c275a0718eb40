/*
 * Delivers each log message on the thread that wrote it, under one lock that also guards the
 * printing switch and the list of listeners. Errors and notices go to the standard error while
 * printing is on; then a message of any level goes to the listeners, unless they are already being
 * told one. A subscription lists the address of its own function and takes it off again when it
 * ends.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <mutex>

namespace engine {
namespace {

struct LogOutputs {
    // Recursive, since a listener that logs takes it again on the same thread.
    std::recursive_mutex Lock;
    std::vector<const Log::Listener*> Listeners;
    bool Printing = true;
    bool Delivering = false;
};

LogOutputs& Outputs()
{
    // Never deleted, so logging and ending a subscription still work while static objects are
    // destroyed at exit.
    static auto* outputs = new LogOutputs;
    return *outputs;
}

void WriteAndPrint(LogLevel level, std::string_view message, bool isPrinted)
{
    LogOutputs& outputs = Outputs();
    const std::scoped_lock lock(outputs.Lock);
    if (outputs.Printing && isPrinted)
        fmt::print(stderr, "{}: {}\n", level == LogLevel::Error ? "error" : "warning", message);
    Log::TellListeners(level, message);
}

} // namespace

void Log::Write(LogLevel level, std::string_view message)
{
    WriteAndPrint(level, message, level == LogLevel::Error);
}

void Log::WriteNotice(std::string_view message)
{
    WriteAndPrint(LogLevel::Warning, message, true);
}

void Log::TellListeners(LogLevel level, std::string_view message)
{
    LogOutputs& outputs = Outputs();
    const std::scoped_lock lock(outputs.Lock);
    if (outputs.Delivering) // A listener that logs must not hear itself.
        return;
    outputs.Delivering = true;
    // By index, since a listener may subscribe another and so reallocate the vector. `Guarded`
    // reports a throwing listener through `Error`, which enters this method again and stops at the
    // flag.
    for (size_t i = 0; i < outputs.Listeners.size(); ++i)
        Guarded("a log listener", {}, [&] { (*outputs.Listeners[i])(level, message); });
    outputs.Delivering = false;
}

void Log::CurrentException(std::string_view place, const Entity* culprit)
{
    const std::string whose = culprit ? " of " + TypeName(typeid(*culprit)) : "";
    try {
        // Rethrown only to learn its type; with no exception being handled, this would end the
        // program.
        throw;
    } catch (const std::exception& exception) {
        Error("Exception in {}{}: {}", place, whose, exception.what());
    } catch (...) {
        Error("Unknown exception in {}{}", place, whose);
    }
}

void Log::SetPrinting(bool printing)
{
    const std::scoped_lock lock(Outputs().Lock);
    Outputs().Printing = printing;
}

LogSubscription::LogSubscription(Log::Listener listener) : _listener(std::move(listener))
{
    const std::scoped_lock lock(Outputs().Lock);
    Outputs().Listeners.push_back(&_listener);
}

LogSubscription::~LogSubscription()
{
    const std::scoped_lock lock(Outputs().Lock);
    std::erase(Outputs().Listeners, &_listener);
}

std::string TypeName(const std::type_info& type)
{
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    std::string text = name ? name.get() : type.name();
    constexpr std::string_view anonymous = "(anonymous namespace)::";
    // "game::(anonymous namespace)::Door" becomes "game::Door".
    for (size_t at = text.find(anonymous); at != std::string::npos; at = text.find(anonymous))
        text.erase(at, anonymous.size());
    return text;
}

} // namespace engine
