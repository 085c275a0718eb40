// Times the first picture of any program from outside it: launches the command, then looks every 2 ms at the windows
// that the launch opened, and prints the milliseconds until the look that first found more than 50 colours in them
// that were not there before, counted from the moment it was asked for. The frame that a window manager draws around
// a new window, its title and buttons, is no picture of the program's, and does not count. It measures our game and
// other programs the same way, where the frame probe can only time ours from inside.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <signal.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr int ColoursOfAPicture = 50;
constexpr int Stride = 3;
constexpr auto Interval = std::chrono::milliseconds(2);
constexpr auto GiveUp = std::chrono::seconds(60);

struct ImageDeleter {
    void operator()(XImage* image) const { XDestroyImage(image); }
};
using Image = std::unique_ptr<XImage, ImageDeleter>;

Image TakeScreen(Display* display, Window root, const XWindowAttributes& size)
{
    return Image(XGetImage(display, root, 0, 0, size.width, size.height, AllPlanes, ZPixmap));
}

struct Area {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
};

std::vector<Window> ChildrenOf(Display* display, Window window)
{
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, window, &root, &parent, &children, &count) == 0)
        return {};
    std::vector<Window> list(children, children + count);
    if (children != nullptr)
        XFree(children);
    return list;
}

bool IsProgramWindow(Display* display, Window window, Atom state)
{
    Atom type = 0;
    int format = 0;
    unsigned long items = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, state, 0, 0, False, AnyPropertyType, &type, &format, &items, &left,
                           &data) != Success)
        return false;
    if (data != nullptr)
        XFree(data);
    return type != None;
}

/// The window that a program drew into: under a window manager, the one inside the frame that it put around it (the
/// one it marked with its state); without one, the top-level window itself.
Window ProgramWindowIn(Display* display, Window topLevel, Atom state)
{
    if (IsProgramWindow(display, topLevel, state))
        return topLevel;
    for (const Window child : ChildrenOf(display, topLevel))
        if (IsProgramWindow(display, child, state))
            return child;
    return topLevel;
}

/// Where on the screen the window shows, if it shows.
std::optional<Area> ShownArea(Display* display, Window root, Window window, const XWindowAttributes& screen)
{
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display, window, &attributes) == 0 || attributes.map_state != IsViewable)
        return std::nullopt;
    int x = 0;
    int y = 0;
    Window child = 0;
    if (!XTranslateCoordinates(display, window, root, 0, 0, &x, &y, &child))
        return std::nullopt;
    const Area area{std::max(x, 0), std::max(y, 0), std::min(x + attributes.width, screen.width),
                    std::min(y + attributes.height, screen.height)};
    if (area.Left >= area.Right || area.Top >= area.Bottom)
        return std::nullopt;
    return area;
}

/// The areas of the windows that were opened since the screen's top-level windows were listed, where they show.
std::vector<Area> NewWindowAreas(Display* display, Window root, const std::vector<Window>& before, Atom state,
                                 const XWindowAttributes& screen)
{
    std::vector<Area> areas;
    for (const Window topLevel : ChildrenOf(display, root)) {
        if (std::ranges::find(before, topLevel) != before.end())
            continue;
        if (const std::optional<Area> area =
                ShownArea(display, root, ProgramWindowIn(display, topLevel, state), screen))
            areas.push_back(*area);
    }
    return areas;
}

/// Colours in the areas that differ from the screen before the launch, counted up to one more than a picture needs.
/// Only the areas are read from the display, which reads them as the request comes.
int NewColours(Display* display, Window root, XImage* before, const std::vector<Area>& areas)
{
    std::vector<unsigned long> colours;
    for (const Area& area : areas) {
        const Image now(XGetImage(display, root, area.Left, area.Top, area.Right - area.Left, area.Bottom - area.Top,
                                  AllPlanes, ZPixmap));
        if (!now)
            continue;
        for (int y = area.Top; y < area.Bottom; y += Stride)
            for (int x = area.Left; x < area.Right; x += Stride) {
                const unsigned long pixel = XGetPixel(now.get(), x - area.Left, y - area.Top);
                if (pixel == XGetPixel(before, x, y) || std::ranges::find(colours, pixel) != colours.end())
                    continue;
                colours.push_back(pixel);
                if (colours.size() > ColoursOfAPicture)
                    return static_cast<int>(colours.size());
            }
    }
    return static_cast<int>(colours.size());
}

/// A window may close between being listed and being looked at, which is no reason to stop.
int IgnoreError(Display*, XErrorEvent*)
{
    return 0;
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
    XSetErrorHandler(IgnoreError);
    const Window root = DefaultRootWindow(display);
    XWindowAttributes size{};
    XGetWindowAttributes(display, root, &size);
    const Image before = TakeScreen(display, root, size);
    const std::vector<Window> windowsBefore = ChildrenOf(display, root);
    const Atom state = XInternAtom(display, "WM_STATE", False);

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    std::printf("pid %d\n", child);
    std::fflush(stdout);
    while (std::chrono::steady_clock::now() - start < GiveUp) {
        const std::vector<Area> areas = NewWindowAreas(display, root, windowsBefore, state, size);
        const auto looked = std::chrono::steady_clock::now();
        if (!areas.empty() && NewColours(display, root, before.get(), areas) > ColoursOfAPicture) {
            const auto elapsed = std::chrono::duration<double, std::milli>(looked - start);
            std::printf("first picture %.0f ms\n", elapsed.count());
            return 0;
        }
        std::this_thread::sleep_for(Interval);
    }
    std::printf("no picture in %lld s\n", static_cast<long long>(GiveUp.count()));
    kill(child, SIGTERM);
    return 1;
}
