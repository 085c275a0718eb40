#pragma once

#include "engine/core/math.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace engine {

class Image;
class WindowContext;
class WindowParts;

/// The game's window on a desktop: shows what is drawn, feeds `Input`, and keeps the frames to their pace.
/// It may have any shape: the game's fixed screen fits in its middle, and the world and the UI reach out to its edges.
/// It lives within a `Runtime`.
class Window {
public:
    /// Throws, in words meant for the user, when there is no display or it cannot show OpenGL ES 3.
    explicit Window(const std::string& title);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Connects to the display, as the constructor does where this was not called first. Call it before the game starts
    /// threads of its own: where the desktop has no session bus, connecting starts a helper process, and a process
    /// forked while another thread allocates may hang (it does under the address sanitizer). Throws as the constructor.
    static void ConnectDisplay(const std::string& title);

    void SetIcon(Image icon);

    /// Runs frames until the window is closed or the game quits; `afterFirstPicture` once it has shown its first.
    void Run(const std::function<void()>& afterFirstPicture = {});

private:
    void Open(const std::string& title);
    void MakeWindow(const std::string& title, std::uint32_t graphics);
    /// Waits for the graphics driver, where the window opened without it.
    void OpenGraphics();
    void Close();
    void Present();
    void AfterFirstPicture();
    void Handle(const SDL_Event& event);
    void HandleWindowChange(const SDL_Event& event);
    void HandleKey(const SDL_Event& event);
    void HandleMouse(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    void ToggleFullScreen();
    Int2 SizeInPixels() const;
    /// From fractions of the window, counted from its top left corner, to pixels of the game's screen.
    Vec2 ToScreen(Vec2 fraction) const;

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    std::unique_ptr<WindowContext> _windowContext;
    /// Until its first picture, which the processor paints, is shown.
    bool _paintsFirst = false;
    std::function<void()> _afterFirstPicture;
    bool _wasShown = false;
    /// Wholly behind other windows.
    bool _isCovered = false;
    /// It lost its picture, which must be drawn again even if nothing changed.
    bool _mustShowAgain = false;
    /// Where the display shows a part of the picture at a time.
    std::unique_ptr<WindowParts> _parts;
    Int2 _shownSize{0};
    /// Pictures still to be shown whole, by a swap, at the size shown.
    int _swapsDue = 0;
};

} // namespace engine
