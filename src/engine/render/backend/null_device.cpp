/*
 * Stands in for a graphics processor: it hands out texture numbers, ignores pixels and frames, and
 * reports from each `Draw` that nothing changed.
 */
#include "engine/render/backend/graphics_device.h"

namespace engine {
namespace {

class NullGraphicsDevice final : public GraphicsDevice {
public:
    int MaxTextureSide() const override { return 4096; }
    // Counts before returning, so the first texture is 1 and 0 keeps meaning none.
    DeviceTexture CreateTexture(glm::ivec2) override { return ++_lastTexture; }
    void WriteTexture(DeviceTexture, glm::ivec2, const Image&) override {}
    void DeleteTexture(DeviceTexture) override {}
    bool Draw(const DeviceFrame&) override { return false; }
    Image DrawToImage(const DeviceFrame& frame) override { return {frame.Size.x, frame.Size.y}; }

private:
    DeviceTexture _lastTexture = 0;
};

} // namespace

std::unique_ptr<GraphicsDevice> CreateNullDevice()
{
    return std::make_unique<NullGraphicsDevice>();
}

} // namespace engine
