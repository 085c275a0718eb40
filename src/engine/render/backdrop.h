#pragma once

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

/// A rectangle of scenery around its node. The `StripRenderer`s below it fill its width, and are cut off at its edges.
/// A window wider than 16:9 shows more at the sides than any other shape: there the backdrop that the camera stands in
/// goes on beyond its edges, as far as that window shows more, over any beside it, which end at the fixed screen's
/// edge. With the camera in none, each goes on up to where another backdrop beside it begins.
class Backdrop : public Component {
public:
    Backdrop() { SkipFrameHooks(); }

    /// Enough for a camera of the usual size that stands in its middle, in a window of any shape up to 16:9.
    float Width = 24;
    float Height = 20;
    /// Tints its strips, for dusk or rain.
    Color Light;

    /// Where its strips are drawn, in the world: its rectangle, and what a wide window shows beside it.
    Rect Bounds() const;
    Rect OwnBounds() const { return Rect::Around({0, 0}, {Width, Height}).Transformed(GetNode()->WorldMatrix()); }

protected:
    void OnEnable() override;
    void OnDisable() override;

    FIELDS(Component, Width, Height, Light)
};

/// Which edge of a strip's picture is drawn out to the edge of the backdrop, as the sky and the ground are.
ENUM(StripFill, None, Up, Down);

/// A picture repeated from side to side of the `Backdrop` above it: hills, a fence, a wall, clouds. One copy has its
/// pivot on the node. In a scene file, `strip: scenery/land/grass` is short for it.
class StripRenderer : public Renderer {
public:
    Rect Bounds() const override { return _backdrop ? _backdrop->Bounds() : Rect{}; }
    const Sprite* Picture() const { return _picture; }
    /// Whether each copy begins where the one before it ends.
    bool CopiesTouch() const { return !_every; }

protected:
    void OnCreate() override;
    void Draw(DrawList& list) override;
    void Prefetch(DrawList& list) override;

private:
    void DrawCopy(DrawList& list, const Rect& bounds, const Rect& area, const Matrix& place, Color tint) const;
    void DrawUprightCopy(DrawList& list, const Rect& bounds, const Rect& placed, Color tint) const;
    void DrawFill(DrawList& list, const Rect& bounds, const Rect& placed, Color tint) const;

    Sprite* _picture = nullptr;
    /// From one copy to the next, in the world. Without it they touch.
    std::optional<float> _every;
    /// The share of a camera move that it goes along with: 0 on the ground, near 1 on the horizon, below 0 in front.
    float _depth = 0;
    /// In units a second.
    float _drift = 0;
    StripFill _fill = StripFill::None;
    /// Whether the backdrop's light tints it. A sky has its own.
    bool _lit = true;
    Backdrop* _backdrop = nullptr;

    FIELDS(Renderer, Required(_picture), _every, _depth, _drift, _fill, _lit)
};

} // namespace engine
