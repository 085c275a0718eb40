#pragma once

#include "engine/render/material.h"
#include "engine/scene/calls.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class DrawList;

/// Something that fills its rectangle on a canvas, and that touches can land on.
class Graphic : public UiComponent {
public:
    Graphic() { SkipFrameHooks(); }

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    Material& GetMaterial() { return _material; }

    /// It does so however transparent its colour is.
    bool TakesHits() const { return _takesHits; }
    void SetTakesHits(bool takesHits) { _takesHits = takesHits; }
    /// In the node's own space.
    Rect HitRect() const;

    /// The size that its rectangle takes when none is given.
    virtual std::optional<Vec2> PictureSize() const { return std::nullopt; }
    /// In the node's own space; nothing is drawn outside it.
    virtual Rect DrawnRect() { return GetRect()->LocalRect(); }
    virtual void Draw(DrawList& list) = 0;
    /// Called in place of `Draw` while it is less than a screen out of view.
    virtual void Prefetch(DrawList& list) {}

private:
    Color _color;
    Material _material;
    bool _takesHits = true;
    /// Touches count so far outside the rectangle too.
    float _hitMargin = 0;

    FIELDS(UiComponent, _color, _material, _takesHits, _hitMargin)
};

/// Catches touches and shows nothing.
class HitArea final : public Graphic {
public:
    void Draw(DrawList&) override {}
};

} // namespace engine
