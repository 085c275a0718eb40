#pragma once

#include "engine/ui/rect_transform.h"

namespace engine {

/// Shows the graphics and renderers below it, in the order of the tree, over the camera's view. An outermost canvas
/// covers the screen. While a canvas is disabled, nothing below it is drawn or takes hits; its components still run.
class Canvas final : public UiComponent {
public:
    Canvas() { SkipFrameHooks(); }

    bool IsOutermost() const;
    /// Among outermost canvases the greater lies on top, and then the one made later.
    int Order() const { return _order; }
    void SetOrder(int order) { _order = order; }

private:
    void OnCreate() override;

    int _order = 0;

    FIELDS(UiComponent, _order)
};

/// Fades or locks all that lies below it. A group that is faded out altogether takes no hits.
class CanvasGroup final : public UiComponent {
public:
    CanvasGroup() { SkipFrameHooks(); }

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }
    /// Controls in a group that is not interactable still catch touches, and ignore them.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// Touches pass through a group that takes no hits.
    bool TakesHits() const { return _takesHits; }
    void SetTakesHits(bool takesHits) { _takesHits = takesHits; }

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _takesHits = true;

    FIELDS(UiComponent, _alpha, _interactable, _takesHits)
};

/// Whatever lies below it is drawn, and takes hits, only within its upright bounds.
class ClipArea final : public UiComponent {
public:
    ClipArea() { SkipFrameHooks(); }
};

} // namespace engine
