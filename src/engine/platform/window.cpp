#include "engine/platform/window.h"

#include "engine/assets/bundles.h"
#include "engine/core/runtime.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/platform/calm.h"
#include "engine/platform/display_errors.h"
#include "engine/platform/folders.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/preferences.h"
#include "engine/platform/window_context.h"
#include "engine/platform/window_covering.h"
#include "engine/platform/window_parts.h"
#include "engine/render/graphics.h"

#include <SDL.h>
#include <chrono>
#include <cstdlib>
#include <fmt/core.h>
#include <string_view>
#include <thread>

namespace engine {
namespace {

constexpr Int2 RoomForWindow{1280, 720};
/// Threads of the software renderer, where the user set none: beyond a few, more of them cost more processor time to
/// keep in step than they save, for a frame changes only a small part of the window.
constexpr const char* SoftwareRendererThreads = "4";
constexpr Int2 SmallestWindowSize{360, 270};
constexpr int TitleBarHeight = 40;

Int2 RoomOnDisplay()
{
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0)
        return RoomForWindow;
    return glm::min(RoomForWindow, Int2(desktop.w, desktop.h - TitleBarHeight));
}

[[noreturn]] void FailWithoutGraphics()
{
    throw std::runtime_error(fmt::format("it needs a display with OpenGL ES 3 graphics ({})", SDL_GetError()));
}

double WallClockSeconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::optional<Key> KeyFor(SDL_Keycode code)
{
    static constexpr std::pair<SDL_Keycode, Key> Keys[] = {
        {SDLK_ESCAPE, Key::Escape},
        {SDLK_AC_BACK, Key::Escape},
        {SDLK_RETURN, Key::Enter},
        {SDLK_KP_ENTER, Key::Enter},
        {SDLK_BACKSPACE, Key::Backspace},
        {SDLK_DELETE, Key::Delete},
        {SDLK_TAB, Key::Tab},
        {SDLK_SPACE, Key::Space},
        {SDLK_LEFT, Key::Left},
        {SDLK_RIGHT, Key::Right},
        {SDLK_UP, Key::Up},
        {SDLK_DOWN, Key::Down},
        {SDLK_HOME, Key::Home},
        {SDLK_END, Key::End},
        {SDLK_v, Key::Paste},
    };
    for (const auto& [known, key] : Keys) {
        if (known == code)
            return key;
    }
    return std::nullopt;
}

} // namespace

Window::Window(const std::string& title)
{
    try {
        Open(title);
    } catch (...) {
        Close();
        throw;
    }
}

Window::~Window()
{
    Close();
}

void Window::ConnectDisplay(const std::string& title)
{
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0)
        return;
    // Before any thread that the driver might read them on.
    setenv("LP_NUM_THREADS", SoftwareRendererThreads, 0);
    Folders::PlaceTheDriversCache();
    SDL_SetHint(SDL_HINT_APP_NAME, title.c_str());
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        FailWithoutGraphics();

    // Without a display, SDL falls back on a driver whose windows nobody can see.
    if (const std::string_view driver = SDL_GetCurrentVideoDriver(); driver == "offscreen" || driver == "dummy") {
        SDL_SetError("no display was found");
        FailWithoutGraphics();
    }
}

void Window::Open(const std::string& title)
{
    ConnectDisplay(title);

    // Any shape will do, for the game shows more of its world where the window leaves room. It keeps its shape when
    // the game turns upright, and stays hidden until there is a picture for it.
    const DisplayErrors displayErrors;
    // On X the window opens without the graphics driver, whose loading is the longest wait of a launch, and its first
    // picture is painted by the processor; the driver's context comes after it.
    _paintsFirst = std::string_view(SDL_GetCurrentVideoDriver()) == "x11";
    MakeWindow(title, _paintsFirst ? 0 : SDL_WINDOW_OPENGL);
    if (!displayErrors.First().empty()) {
        SDL_SetError("%s", displayErrors.First().c_str());
        FailWithoutGraphics();
    }
    if (_paintsFirst)
        Graphics::SetDevice(CreateSoftwareDevice());
    else
        OpenGraphics();
}

void Window::MakeWindow(const std::string& title, Uint32 graphics)
{
    constexpr Uint32 Flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    const Int2 size = RoomOnDisplay();
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               Flags | graphics);
    if (!_window)
        FailWithoutGraphics();
    SDL_SetWindowMinimumSize(_window, SmallestWindowSize.x, SmallestWindowSize.y);
    WatchCovering(_window);
}

