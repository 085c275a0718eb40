#pragma once

#include "engine/render/backend/graphics_device.h"

#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace engine {

/// Shows a window's picture a part at a time, where the display can: copying from the back buffer, which then keeps
/// its picture from one frame to the next, so that only what changed is drawn and copied. Software drawing gains most:
/// there every pixel costs, while a graphics processor shows whole pictures for nothing and in step with the display.
class WindowParts {
public:
    /// Nothing where the display cannot, or where drawing is done by a graphics processor. Needs the window's context
    /// current; `lookUp` finds the context's functions by name. The display is X's, and the window one of its.
    static std::unique_ptr<WindowParts> For(void* display, unsigned long window,
                                            const std::function<void*(const char*)>& lookUp);
    virtual ~WindowParts() = default;

    /// Copies these parts of the back buffer to the window, and waits until the display has taken them. False when it
    /// refused them, as it may while the window changes its size.
    virtual bool Show(std::span<const PixelRect> parts) = 0;
};

/// Fewer and larger parts that cover all of `parts`, for each copy costs the display a round trip: two are joined into
/// the rectangle around both wherever the pixels that this adds cost less than another copy would.
void JoinParts(std::span<const PixelRect> parts, std::vector<PixelRect>& joined);

} // namespace engine
