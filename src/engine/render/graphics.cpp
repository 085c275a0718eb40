/*
 * Holds the one device and the painter that works for it, and passes the static calls of Graphics
 * on to them. Drawing sets the window's size, has the painter build a frame and hands this to the
 * device. Captures take the same path to an image, but first make sure of a device that can draw.
 * Whether the view is ready is settled by each Draw and reset when a scene loads.
 */
#include "engine/render/graphics.h"

#include "engine/core/runtime.h"
#include "engine/core/screen.h"
#include "engine/render/painter.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

class GraphicsOutput {
public:
    void Use(std::unique_ptr<GraphicsDevice> device)
    {
        // The painter was built on the old device, so it has to go before that device is replaced.
        _painter.reset();
        // Must be noted before the move, which leaves `device` null.
        _isGiven = device != nullptr;
        _device = _isGiven ? std::move(device) : CreateNullDevice();
        _painter.emplace(*_device);
    }

    GraphicsOutput()
    {
        Use(nullptr);
        // After a load the view waits for the next Draw to report that no pictures are lacking. If
        // nothing has been drawn yet, it counts as ready, so that a run without drawing does not
        // wait forever.
        Scenes::OnLoaded().Add(Owner::Process(), [this](const std::string&) { _isViewReady = !_hasDrawn; });
    }

    bool Draw(Int2 size, DrawPace pace)
    {
        Screen::SetWindowSize(Vec2(size));
        // Painting happens even with no given device, so the painter's work and statistics do not
        // depend on one.
        const DeviceFrame& frame = _painter->Paint(size, IsCovered ? Patience::None : Patience::Usual);
        // A device made for captures alone draws nothing else.
        _device->SetPace(pace);
        const bool isDrawn = _isGiven && _device->Draw(frame);
        _isViewReady = !_painter->LacksPictures();
        _hasDrawn = true;
        return isDrawn;
    }

    GraphicsDevice& Device() { return *_device; }

    Image Capture(Int2 size, Ground ground, Margin margin)
    {
        NeedRealDevice();
        // The UI is laid out for the shape of the picture, and then again for the window's.
        struct ShapeOfPicture {
            ShapeOfPicture(Int2 size, Margin margin)
            {
                Screen::SetWindowSize(margin == Margin::Shown ? std::optional(Vec2(size)) : std::nullopt);
            }
            ShapeOfPicture(const ShapeOfPicture&) = delete;
            ShapeOfPicture& operator=(const ShapeOfPicture&) = delete;
            ~ShapeOfPicture() { Screen::SetWindowSize(WindowSize); }
            // Initialised before the constructor's body sets the new size, so it holds the
            // window's own size, which the destructor puts back even if painting throws.
            std::optional<Vec2> WindowSize = Screen::WindowSize();
        };
        // Needs a name to live until the picture is done; a temporary would restore the size
        // before the painting.
        const ShapeOfPicture shape(size, margin);
        return _device->DrawToImage(_painter->Paint(size, Patience::Exact, ground));
    }

    Image DrawApart(Int2 size, const std::function<void(DrawList&)>& draw)
    {
        NeedRealDevice();
        return _device->DrawToImage(_painter->PaintApart(size, draw));
    }

    Image CaptureApart(std::span<Renderer* const> renderers, const Rect& area, Int2 size)
    {
        NeedRealDevice();
        return _device->DrawToImage(_painter->PaintApart(renderers, area, size));
    }

    bool IsViewReady() const { return _isViewReady; }
    DrawStatistics Statistics() const
    {
        DrawStatistics statistics = _painter->Statistics();
        statistics.RedrawnShare = _device->RedrawnShare();
        return statistics;
    }

    bool IsCovered = false;

private:
    // Replaces the painter along with the device, so callers must do this before they use either.
    void NeedRealDevice()
    {
        if (!_isGiven)
            Use(CreateOffscreenDevice());
    }

    std::unique_ptr<GraphicsDevice> _device;
    std::optional<Painter> _painter;
    bool _isGiven = false;
    bool _hasDrawn = false;
    bool _isViewReady = true;
};

} // namespace

void Graphics::SetDevice(std::unique_ptr<GraphicsDevice> device)
{
    State<GraphicsOutput>().Use(std::move(device));
}

bool Graphics::Draw(Int2 windowSize, DrawPace pace)
{
    return State<GraphicsOutput>().Draw(windowSize, pace);
}

void Graphics::RedrawWhole()
{
    State<GraphicsOutput>().Device().RedrawWhole();
}

Image Graphics::ReadWindow()
{
    return State<GraphicsOutput>().Device().ReadWindow();
}

std::span<const PixelRect> Graphics::DrawnRegions()
{
    return State<GraphicsOutput>().Device().DrawnRegions();
}

float Graphics::FarthestMove()
{
    return State<GraphicsOutput>().Device().FarthestMove();
}

void Graphics::SetViewCovered(bool covered)
{
    State<GraphicsOutput>().IsCovered = covered;
}

bool Graphics::IsViewCovered()
{
    return State<GraphicsOutput>().IsCovered;
}

bool Graphics::IsViewReady()
{
    return State<GraphicsOutput>().IsViewReady();
}

Rect Graphics::FitScreen(Vec2 windowSize)
{
    return FitScreen(windowSize, Screen::ShownIn(windowSize));
}

Rect Graphics::FitScreen(Vec2 windowSize, const Rect& shown)
{
    // Scales the shown area to the window and gives the fixed screen's place in it. If a screen
    // 1000 wide is shown from -100 to 1100 in a window of 2400, the scale is 2 and the screen runs
    // from 200 to 2200.
    const Vec2 scale = windowSize / shown.Size();
    return {-shown.Min * scale, (Screen::Size() - shown.Min) * scale};
}

Image Graphics::Capture(float scale)
{
    return Capture(Int2(glm::round(Screen::Size() * scale)), Ground::Background, Margin::None);
}

Image Graphics::Capture(Int2 windowSize, Ground ground, Margin margin)
{
    return State<GraphicsOutput>().Capture(windowSize, ground, margin);
}

void Graphics::SaveScreenshot(const std::string& pngPath, float scale)
{
    Capture(scale).SavePng(pngPath);
}

Image Graphics::CaptureApart(std::span<Renderer* const> renderers, const Rect& area, Int2 size)
{
    return State<GraphicsOutput>().CaptureApart(renderers, area, size);
}

Image Graphics::DrawApart(Int2 size, const std::function<void(DrawList&)>& draw)
{
    return State<GraphicsOutput>().DrawApart(size, draw);
}

DrawStatistics Graphics::Statistics()
{
    return State<GraphicsOutput>().Statistics();
}

} // namespace engine