void Window::OpenGraphics()
{
    const DisplayErrors displayErrors;
    if (_paintsFirst) {
        try {
            _windowContext = WindowContext::For(_window);
        } catch (const std::exception& failure) {
            SDL_SetError("%s", failure.what());
            FailWithoutGraphics();
        }
        // Where the display offers no such context for the window that is open, it opens again, the usual way.
        if (!_windowContext) {
            const std::string title = SDL_GetWindowTitle(_window);
            SDL_DestroyWindow(_window);
            MakeWindow(title, SDL_WINDOW_OPENGL);
            if (_wasShown)
                SDL_ShowWindow(_window);
        }
        _paintsFirst = false;
    }
    if (!_windowContext) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        for (const SDL_GLattr plane : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
            SDL_GL_SetAttribute(plane, 8);
        // Masks bring a stencil of their own where they are drawn (see the graphics device).
        for (const SDL_GLattr plane : {SDL_GL_DEPTH_SIZE, SDL_GL_STENCIL_SIZE})
            SDL_GL_SetAttribute(plane, 0);
        _context = SDL_GL_CreateContext(_window);
        if (!_context)
            FailWithoutGraphics();
        SDL_GL_SetSwapInterval(1);
    }
    if (!displayErrors.First().empty()) {
        SDL_SetError("%s", displayErrors.First().c_str());
        FailWithoutGraphics();
    }
    _parts = _windowContext ? _windowContext->Parts() : nullptr;
    Graphics::SetDevice(CreateGlesDevice(_parts ? WindowBuffer::Kept : WindowBuffer::Swapped));
}

void Window::Close()
{
    Graphics::SetDevice(nullptr);
    _parts.reset();
    _windowContext.reset();
    if (_context)
        SDL_GL_DeleteContext(_context);
    if (_window)
        SDL_DestroyWindow(_window);
    SDL_Quit();
}

