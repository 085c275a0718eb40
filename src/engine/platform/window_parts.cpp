#include "engine/platform/window_parts.h"

#include "engine/platform/display_errors.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#endif
#include <cstdint>
#include <glm/common.hpp>
#include <string_view>

namespace engine {
namespace {

/// What one copy of a part costs besides its pixels, counted in pixels: a round trip to the display, in which the
/// driver finishes its drawing and the display is woken, takes as long as it takes the display to copy some 16,000.
constexpr std::int64_t PixelsOfACopy = 16 * 1024;

std::int64_t Area(const PixelRect& rect)
{
    return std::int64_t{rect.Size.x} * rect.Size.y;
}

PixelRect Around(const PixelRect& a, const PixelRect& b)
{
    const glm::ivec2 low = glm::min(a.Origin, b.Origin);
    return {low, glm::max(a.Origin + a.Size, b.Origin + b.Size) - low};
}

#if defined(SDL_VIDEO_DRIVER_X11)
class CopiedParts final : public WindowParts {
public:
    using CopySubBuffer = void (*)(Display*, ::Window, int, int, int, int);

    CopiedParts(Display* display, ::Window window, CopySubBuffer copy) : _display(display), _window(window), _copy(copy)
    {
    }

    bool Show(std::span<const PixelRect> parts) override
    {
        // The display reports a refusal later, on its own; waiting for it here keeps it from ending the game.
        const DisplayErrors errors;
        JoinParts(parts, _joined);
        for (const PixelRect& part : _joined)
            _copy(_display, _window, part.Origin.x, part.Origin.y, part.Size.x, part.Size.y);
        XSync(_display, False);
        return errors.First().empty();
    }

private:
    Display* _display;
    ::Window _window;
    CopySubBuffer _copy;
    std::vector<PixelRect> _joined;
};

bool IsSoftwareDrawing()
{
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view name = renderer ? renderer : "";
    return name.find("llvmpipe") != std::string_view::npos || name.find("softpipe") != std::string_view::npos;
}
#endif

} // namespace

void JoinParts(std::span<const PixelRect> parts, std::vector<PixelRect>& joined)
{
    joined.clear();
    for (const PixelRect& part : parts)
        if (part.Size.x > 0 && part.Size.y > 0)
            joined.push_back(part);
    // Joining two may let the rectangle around them take in a third, so until nothing more joins.
    for (bool isJoined = true; isJoined;) {
        isJoined = false;
        for (std::size_t first = 0; first < joined.size(); ++first)
            for (std::size_t second = first + 1; second < joined.size();) {
                const PixelRect around = Around(joined[first], joined[second]);
                if (Area(around) - Area(joined[first]) - Area(joined[second]) > PixelsOfACopy) {
                    ++second;
                    continue;
                }
                joined[first] = around;
                joined[second] = joined.back();
                joined.pop_back();
                isJoined = true;
            }
    }
}

std::unique_ptr<WindowParts> WindowParts::For(void* display, unsigned long window,
                                              const std::function<void*(const char*)>& lookUp)
{
#if defined(SDL_VIDEO_DRIVER_X11)
    auto* connection = static_cast<Display*>(display);
    using QueryExtensions = const char* (*)(Display*, int);
    const auto query = reinterpret_cast<QueryExtensions>(lookUp("glXQueryExtensionsString"));
    const auto copy = reinterpret_cast<CopiedParts::CopySubBuffer>(lookUp("glXCopySubBufferMESA"));
    const char* extensions = query ? query(connection, DefaultScreen(connection)) : nullptr;
    if (!IsSoftwareDrawing() || !copy || !extensions ||
        std::string_view(extensions).find("GLX_MESA_copy_sub_buffer") == std::string_view::npos)
        return nullptr;
    return std::make_unique<CopiedParts>(connection, window, copy);
#else
    (void)display;
    (void)window;
    (void)lookUp;
    return nullptr;
#endif
}

} // namespace engine
