#pragma once

#include "engine/platform/window_parts.h"
#include "engine/render/image.h"

#include <memory>

struct SDL_Window;

namespace engine {

/// The OpenGL ES 3 context of a window that was made without one, so that the window could open and show a picture of
/// the processor's while the graphics driver was still loading. On X alone, where it is made for the window's own
/// visual.
class WindowContext {
public:
    /// None where the display is not X, or it offers no such context for the window; throws where the driver fails.
    /// It is current on the calling thread.
    static std::unique_ptr<WindowContext> For(SDL_Window* window);
    virtual ~WindowContext() = default;

    virtual void Swap() = 0;
    /// Where the display copies parts of the back buffer to the window; none elsewhere.
    virtual std::unique_ptr<WindowParts> Parts() = 0;
};

/// Shows a picture in a window that has no graphics context yet, its lower left corner at the window's; the colours
/// are taken as opaque. False where the display cannot show it so.
bool ShowWithoutContext(SDL_Window* window, Image picture);

} // namespace engine
