#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

/// Shows a sprite with its pivot on the node. In a scene file, `sprite: ./art/ball` is short for it.
class SpriteRenderer : public Renderer {
public:
    SpriteRenderer() { SkipFrameHooks(); }

    Sprite* GetSprite() const { return _sprite; }
    void SetSprite(Sprite* sprite) { _sprite = sprite; }

    // Flipping mirrors the picture about its pivot, and leaves colliders and children alone.
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }

    DrawMode GetDrawMode() const { return _mode; }
    void SetDrawMode(DrawMode mode) { _mode = mode; }
    /// What the sprite is stretched, sliced or tiled to, in the node's units; its own size until one is set.
    Vec2 Size() const { return _size.value_or(_sprite ? _sprite->Size() : Vec2(0)); }
    void SetSize(std::optional<Vec2> size) { _size = size; }

    Rect LocalBounds() const override;
    bool IsPicture() const override { return _sprite != nullptr; }
    /// Sliced and tiled, it answers on the whole of its area.
    bool IsOpaqueAt(Vec2 worldPoint) const override;
    /// The picture that its sprite is being wiped away from, of the same size and pivot: where that is at least half
    /// opaque, it is outlined. It must live as long as this does.
    void SetOutline(const Sprite* outline) { _outline = outline; }
    bool IsOutlinedAt(Vec2 worldPoint) const override;

protected:
    void Draw(DrawList& list) override;
    void Prefetch(DrawList& list) override;

private:
    Vec2 Mirror() const { return {_flipX ? -1 : 1, _flipY ? -1 : 1}; }
    /// Where that point of the world lies on the sprite as it is drawn now, from (0, 0) at its lower left corner to
    /// (1, 1); none while it is not drawn.
    std::optional<Vec2> PointOnSprite(Vec2 worldPoint) const;

    Sprite* _sprite = nullptr;
    const Sprite* _outline = nullptr;
    std::optional<Vec2> _size;
    DrawMode _mode = DrawMode::Simple;
    bool _flipX = false;
    bool _flipY = false;

    FIELDS(Renderer, _sprite, _size, _mode, _flipX, _flipY)
};

/// An unseen sprite, inside or outside of which the renderers with a `MaskInteraction` show.
/// It applies to them all, unless it is given a range: from above `backOrder` up to and including `frontOrder`.
class SpriteMask : public SpriteRenderer {
public:
    float AlphaCutoff() const { return _alphaCutoff; }
    void SetAlphaCutoff(float cutoff) { _alphaCutoff = cutoff; }

    int BackOrder() const { return _backOrder.value_or(0); }
    void SetBackOrder(int order) { _backOrder = order; }
    int FrontOrder() const { return _frontOrder.value_or(0); }
    void SetFrontOrder(int order) { _frontOrder = order; }
    /// Moves both ends of the range; an open end stays open.
    void ShiftRange(int orders);

    bool IsPicture() const override { return false; }
    bool IsOpaqueAt(Vec2) const override { return false; }

protected:
    std::optional<MaskRule> GetMaskRule() const override;

private:
    float _alphaCutoff = MaskRule().AlphaCutoff;
    std::optional<int> _backOrder;
    std::optional<int> _frontOrder;
    /// Both are the mask's own layer unless given.
    std::optional<SortingLayer> _backLayer;
    std::optional<SortingLayer> _frontLayer;

    FIELDS(SpriteRenderer, _alphaCutoff, _backOrder, _frontOrder, _backLayer, _frontLayer)
};

/// A rectangle of plain colour around its node: a fade, a wall, or the carrier of a `Spotlight` material.
class ColorRenderer : public Renderer {
public:
    ColorRenderer() { SkipFrameHooks(); }

    Vec2 Size{1, 1};

    Rect LocalBounds() const override { return Rect::Around({0, 0}, Size); }

protected:
    void Draw(DrawList& list) override;

    FIELDS(Renderer, Size)
};

} // namespace engine
