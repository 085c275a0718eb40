#pragma once

#include "engine/core/math.h"

#include <memory>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace engine {

class Image;

/// The game's window on a desktop: shows what is drawn, feeds `Input`, and keeps the frames to their pace.
/// It has the shape of the game's screen, and turns with it, until the user gives it another size.
/// It lives within a `Runtime`.
class Window {
public:
    /// Throws, in words meant for the user, when there is no display or it cannot show OpenGL ES 3.
    explicit Window(const std::string& title);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    void SetIcon(Image icon);

    /// Runs frames until the window is closed or the game quits.
    void Run();

private:
    void Open(const std::string& title);
    void Close();
    void Present();
    /// True when it asked for a new size, which the window takes some time after.
    bool TurnWithScreen();
    Int2 SizeWithoutBars() const;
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
    Int2 _room;
    /// The size that the game gave it last.
    Int2 _givenSize;
    bool _wasShown = false;
};

} // namespace engine
