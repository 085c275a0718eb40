#pragma once

#include "engine/render/material.h"
#include "engine/render/sorting.h"
#include "engine/scene/component.h"

#include <span>

namespace engine {

class DrawList;

/// A component with a place in the order of drawing.
class Sortable : public Component {
public:
    SortingLayer GetSortingLayer() const { return _layer; }
    void SetSortingLayer(SortingLayer layer) { _layer = layer; }
    void SetSortingLayer(std::string_view name) { _layer = SortingLayerNamed(name); }
    int SortingOrder() const { return _order; }
    void SetSortingOrder(int order) { _order = order; }

    /// Of two things, the one with the greater is drawn on top.
    DrawOrder GetDrawOrder() const;

protected:
    Sortable();

private:
    DrawOrder::Rank GetRank() const;

    SortingLayer _layer = SortingLayer::Game;
    int _order = 0;
    std::uint32_t _serial;

    FIELDS(Component, _layer, _order)
};

/// Sorts the renderers on and below its node as one thing; their own orders count only among themselves.
/// Masks within it reach nothing outside.
class SortingGroup : public Sortable {
public:
    SortingGroup() { SkipFrameHooks(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// `IsMask` is drawn as usual, and is a mask for others besides.
ENUM(MaskInteraction, None, VisibleInsideMask, VisibleOutsideMask, IsMask);

/// What a mask covers, and for whom.
struct MaskRule {
    /// The least alpha at which the mask's picture counts.
    float AlphaCutoff = 0.5f;
    /// It applies to renderers above the back of this range, up to and including the front.
    std::pair<SortingLayer, int> Back{SortingLayer::Background, INT32_MIN};
    std::pair<SortingLayer, int> Front{SortingLayer::Curtain, INT32_MAX};
    bool IsSeen = true;

    /// Whether a mask at `maskOrder` applies to what is drawn at `other`: within its range, in its own sorting group.
    bool AppliesTo(const DrawOrder& maskOrder, const DrawOrder& other) const;
};

/// The base of everything that is drawn. It uses none of the hooks, so a subclass is free to.
class Renderer : public Sortable {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    /// Its own, unless the scene names a `sharedMaterial`; that begins as the `material` of the first to use it.
    Material& GetMaterial();
    /// Gives it a material of its own.
    void SetMaterial(Material material);

    MaskInteraction GetMaskInteraction() const { return _mask; }
    void SetMaskInteraction(MaskInteraction interaction) { _mask = interaction; }

    /// In the node's space; colliders take their size from it.
    virtual Rect LocalBounds() const { return {}; }
    /// In the node's space, around what it draws now: a character in the pose that it has now.
    virtual Rect PosedBounds() const { return LocalBounds(); }
    /// In the world, also while inactive. A subclass overrides this or the local bounds.
    virtual Rect Bounds() const { return LocalBounds().Transformed(GetNode()->WorldMatrix()); }
    /// Around all of `Bounds`, and perhaps far more, where that is much cheaper to know: nothing is drawn of what
    /// lies wholly outside the view by it. Empty when there is nothing cheaper.
    virtual std::optional<Rect> OuterBounds() const { return std::nullopt; }
    /// The picture of which it draws a part from its own node, in its own place in the order: that part is touched
    /// as the whole's, from whichever node the child touches it.
    virtual const Renderer* DrawsPartOf() const { return nullptr; }
    /// A picture (a sprite or a character), rather than a line, a text, a fill or sparks: what a child can touch.
    virtual bool IsPicture() const { return false; }
    /// Whether a picture is drawn there, in the world, at least half opaque, as it is posed now; false for all else.
    /// Soft edges and the shadows, which are pictures of their own, are less.
    virtual bool IsOpaqueAt(Vec2 worldPoint) const { return false; }
    /// Whether it was drawn there before a part of it was wiped away, though it is no longer: a touch there answers
    /// for it as a fingertip beside it does, unless another picture that answers is drawn there.
    virtual bool IsOutlinedAt(Vec2 worldPoint) const { return false; }
    /// Whether the masks that it is drawn inside or outside of leave that point of the world to be seen; true for one
    /// drawn by no mask.
    bool IsUnmaskedAt(Vec2 worldPoint) const;

protected:
    Renderer();

    /// Called only when a picture is made and the renderer is in view. It applies `GetColor` itself; order, masks and
    /// material are seen to. It may be called several times for one picture, and must not change the scene.
    virtual void Draw(DrawList& list) = 0;
    /// Called in place of `Draw` while it is a little way out of view.
    virtual void Prefetch(DrawList& list) {}

    /// Asked while its node is active.
    virtual bool IsDrawn() const { return IsEnabled(); }
    /// An overlay draws in pixels of the game's screen, over the world and the camera's passes, and is never culled.
    virtual bool IsOverlay() const { return false; }
    /// May be generous, where that is cheaper to know than `Bounds`.
    virtual Rect CullingBounds() const { return Bounds(); }
    virtual std::optional<MaskRule> GetMaskRule() const;

private:
    friend class Overlay;
    friend class Painter;

    /// The living ones, in the order of making.
    static std::span<const Ref<Renderer>> All();

    Color _color;
    MaskInteraction _mask = MaskInteraction::None;
    Material _material;
    std::string _sharedMaterial;

    FIELDS(Sortable, _color, _mask, _material, _sharedMaterial)
};

/// What lies over the world, in pixels of the game's screen: the UI. It draws the renderers in its own trees itself.
class Overlay {
public:
    /// Null until there is one.
    static Overlay*& Current();

    /// Called first for each picture.
    virtual void Prepare() = 0;
    virtual bool Holds(const Node& node) const = 0;
    virtual void Draw(DrawList& list) = 0;

protected:
    ~Overlay() = default;

    static void DrawHeld(Renderer& renderer, DrawList& list);
};

} // namespace engine
