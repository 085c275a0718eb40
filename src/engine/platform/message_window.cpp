/*
 * Draws a message and a button with plain Xlib calls and blocks until the user or an ending signal
 * closes the window. ShowMessageWindow opens the display and the font, puts the signal handlers in
 * place and then runs a MessageWindow, which borrows both. Handlers and event loop meet in a pipe:
 * the handler writes a byte, and the loop's poll returns. The pipe is shared by the whole process,
 * so only one EndingSignals may live at a time.
 */
#include "engine/platform/message_window.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <memory>
#include <sstream>
#include <utility>
#include <vector>

namespace engine {
namespace {

constexpr int Margin = 24;
constexpr int ButtonWidth = 96;
constexpr int ButtonHeight = 32;
constexpr char ButtonText[] = "OK";
constexpr std::array EndingSignalNumbers = {SIGTERM, SIGINT};

/// Written to when an ending signal comes, so that the window's wait for its display wakes.
int signalPipe[2] = {-1, -1};

// Does nothing but a write, which is allowed in a signal handler, and puts errno back for the code
// it interrupted. The pipe does not block: if it is full, the bytes already in it wake the loop.
void OnEndingSignal(int)
{
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(signalPipe[1], &byte, 1);
    errno = saved;
}

/// A logout, a script or Ctrl+C in a terminal ends the window as they end the game, for as long as this lasts.
class EndingSignals {
public:
    EndingSignals()
    {
        // On failure both ends stay -1, the signals keep their earlier handling, and the
        // destructor has nothing to undo.
        if (pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
            return;
        struct sigaction action {};
        action.sa_handler = OnEndingSignal;
        action.sa_flags = SA_RESTART;
        for (std::size_t i = 0; i < EndingSignalNumbers.size(); ++i)
            sigaction(EndingSignalNumbers[i], &action, &_previous[i]);
    }
    EndingSignals(const EndingSignals&) = delete;
    EndingSignals& operator=(const EndingSignals&) = delete;
    ~EndingSignals()
    {
        if (signalPipe[0] < 0)
            return;
        // The old handlers return before the pipe closes, so that no signal writes to a closed
        // descriptor.
        for (std::size_t i = 0; i < EndingSignalNumbers.size(); ++i)
            sigaction(EndingSignalNumbers[i], &_previous[i], nullptr);
        for (int& end : signalPipe)
            close(std::exchange(end, -1));
    }

    /// -1 where none can be heard.
    static int Descriptor() { return signalPipe[0]; }

private:
    std::array<struct sigaction, EndingSignalNumbers.size()> _previous{};
};

// Blank lines inside the text are kept; a newline at its end adds no line, and an empty text gives
// none.
std::vector<std::string> LinesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

int WidthOf(const XFontStruct* font, const std::string& text)
{
    return XTextWidth(const_cast<XFontStruct*>(font), text.c_str(), static_cast<int>(text.size()));
}

/// Every display has the font called "fixed"; a larger one reads better where there is one.
XFontStruct* LoadFont(Display* display)
{
    for (const char* name : {"-misc-fixed-medium-r-normal--18-*-*-*-*-*-iso8859-1", "9x15", "fixed"}) {
        if (XFontStruct* font = XLoadQueryFont(display, name))
            return font;
    }
    return nullptr;
}

class MessageWindow {
public:
    MessageWindow(Display* display, XFontStruct* font, const std::string& title, const std::string& text)
        : _display(display), _font(font), _lines(LinesOf(text))
    {
        const int lineHeight = font->ascent + font->descent + 4;
        int width = ButtonWidth;
        for (const std::string& line : _lines)
            width = std::max(width, WidthOf(font, line));
        // The three margins lie above the text, between text and button, and below the button.
        // With three lines of 22 pixels the height is 66 + 32 + 72 = 170, so the button starts at
        // 114, 24 below the end of the text at 90.
        _size = {width + 2 * Margin, static_cast<int>(_lines.size()) * lineHeight + ButtonHeight + 3 * Margin};
        _button = {(_size.Width - ButtonWidth) / 2, _size.Height - Margin - ButtonHeight};

        const int screen = DefaultScreen(display);
        _window = XCreateSimpleWindow(display, RootWindow(display, screen), 0, 0, static_cast<unsigned>(_size.Width),
                                      static_cast<unsigned>(_size.Height), 1, BlackPixel(display, screen),
                                      WhitePixel(display, screen));
        XStoreName(display, _window, title.c_str());
        XSizeHints sizes{};
        // Equal least and greatest sizes ask the window manager for a fixed size, as the layout is
        // worked out only once.
        sizes.flags = PMinSize | PMaxSize;
        sizes.min_width = sizes.max_width = _size.Width;
        sizes.min_height = sizes.max_height = _size.Height;
        XSetWMNormalHints(display, _window, &sizes);
        // With this protocol a close arrives as a ClientMessage; without it the window manager may
        // cut the connection, on which Xlib ends the process.
        _closeRequest = XInternAtom(display, "WM_DELETE_WINDOW", False);
        XSetWMProtocols(display, _window, &_closeRequest, 1);
        // Chosen before the window is mapped, or the first Expose, which brings the first drawing,
        // could be missed.
        XSelectInput(display, _window, ExposureMask | KeyPressMask | ButtonPressMask);
        _pen = XCreateGC(display, _window, 0, nullptr);
        XSetFont(display, _pen, font->fid);
        XSetForeground(display, _pen, BlackPixel(display, screen));
        XMapRaised(display, _window);
    }
    MessageWindow(const MessageWindow&) = delete;
    MessageWindow& operator=(const MessageWindow&) = delete;

