// Times the first picture of any program from outside it: launches the command, then looks at the whole X screen
// every 10 ms, and prints the milliseconds until more than 50 colours have appeared that were not there before. It
// measures our game and other programs the same way, where the frame probe can only time ours from inside.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <signal.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr int ColoursOfAPicture = 50;
constexpr int Stride = 3;
constexpr auto Interval = std::chrono::milliseconds(10);
constexpr auto GiveUp = std::chrono::seconds(60);

struct ImageDeleter {
    void operator()(XImage* image) const { XDestroyImage(image); }
};
using Image = std::unique_ptr<XImage, ImageDeleter>;

Image TakeScreen(Display* display, Window root, const XWindowAttributes& size)
{
    return Image(XGetImage(display, root, 0, 0, size.width, size.height, AllPlanes, ZPixmap));
}

/// Colours in the screen that differ from the one before the launch, counted up to one more than a picture needs.
int NewColours(XImage* now, XImage* before, const XWindowAttributes& size)
{
    std::vector<unsigned long> colours;
    for (int y = 0; y < size.height; y += Stride)
        for (int x = 0; x < size.width; x += Stride) {
            const unsigned long pixel = XGetPixel(now, x, y);
            if (pixel == XGetPixel(before, x, y) || std::ranges::find(colours, pixel) != colours.end())
                continue;
            colours.push_back(pixel);
            if (colours.size() > ColoursOfAPicture)
                return static_cast<int>(colours.size());
        }
    return static_cast<int>(colours.size());
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: first-look COMMAND [ARGUMENTS...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "first-look: no X display\n");
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    XWindowAttributes size{};
    XGetWindowAttributes(display, root, &size);
    const Image before = TakeScreen(display, root, size);

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    std::printf("pid %d\n", child);
    std::fflush(stdout);
    while (std::chrono::steady_clock::now() - start < GiveUp) {
        const Image now = TakeScreen(display, root, size);
        if (NewColours(now.get(), before.get(), size) > ColoursOfAPicture) {
            const auto elapsed = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start);
            std::printf("first picture %.0f ms\n", elapsed.count());
            return 0;
        }
        std::this_thread::sleep_for(Interval);
    }
    std::printf("no picture in %lld s\n", static_cast<long long>(GiveUp.count()));
    kill(child, SIGTERM);
    return 1;
}