void Window::SetIcon(Image icon)
{
    icon.FlipVertically();
    constexpr int PixelBytes = sizeof(Pixel);
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(icon.Pixels().data(), icon.Width(), icon.Height(), 8 * PixelBytes,
                                           icon.Width() * PixelBytes, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(_window, surface);
    SDL_FreeSurface(surface);
}

void Window::Run(const std::function<void()>& afterFirstPicture)
{
    _afterFirstPicture = afterFirstPicture;
    FramePacer pacer;
    while (!Application::IsQuitting()) {
        // Damage that the bundles' check found ends the game, in the words of the bundle's file.
        Bundles::ThrowIfDamaged();
        // Waiting comes before the events are read, so that a touch shows in the very next picture.
        if (Application::IsPaused())
            SDL_WaitEvent(nullptr);
        else
            std::this_thread::sleep_for(std::chrono::duration<double>(pacer.NextFrameTime() - WallClockSeconds()));

        for (SDL_Event event; SDL_PollEvent(&event);)
            Handle(event);
        if (Application::IsPaused()) {
            // No frame will end to save them, and a game in the background may be killed.
            Preferences::Save();
            continue;
        }

        Screen::SetWindowSize(Vec2(SizeInPixels()));
        // A picture follows frames of logic, so never more than 60 a second, whether the display waits for its
        // refresh or not, and fewer while the screen is calm.
        const int dueFrames = pacer.TakeDueFrames(WallClockSeconds());
        for (int frames = dueFrames; frames > 0 && !Application::IsQuitting(); --frames)
            Runtime::Step();
        if (_mustShowAgain || (dueFrames > 0 && Calm::TakePicture())) {
            Present();
            if (_wasShown)
                AfterFirstPicture();
        }
    }
}

void Window::Present()
{
    // A window that nobody can see is not drawn, and it is drawn whole when it shows again.
    if (_isCovered && _wasShown)
        return;
    if (std::exchange(_mustShowAgain, false))
        Graphics::RedrawWhole();
    if (!std::exchange(_wasShown, true))
        SDL_ShowWindow(_window);
    // Where nothing changed, the window keeps the picture that it shows.
    const Int2 size = SizeInPixels();
    const bool isDrawn = Graphics::Draw(size, Calm::Pace());
    Calm::Moved(Graphics::FarthestMove());
    if (_paintsFirst) {
        // The processor's picture stays until the driver's first, which is drawn whole.
        if (isDrawn)
            ShowWithoutContext(_window, Graphics::ReadWindow());
        OpenGraphics();
        _mustShowAgain = true;
        return;
    }
    if (!isDrawn)
        return;
    // A window of a new size is shown by a swap, after which the driver gives the back buffer the new size too, and
    // it holds nothing that can be counted on until it is drawn whole again. The driver's first copy of parts after
    // that left a corner of the window black (as high as the height that the window lost, as wide as the tiles there
    // that did not change again), so the picture drawn whole after it is swapped too.
    if (size != std::exchange(_shownSize, size))
        _swapsDue = 2;
    if (_parts && _swapsDue == 0 && _parts->Show(Graphics::DrawnRegions()))
        return;
    if (_windowContext)
        _windowContext->Swap();
    else
        SDL_GL_SwapWindow(_window);
    _swapsDue = std::max(_swapsDue - 1, 0);
    if (_parts)
        Graphics::RedrawWhole();
}

void Window::AfterFirstPicture()
{
    if (_afterFirstPicture)
        std::exchange(_afterFirstPicture, {})();
}

void Window::Handle(const SDL_Event& event)
{
    // The frame that reads it is shown at once, however calm the screen was.
    Calm::Stir();
    if (const std::optional<bool> covered = CoveringIn(event)) {
        _mustShowAgain |= _isCovered && !*covered;
        _isCovered = *covered;
        return;
    }
    switch (event.type) {
    case SDL_QUIT: return Application::Quit();
    case SDL_WINDOWEVENT: return HandleWindowChange(event);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return HandleKey(event);
    case SDL_TEXTINPUT: return InputFeed::TypeText(event.text.text);
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return HandleMouse(event);
    case SDL_MOUSEWHEEL: return InputFeed::TurnWheel({event.wheel.preciseX, event.wheel.preciseY});
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return HandleFinger(event);
    default: return;
    }
}

void Window::HandleWindowChange(const SDL_Event& event)
{
    switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: InputFeed::CancelAll(); return Application::SetPaused(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: _mustShowAgain = true; return Application::SetPaused(false);
    case SDL_WINDOWEVENT_EXPOSED: _mustShowAgain = true; return;
    case SDL_WINDOWEVENT_FOCUS_GAINED: return Application::SetFocused(true);
    case SDL_WINDOWEVENT_FOCUS_LOST: InputFeed::CancelAll(); return Application::SetFocused(false);
    default: return;
    }
}

void Window::HandleKey(const SDL_Event& event)
{
    const SDL_Keysym& symbol = event.key.keysym;
    const bool isDown = event.type == SDL_KEYDOWN;
    if (symbol.sym == SDLK_F11 && isDown && event.key.repeat == 0)
        ToggleFullScreen();

    const std::optional<Key> key = KeyFor(symbol.sym);
    if (!key)
        return;
    if (!isDown)
        InputFeed::ReleaseKey(*key);
    else if (key != Key::Paste || (symbol.mod & KMOD_CTRL) != 0)
        InputFeed::PressKey(*key);
}

void Window::HandleMouse(const SDL_Event& event)
{
    Int2 size;
    SDL_GetWindowSize(_window, &size.x, &size.y);
    const auto toScreen = [&](int x, int y) { return ToScreen((Vec2(x, y) + 0.5f) / Vec2(size)); };

    if (event.type == SDL_MOUSEMOTION)
        InputFeed::Move(toScreen(event.motion.x, event.motion.y));
    else if (event.button.button == SDL_BUTTON_LEFT && event.type == SDL_MOUSEBUTTONDOWN)
        InputFeed::Press(toScreen(event.button.x, event.button.y));
    else if (event.button.button == SDL_BUTTON_LEFT)
        InputFeed::Lift();
}

void Window::HandleFinger(const SDL_Event& event)
{
    // A touchpad reports fingers too, but they mean no place on the screen.
    const SDL_TouchFingerEvent& finger = event.tfinger;
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return;

    const Vec2 point = ToScreen({finger.x, finger.y});
    if (event.type == SDL_FINGERDOWN)
        InputFeed::Press(point, finger.fingerId);
    else if (event.type == SDL_FINGERMOTION)
        InputFeed::Move(point, finger.fingerId);
    else
        InputFeed::Lift(finger.fingerId);
}

void Window::ToggleFullScreen()
{
    const bool isFullScreen = (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN) != 0;
    SDL_SetWindowFullscreen(_window, isFullScreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

Int2 Window::SizeInPixels() const
{
    Int2 size;
    SDL_GetWindowSizeInPixels(_window, &size.x, &size.y);
    return glm::max(size, 1);
}

Vec2 Window::ToScreen(Vec2 fraction) const
{
    const Vec2 size = SizeInPixels();
    const Rect view = Graphics::FitScreen(size);
    const Vec2 pixel = Vec2(fraction.x, 1 - fraction.y) * size;
    return (pixel - view.Min) / view.Size() * Screen::Size();
}

} // namespace engine
