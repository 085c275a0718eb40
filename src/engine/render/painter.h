#pragma once

#include "engine/render/backend/texture_cache.h"
#include "engine/render/draw_list.h"
#include "engine/render/graphics.h"
#include "engine/render/renderer.h"

namespace engine {

class Camera;

/// Makes a device's frame of the scene: culls, sorts, applies masks, and lays passes and overlays over the world.
class Painter {
public:
    explicit Painter(GraphicsDevice& device) : _textures(device), _list(_textures) {}

    const DeviceFrame& Paint(Int2 windowSize, Patience patience, Ground ground = Ground::Background);
    /// A frame of nothing but what `draw` adds, in pixels, over a transparent ground.
    const DeviceFrame& PaintApart(Int2 size, const std::function<void(DrawList&)>& draw);
    /// A frame of nothing but these renderers, with `area` of the world filling it, over a transparent ground.
    const DeviceFrame& PaintApart(std::span<Renderer* const> renderers, const Rect& area, Int2 size);
    bool LacksPictures() const { return _textures.LacksPictures(); }
    DrawStatistics Statistics() const;

private:
    struct Item {
        Renderer* Source = nullptr;
        Rect Bounds;
        DrawOrder Order;
    };

    struct Mask {
        Renderer* Source = nullptr;
        DrawOrder Order;
        MaskRule Rule;
    };

    void Collect(const Rect& view);
    void CollectInWorld(Renderer& renderer, const Rect& view);
    void DrawInOrder(const std::vector<Item>& items);
    bool PrepareMasks(const Item& item);
    void DrawSource(Renderer& renderer);
    void DrawPasses(const Camera& camera);

    TextureCache _textures;
    DrawList _list;
    std::vector<Item> _world;
    std::vector<Item> _overlays;
    std::vector<const Item*> _sorted;
    std::vector<Mask> _masks;
    std::vector<const Mask*> _wantedMasks;
    std::vector<const Mask*> _stencilMasks;
    std::uint8_t _stencilValue = 0;
};

} // namespace engine
