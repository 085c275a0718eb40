#pragma once

#include "engine/render/backend/graphics_device.h"

#include <functional>

namespace engine {

/// Finds where a frame may differ from the one before it. The target is cut into tiles, and each tile keeps a hash of
/// every triangle that may touch it, in the order of drawing, with its state and the version of its texture. A tile
/// whose hash is the same shows the same pixels, so only the others need drawing again.
class FrameDamage {
public:
    static constexpr int TileSide = 32;

    /// Gives `version` for each texture, which must change whenever its pixels do.
    using TextureVersions = std::function<std::uint64_t(DeviceTexture)>;

    /// The rectangles to draw again, in pixels of the target, and remembers this frame for the next. All of the target
    /// after a change of size or background, after `Forget`, or when a program reads what was drawn before it; none
    /// when nothing changed.
    const std::vector<PixelRect>& Compare(const DeviceFrame& frame, const TextureVersions& version);
    /// So that the next frame is drawn whole.
    void Forget() { _hasPrevious = false; }

    /// Of each call of the last frame compared: where its triangles lie, within its clip. Empty where it draws nothing.
    const std::vector<PixelRect>& CallBounds() const { return _callBounds; }

private:
    struct Run {
        int FirstTile = 0, EndTile = 0, FirstRow = 0, EndRow = 0;
    };

    void HashCall(const DeviceFrame& frame, const DrawCall& call, std::uint64_t stateHash);
    void CollectDamage();

    glm::ivec2 _size{};
    glm::ivec2 _tileCount{};
    glm::vec4 _background{};
    bool _hasPrevious = false;
    std::vector<std::uint64_t> _tiles;
    std::vector<std::uint64_t> _previous;
    std::vector<PixelRect> _callBounds;
    std::vector<PixelRect> _damage;
    std::vector<Run> _open;
    std::vector<Run> _closed;
    std::vector<Run> _next;
};

/// The overlap of two rectangles; of no size when they do not meet.
PixelRect Intersection(const PixelRect& a, const PixelRect& b);

} // namespace engine
