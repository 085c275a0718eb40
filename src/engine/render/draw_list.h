#pragma once

#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "engine/render/backend/graphics_device.h"

#include <functional>
#include <span>

namespace engine {

class Material;
class Sprite;
class Texture;
class TextureCache;
struct TexturePlace;

struct Vertex {
    Vec2 Position{};
    /// From (0, 0) at the texture's lower left corner to (1, 1); it does not wrap.
    Vec2 Uv{};
    Color Tint{};
};

/// How a sprite fills a rectangle: stretched, stretched between its borders, or repeated from the lower left.
ENUM(DrawMode, Simple, Sliced, Tiled);

struct SpriteFit {
    DrawMode Mode = DrawMode::Simple;
    /// How long one of the sprite's units is in the rectangle, for borders and tiles: 100 where that counts pixels.
    float UnitLength = 1;
};

/// Collects a frame's triangles in the order of drawing, and merges them into as few draw calls as it can.
/// A change of texture costs nothing as a rule; a change of material, clip or mask costs a draw call.
///
/// Each `transform` leads to the space that is being drawn: the world, or for overlays the pixels of the game's screen.
/// A null texture is plain white.
class DrawList {
public:
    /// Three indices to a triangle, wound either way.
    void AddMesh(const Texture* texture, std::span<const Vertex> vertices, std::span<const std::uint16_t> indices,
                 const Matrix& transform, Color tint = {});
    void AddQuad(const Texture* texture, const Rect& area, const Rect& uv, const Matrix& transform, Color tint = {});
    void AddRect(const Rect& area, const Matrix& transform, Color color);
    void AddSprite(const Sprite& sprite, const Rect& area, const Matrix& transform, Color tint = {},
                   SpriteFit fit = {});

    /// Applies a material to all that `draw` adds, which lies within `bounds`. It may call `draw` several times.
    void AddWithMaterial(const Material& material, const Rect& bounds, const std::function<void()>& draw);

    /// While set, colours are added to what lies behind, like light.
    void SetAdditive(bool additive) { _isAdditive = additive; }

    /// Fades all that is added from here on. Set it outside `AddWithMaterial`.
    void SetOpacity(float opacity) { _materialTint = Color::White.WithAlpha(opacity); }

    /// Nothing is drawn outside the rectangle until the matching `PopClip`. Clips nest.
    void PushClip(const Rect& area);
    void PopClip();
    /// Whether anything within these bounds could be seen.
    bool IsVisible(const Rect& bounds) const;

    /// How many of the window's pixels lie along one unit of the space being drawn.
    float PixelsPerUnit() const { return _space.LongerAxis(); }
    /// The same for the space that `transform` leads from.
    float PixelsPerUnit(const Matrix& transform) const { return _space.After(transform).LongerAxis(); }

    /// Gets a sprite ready that `AddSprite` will soon draw at this size and with this transform, so that no frame waits
    /// for it.
    void Prefetch(const Sprite& sprite, Vec2 size, const Matrix& transform);

private:
    friend class Painter;

    /// A flat transformation; z plays no part in where things are drawn.
    struct Mapping {
        Vec2 X{1, 0}, Y{0, 1}, Origin{0, 0};

        Vec2 Turn(Vec2 vector) const { return X * vector.x + Y * vector.y; }
        Vec2 operator()(Vec2 point) const { return Turn(point) + Origin; }
        Rect operator()(const Rect& area) const;
        Mapping After(const Matrix& first) const;
        float LongerAxis() const { return std::sqrt(std::max(glm::dot(X, X), glm::dot(Y, Y))); }
    };

    explicit DrawList(TextureCache& textures) : _textures(textures) {}

    void Begin(Int2 targetSize, Color background);
    /// `toView` leads from the space to the viewport, which is `view` of the target, in pixels. Nothing is drawn
    /// outside `clip`.
    void SetSpace(const Matrix& toView, const Rect& view, const PixelRect& clip);
    void AddCameraPass(const Material& material);
    void AddRipple(float progress, Vec2 center);
    void AddOutline(const Material& material, const std::function<void()>& draw);
    void UseShader(const Material& material, const Rect& pixels);
    void UseSpotlight(const Material& material, Vec2 center);

    void AddSliced(const Sprite& sprite, const Rect& area, const Mapping& mapping, float unitLength,
                   const TexturePlace& place, Pixel tint);
    void AddTiled(const Sprite& sprite, const Rect& area, const Mapping& mapping, float unitLength,
                  const TexturePlace& place, Pixel tint);
    void AddHull(const Sprite& sprite, const Rect& area, const Mapping& mapping, const TexturePlace& place, Pixel tint);
    void EmitQuad(const Rect& area, const Rect& uv, const Mapping& mapping, const TexturePlace& place, Pixel tint);
    /// Makes room for indices in the current draw call, or in a new one.
    std::uint32_t* Extend(DeviceTexture texture, std::size_t indexCount);
    Pixel Premultiplied(Color color) const;
    Rect ClipBounds() const;

    TextureCache& _textures;
    DeviceFrame _frame;
    DrawState _state;
    Mapping _space;
    Rect _view;
    std::vector<PixelRect> _outerClips;
    Color _materialTint;
    bool _isAdditive = false;
};

} // namespace engine
