#pragma once

#include "engine/core/math.h"
#include "engine/render/backend/graphics_device.h"

#include <functional>
#include <span>

namespace engine {

class DrawList;
class Renderer;

/// What lies under all that is drawn: the camera's background colour, or nothing, so that a picture tells by its alpha
/// where nothing covers it.
enum class Ground : std::uint8_t { Background, Clear };

/// Whether a picture shows what a window of its shape shows beyond the fixed screen, or the fixed screen alone.
enum class Margin : std::uint8_t { Shown, None };

struct DrawStatistics {
    /// Those that were in view.
    size_t Renderers = 0;
    size_t DrawCalls = 0;
    size_t Triangles = 0;
    size_t TextureBytes = 0;
    /// Of the window, by the last `Draw`: 0 when nothing changed, 1 when all of it was drawn again.
    float RedrawnShare = 0;
};

/// Turns the scene into pictures. The game runs just as well when nobody asks for any.
class Graphics {
public:
    /// Until it is given a device, and after it is given none, `Draw` goes to the null device.
    static void SetDevice(std::unique_ptr<GraphicsDevice> device);

    /// Draws the game's screen into the middle of a window of this size, and around it whatever the window has room
    /// for (see `Screen::Shown`). Only what changed since the last picture is drawn again; false when nothing did, and
    /// the window need not be shown again.
    static bool Draw(Int2 windowSize, DrawPace pace = {});
    /// So that the next `Draw` draws the whole window, which lost its picture.
    static void RedrawWhole();
    /// What the window shows after the last `Draw`, where the device can read it back.
    static Image ReadWindow();
    /// Where the last `Draw` drew, in pixels of the window from its lower left corner; nothing when nothing changed.
    static std::span<const PixelRect> DrawnRegions();
    /// The farthest that anything moved between the last two `Draw`s, in pixels of the window.
    static float FarthestMove();
    /// Where in such a window the game's fixed screen lies, in its pixels from the lower left.
    static Rect FitScreen(Vec2 windowSize);
    /// The same, where the window shows that much (see `Screen::Shown`).
    static Rect FitScreen(Vec2 windowSize, const Rect& shown);

    /// While a curtain hides the view, `Draw` waits for no picture: it leaves out those that are still being decoded.
    static void SetViewCovered(bool covered);
    static bool IsViewCovered();
    /// False from the loading of a scene until `Draw` has left nothing out. In a game that is not drawn, always true.
    static bool IsViewReady();

    /// What the game shows right now on its fixed screen, `scale` times its size. It needs neither window nor display.
    static Image Capture(float scale = 0.5f);
    /// The same as a window of this size would show it, the margin beyond the fixed screen and the UI spread to the
    /// window's corners too; or, without the margin, the fixed screen drawn to that size.
    static Image Capture(Int2 windowSize, Ground ground = Ground::Background, Margin margin = Margin::Shown);
    static void SaveScreenshot(const std::string& pngPath, float scale = 0.5f);
    /// Only these renderers as they are drawn now, with `area` of the world filling a picture of `size`, over
    /// nothing: where they are seen, whatever lies over them. Their order and masks play no part.
    static Image CaptureApart(std::span<Renderer* const> renderers, const Rect& area, Int2 size);

    /// Of the last picture drawn or captured.
    static DrawStatistics Statistics();

private:
    friend class RenderTarget;

    /// The colours come back premultiplied.
    static Image DrawApart(Int2 size, const std::function<void(DrawList&)>& draw);
};

} // namespace engine
