#include "engine/platform/crash_log.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/platform/files.h"
#include "engine/platform/folders.h"
#include "engine/platform/product.h"
#include "engine/platform/wall_clock.h"

#include <execinfo.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <cstring>
#include <exception>
#include <filesystem>

namespace engine {
namespace {

/// A log that has outgrown this is moved to "<name>.old" in favour of a new one.
constexpr std::uintmax_t MaxCrashLogSize = 1 << 20;
constexpr int MaxStackDepth = 64;

// A signal handler may not allocate, so what it needs is set aside beforehand.
char crashLogPath[PATH_MAX];
char crashLogUser[64];
char signalStack[1 << 16];

/// The log only ever goes into a file of its own: a link at its name is not followed, a pipe there cannot make the
/// game wait for a reader, and a hard link to a file of the user's is not written to. -1 for anything else. Safe in a
/// signal handler.
int OpenCrashLog(const char* path)
{
    const int file = open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (file >= 0 && !Files::IsOwnFile(file)) {
        close(file);
        return -1;
    }
    return file;
}

void WriteToCrashLog(int file, std::initializer_list<std::string_view> pieces)
{
    for (const std::string_view piece : pieces) {
        if (write(file, piece.data(), piece.size()) < 0)
            return;
    }
}

/// Whatever stands at the log's name, or at the old log's, that is no file of the game's own is set aside first, as the
/// saves do.
void MakeRoomForCrashLog(const std::string& path)
{
    std::error_code error;
    std::filesystem::create_directories(Folders::Home(), error);
    Files::SetAsideUnlessOwnFile(path);
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size <= MaxCrashLogSize)
        return;
    const std::string old = path + ".old";
    Files::SetAsideUnlessOwnFile(old);
    if (rename(path.c_str(), old.c_str()) != 0)
        Log::Notice("Cannot make room for {}: {}", path, std::strerror(errno));
}

/// Where something odd has come to the log's name since the launch, the report goes to the standard error alone.
void OnFatalSignal(int signal)
{
    int file = OpenCrashLog(crashLogPath);
    if (file < 0)
        file = STDERR_FILENO;
    WriteToCrashLog(file, {"Version ", Product::Version, " crashed: ", sigdescr_np(signal), crashLogUser, "\n"});
    void* frames[MaxStackDepth];
    backtrace_symbols_fd(frames, backtrace(frames, MaxStackDepth), file);
    raise(signal);
}

[[noreturn]] void OnTerminate()
{
    try {
        if (const std::exception_ptr uncaught = std::current_exception())
            std::rethrow_exception(uncaught);
    } catch (const std::exception& error) {
        for (const int file : {OpenCrashLog(crashLogPath), STDERR_FILENO})
            WriteToCrashLog(file, {"Uncaught exception: ", error.what(), "\n"});
    } catch (...) {
        // It has no message; the abort still leaves the call stack.
    }
    std::abort();
}

} // namespace

std::string CrashLog::Path()
{
    return Folders::Home() + "/crash.log";
}

void CrashLog::CatchCrashes()
{
    const std::string path = Path();
    // Cut short, the path would name another file, outside the game's folder. Without one, a crash goes to the
    // standard error alone.
    if (path.size() < sizeof crashLogPath) {
        MakeRoomForCrashLog(path);
        path.copy(crashLogPath, path.size());
        crashLogPath[path.size()] = '\0';
    } else {
        crashLogPath[0] = '\0';
        Log::Notice("{} is too long a path for the system; a crash is told on the standard error alone", path);
    }

    // The first call loads the unwinder, which a handler could not do safely.
    void* frame = nullptr;
    backtrace(&frame, 1);

    // The handler has a stack of its own, so that it also runs when the crash is a stack overflow.
    const stack_t stack{.ss_sp = signalStack, .ss_flags = 0, .ss_size = sizeof signalStack};
    sigaltstack(&stack, nullptr);
    struct sigaction action {};
    action.sa_handler = OnFatalSignal;
    action.sa_flags = SA_ONSTACK | SA_RESETHAND;
    for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT})
        sigaction(signal, &action, nullptr);
    std::set_terminate(OnTerminate);
}

void CrashLog::SetUserId(std::string_view id)
{
    struct ForgetUser {
        ~ForgetUser() { crashLogUser[0] = '\0'; }
    };
    State<ForgetUser>();
    *fmt::format_to_n(crashLogUser, sizeof crashLogUser - 1, " (uid {})", id).out = '\0';
}

void CrashLog::Record(std::string_view text)
{
    const std::string path = Path();
    if (path.size() >= sizeof crashLogPath)
        return;
    MakeRoomForCrashLog(path);
    const int file = OpenCrashLog(path.c_str());
    if (file < 0)
        return;
    const std::string date = WallClock::Now().Format("yyyy-MM-dd HH:mm:ss");
    WriteToCrashLog(file, {fmt::format("{} [{}] {}{}\n", date, Product::Version, text, crashLogUser)});
    close(file);
}

} // namespace engine
