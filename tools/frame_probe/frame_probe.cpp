// Preloaded into the game, this prints a line for each picture that the window shows, whether whole by a swap or in
// parts copied from the back buffer, which the game then waits for. The game needs no hook for it.

#include <SDL.h>
#include <X11/Xlib.h>
#include <cstdio>
#include <ctime>
#include <dlfcn.h>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

double MillisecondsOn(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// On the clock that counts from boot. It is rounded down to a tick, so the figures err on the slow side.
double LaunchMilliseconds()
{
    constexpr int StartTimeField = 22;
    std::ifstream status("/proc/self/stat");
    std::string field;
    for (int index = 0; index < StartTimeField; ++index)
        status >> field;
    return std::stod(field) * 1e3 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

struct Clocks {
    double Wall = 0;
    double MainThread = 0;
    double Process = 0;
};

bool hasReadPress = false;
bool hasCopiedParts = false;
bool isCopying = false;

template <class Function>
Function* RealFunction(const char* name)
{
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

} // namespace

int SDL_PollEvent(SDL_Event* event)
{
    static auto* const poll = RealFunction<decltype(SDL_PollEvent)>("SDL_PollEvent");
    const int found = poll(event);
    hasReadPress |= found && event && event->type == SDL_MOUSEBUTTONDOWN;
    return found;
}

namespace {

void PrintPicture()
{
    static const double launch = LaunchMilliseconds();
    static Clocks last{.Wall = launch};
    const Clocks now{MillisecondsOn(CLOCK_BOOTTIME), MillisecondsOn(CLOCK_THREAD_CPUTIME_ID),
                     MillisecondsOn(CLOCK_PROCESS_CPUTIME_ID)};
    std::printf("at %.0f gap %.1f main_thread %.1f process %.1f%s\n", now.Wall - launch, now.Wall - last.Wall,
                now.MainThread - last.MainThread, now.Process - last.Process, hasReadPress ? " press" : "");
    std::fflush(stdout);
    last = now;
    hasReadPress = false;
}

using CopySubBuffer = void(Display*, ::Window, int, int, int, int);
CopySubBuffer* realCopy = nullptr;

void CopyPart(Display* display, ::Window window, int x, int y, int width, int height)
{
    // The driver may wait for the display itself, for each part.
    isCopying = true;
    realCopy(display, window, x, y, width, height);
    isCopying = false;
    hasCopiedParts = true;
}

} // namespace

void SDL_GL_SwapWindow(SDL_Window* window)
{
    static auto* const swap = RealFunction<decltype(SDL_GL_SwapWindow)>("SDL_GL_SwapWindow");
    swap(window);
    PrintPicture();
}

void* SDL_GL_GetProcAddress(const char* name)
{
    static auto* const find = RealFunction<decltype(SDL_GL_GetProcAddress)>("SDL_GL_GetProcAddress");
    void* found = find(name);
    if (found && std::string_view(name) == "glXCopySubBufferMESA") {
        realCopy = reinterpret_cast<CopySubBuffer*>(found);
        return reinterpret_cast<void*>(&CopyPart);
    }
    return found;
}

int XSync(Display* display, Bool discard)
{
    static auto* const sync = RealFunction<decltype(XSync)>("XSync");
    const int result = sync(display, discard);
    if (hasCopiedParts && !isCopying) {
        hasCopiedParts = false;
        PrintPicture();
    }
    return result;
}
