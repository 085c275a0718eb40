#include "engine/render/graphics.h"

#include "engine/core/runtime.h"
#include "engine/core/screen.h"
#include "engine/render/painter.h"

namespace engine {
namespace {

class GraphicsOutput {
public:
    void Use(std::unique_ptr<GraphicsDevice> device)
    {
        _painter.reset();
        _isGiven = device != nullptr;
        _device = _isGiven ? std::move(device) : CreateNullDevice();
        _painter.emplace(*_device);
    }

    GraphicsOutput() { Use(nullptr); }

    void Draw(Int2 size) { _device->Draw(_painter->Paint(size, false)); }

    Image Capture(Int2 size)
    {
        if (!_isGiven)
            Use(CreateOffscreenDevice());
        return _device->DrawToImage(_painter->Paint(size, true));
    }

    DrawStatistics Statistics() const { return _painter->Statistics(); }

private:
    std::unique_ptr<GraphicsDevice> _device;
    std::optional<Painter> _painter;
    bool _isGiven = false;
};

} // namespace

void Graphics::SetDevice(std::unique_ptr<GraphicsDevice> device)
{
    State<GraphicsOutput>().Use(std::move(device));
}

void Graphics::Draw(Int2 windowSize)
{
    State<GraphicsOutput>().Draw(windowSize);
}

PixelRect Graphics::FitScreen(Int2 windowSize)
{
    const Vec2 room = Vec2(windowSize) / Screen::Size();
    Int2 size = glm::round(Screen::Size() * std::min(room.x, room.y));
    // A bar of a single pixel would look like a flaw.
    for (const int axis : {0, 1}) {
        if (size[axis] + 1 >= windowSize[axis])
            size[axis] = windowSize[axis];
    }
    return {(windowSize - size) / 2, size};
}

Image Graphics::Capture(float scale)
{
    return Capture(Int2(glm::round(Screen::Size() * scale)));
}

Image Graphics::Capture(Int2 windowSize)
{
    return State<GraphicsOutput>().Capture(windowSize);
}

void Graphics::SaveScreenshot(const std::string& pngPath, float scale)
{
    Capture(scale).SavePng(pngPath);
}

DrawStatistics Graphics::Statistics()
{
    return State<GraphicsOutput>().Statistics();
}

} // namespace engine
