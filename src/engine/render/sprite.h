#pragma once

#include "engine/assets/asset.h"
#include "engine/render/sprite_file.h"
#include "engine/render/texture.h"

namespace engine {

struct SpriteCut {
    /// In texels from the lower left corner; the whole texture unless given.
    std::optional<Rect> Texels;
    /// From (0, 0) at the cut's lower left corner to (1, 1).
    Vec2 Pivot{0.5f, 0.5f};
    float TexelsPerUnit = 100;
    SliceBorder Border;
};

/// A picture with a size and a pivot: baked, or cut from a texture with `Make<Sprite>(*texture, SpriteCut{...})`.
/// A baked one holds no pixels: they are read from its bundle when it comes into view.
class Sprite final : public Asset {
public:
    static constexpr std::string_view Extension = ".sprite";

    static std::unique_ptr<Sprite> Load(const std::string& entry);

    /// The texture must live as long as the sprite.
    explicit Sprite(Texture& texture, const SpriteCut& cut = {});

    Texture& GetTexture() const { return *_texture; }
    /// In units.
    Vec2 Size() const { return _shape.Size; }
    /// From (0, 0) at its lower left corner to (1, 1).
    Vec2 Pivot() const { return _shape.Pivot; }
    /// In units, around the pivot.
    Rect Bounds() const { return BoundsAtSize(Size()); }
    Rect BoundsAtSize(Vec2 size) const { return {-Pivot() * size, (1.0f - Pivot()) * size}; }
    const SliceBorder& Border() const { return _shape.Border; }

    /// Its part of the texture, from 0 to 1 and in texels.
    const Rect& Uv() const { return _uv; }
    Rect Texels() const;
    float TexelsPerUnit() const { return _texelsPerUnit; }

    /// A convex outline around what is not transparent, counter-clockwise and measured like the pivot.
    /// Empty unless the sprite was baked.
    std::span<const Vec2> Hull() const { return _hull; }
    /// Whether the picture is at least half opaque there, from (0, 0) at its lower left corner to (1, 1), in a grid of
    /// at most `MaskCells` cells along its longer side: a cell counts where any of its pixels does. Worked out when
    /// first asked, a baked one from its picture at half the size; false outside.
    bool IsOpaqueAt(Vec2 point) const;
    static constexpr int MaskCells = 128;

    void Release() override;

private:
    Texture* _texture;
    std::unique_ptr<Texture> _ownTexture;
    SpriteShape _shape;
    Rect _uv;
    float _texelsPerUnit;
    std::vector<Vec2> _hull;
    mutable std::vector<bool> _mask;
    mutable Int2 _maskSize{0};
    /// Of the texture's pixels that it was made from: a picture that is painted on is measured again.
    mutable std::uint64_t _maskRevision = 0;

    void MakeMask() const;
};

} // namespace engine