    ~MessageWindow()
    {
        XFreeGC(_display, _pen);
        XDestroyWindow(_display, _window);
        XFlush(_display);
    }

    /// Until the button, Return, Escape, the window's own close or an ending signal.
    void Run()
    {
        for (;;) {
            // Xlib may already have read events into its own queue, where poll cannot see them, so
            // the queue is emptied before each wait. XPending also sends the requests still
            // buffered.
            while (XPending(_display) > 0) {
                XEvent event;
                XNextEvent(_display, &event);
                if (Handle(event))
                    return;
            }
            // Where no signal can be heard, its descriptor is -1, which the wait passes over.
            std::array waits{pollfd{.fd = ConnectionNumber(_display), .events = POLLIN, .revents = 0},
                             pollfd{.fd = EndingSignals::Descriptor(), .events = POLLIN, .revents = 0}};
            // A signal interrupts poll even with SA_RESTART. The loop then goes round, and the
            // next poll finds the handler's byte.
            if (poll(waits.data(), waits.size(), -1) < 0 && errno != EINTR)
                return;
            if (waits[1].revents != 0 || (waits[0].revents & (POLLERR | POLLHUP)) != 0)
                return;
        }
    }

private:
    struct Size {
        int Width = 0;
        int Height = 0;
    };
    struct Point {
        int X = 0;
        int Y = 0;
    };

    /// Draws what was uncovered; true for what closes the window.
    bool Handle(XEvent& event)
    {
        // Exposes come in series, and count tells how many follow; the last one redraws
        // everything.
        if (event.type == Expose && event.xexpose.count == 0)
            Draw();
        else if (event.type == KeyPress)
            return IsClosingKey(XLookupKeysym(&event.xkey, 0));
        else if (event.type == ButtonPress)
            return IsOnButton(event.xbutton.x, event.xbutton.y);
        else if (event.type == ClientMessage)
            return static_cast<Atom>(event.xclient.data.l[0]) == _closeRequest;
        return false;
    }

    static bool IsClosingKey(KeySym key)
    {
        return key == XK_Return || key == XK_KP_Enter || key == XK_Escape || key == XK_space;
    }

    bool IsOnButton(int x, int y) const
    {
        return x >= _button.X && x < _button.X + ButtonWidth && y >= _button.Y && y < _button.Y + ButtonHeight;
    }

    void Draw()
    {
        // Must match the line height in the constructor, which sized the window by it.
        const int lineHeight = _font->ascent + _font->descent + 4;
        // XDrawString takes the baseline, not the top of the letters.
        int baseline = Margin + _font->ascent;
        for (const std::string& line : _lines) {
            XDrawString(_display, _window, _pen, Margin, baseline, line.c_str(), static_cast<int>(line.size()));
            baseline += lineHeight;
        }
        // XDrawRectangle covers one pixel more than the width and height it is given, hence the -
        // 1.
        XDrawRectangle(_display, _window, _pen, _button.X, _button.Y, ButtonWidth - 1, ButtonHeight - 1);
        const int textX = _button.X + (ButtonWidth - WidthOf(_font, ButtonText)) / 2;
        // Centres the letters: with ascent 14 and descent 4 the baseline is (32 + 14 - 4) / 2 = 21
        // below the button's top, leaving 7 pixels above and below.
        const int textY = _button.Y + (ButtonHeight + _font->ascent - _font->descent) / 2;
        XDrawString(_display, _window, _pen, textX, textY, ButtonText, sizeof ButtonText - 1);
        XFlush(_display);
    }

    // Display and font belong to ShowMessageWindow and must outlive this object.
    Display* _display;
    XFontStruct* _font;
    std::vector<std::string> _lines;
    Size _size;
    Point _button;
    Window _window = 0;
    Atom _closeRequest = 0;
    GC _pen = nullptr;
};

} // namespace

bool ShowMessageWindow(const std::string& title, const std::string& text)
{
    const std::unique_ptr<Display, decltype(&XCloseDisplay)> display(XOpenDisplay(nullptr), XCloseDisplay);
    if (!display)
        return false;
    XFontStruct* font = LoadFont(display.get());
    if (!font)
        return false;
    {
        // Before the window shows, so that no signal comes between.
        const EndingSignals signals;
        MessageWindow window(display.get(), font, title, text);
        window.Run();
    }
    // The inner block has ended by now, so the window and its pen are gone before the font is
    // freed and the display closes.
    XFreeFont(display.get(), font);
    return true;
}

} // namespace engine
