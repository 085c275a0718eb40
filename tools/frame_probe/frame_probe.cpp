// Preloaded into the game, this prints a line for each picture that the window shows. The game needs no hook for it.

#include <SDL.h>
#include <cstdio>
#include <ctime>
#include <dlfcn.h>
#include <fstream>
#include <string>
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

void SDL_GL_SwapWindow(SDL_Window* window)
{
    static auto* const swap = RealFunction<decltype(SDL_GL_SwapWindow)>("SDL_GL_SwapWindow");
    static const double launch = LaunchMilliseconds();
    static Clocks last{.Wall = launch};

    swap(window);
    const Clocks now{MillisecondsOn(CLOCK_BOOTTIME), MillisecondsOn(CLOCK_THREAD_CPUTIME_ID),
                     MillisecondsOn(CLOCK_PROCESS_CPUTIME_ID)};
    std::printf("at %.0f gap %.1f main_thread %.1f process %.1f%s\n", now.Wall - launch, now.Wall - last.Wall,
                now.MainThread - last.MainThread, now.Process - last.Process, hasReadPress ? " press" : "");
    std::fflush(stdout);
    last = now;
    hasReadPress = false;
}
