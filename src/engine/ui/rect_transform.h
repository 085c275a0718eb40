#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {

ENUM(Axis, Horizontal, Vertical);

inline float& Along(Vec2& vector, Axis axis)
{
    return vector[static_cast<int>(axis)];
}

inline float Along(const Vec2& vector, Axis axis)
{
    return vector[static_cast<int>(axis)];
}

/// A point of a rectangle, from (0, 0) at its lower left corner to (1, 1).
/// In data: `[x, y]`, Center, Left, Right, Top, Bottom, TopLeft, TopRight, BottomLeft or BottomRight.
struct Spot {
    Vec2 At{0.5f, 0.5f};
};

/// The part of its parent that a rectangle hangs on. Where the two corners differ, it stretches with the parent.
/// In data: a spot, `[left, bottom, right, top]`, Fill, FillWidth, FillHeight, TopEdge, BottomEdge, LeftEdge or
/// RightEdge.
struct Anchors {
    Vec2 Min{0.5f, 0.5f};
    Vec2 Max{0.5f, 0.5f};

    bool operator==(const Anchors&) const = default;
};

/// In data: one number, `[sides, top and bottom]` or `[left, bottom, right, top]`.
struct Margins {
    float Left = 0;
    float Bottom = 0;
    float Right = 0;
    float Top = 0;

    Vec2 Total() const { return {Left + Right, Bottom + Top}; }
    Rect Inside(const Rect& area) const { return {area.Min + Vec2(Left, Bottom), area.Max - Vec2(Right, Top)}; }
};

void ReadValue(const Data& data, Spot& spot);
void ReadValue(const Data& data, Anchors& anchors);
void ReadValue(const Data& data, Margins& margins);

/// The rectangle of a node on a canvas. There, world units are the screen's pixels from its lower left corner.
/// The node stands at the pivot, and may be moved directly too. In data, `at` counts from the anchor.
///
/// Without a `size` it is as large as its picture; with neither picture, `size` nor `anchor` it fills its parent.
/// A node without a rectangle passes its parent's on to its children.
class RectTransform final : public Component {
public:
    RectTransform() { SkipFrameHooks(); }

    /// Gives the node one if it has none.
    static RectTransform* Of(AnyNode node) { return node->EnsureComponent<RectTransform>(); }

    /// In the node's own space.
    Rect LocalRect() const;
    Rect WorldRect() const;
    Vec2 Size() const { return Fitted()._fittedSize; }
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    void SetSize(Vec2 size);
    void SetLength(Axis axis, float length);
    /// Whether its author chose the size, which a row or column then respects.
    bool HasOwnSize() const { return _size.has_value(); }

    /// The pivot's offset from its place between the anchors.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    void SetAnchoredX(float x) { SetAnchoredPosition({x, AnchoredPosition().y}); }
    void SetAnchoredY(float y) { SetAnchoredPosition({AnchoredPosition().x, y}); }
    /// How much larger it is than the space between the anchors: its size, unless it stretches.
    Vec2 SizeDelta() const { return Fitted()._placement->SizeDelta; }
    void SetSizeDelta(Vec2 delta);

    // These two keep the anchored position and the size delta, so the rectangle moves.
    Anchors GetAnchors() const { return Fitted()._placement->Hold; }
    void SetAnchors(Anchors anchors);
    Vec2 Pivot() const { return _pivot.At; }
    void SetPivot(Vec2 pivot);

    // The lower left and upper right corners, each from its anchor.
    Vec2 LowerOffset() const { return AnchoredPosition() - SizeDelta() * Pivot(); }
    Vec2 UpperOffset() const { return LowerOffset() + SizeDelta(); }
    void SetOffsets(Vec2 min, Vec2 max);

    Event<> OnSizeChanged;

private:
    friend class Canvas;

    /// What the authored fields come to. It is a field itself, so that a clone stands where its original does.
    struct Placement {
        Anchors Hold;
        Vec2 SizeDelta{};
        /// In the parent's space. Only this is stored of the position: the rest is the node's.
        Vec2 AnchorPoint{};

        RECORD_FIELDS(Hold, SizeDelta, AnchorPoint)
    };

    void OnEnable() override { Fitted(); }
    void OnParentChanged() override;

    RectTransform& Fitted() const;
    void ResolveAuthoredFields();
    std::optional<Rect> ParentRect() const;
    void Fit();
    static void FitChildren(const Node& node);

    std::optional<Anchors> _anchor;
    std::optional<Vec2> _size;
    Spot _pivot;
    /// Taken off the rectangle all round; mostly for one that stretches.
    Margins _margin;
    std::optional<Placement> _placement;

    Vec2 _fittedSize{};
    Vec2 _fittedPivot{};
    const Node* _fittedParent = nullptr;
    bool _isFitted = false;

    FIELDS(Component, _anchor, _size, _pivot, _margin, _placement)
};

/// A component that needs a rectangle, and brings one.
class UiComponent : public Component {
public:
    RectTransform* GetRect() const { return _rect ? _rect : _rect = RectTransform::Of(this); }
    void AddNeededComponents() override { GetRect(); }

private:
    mutable RectTransform* _rect = nullptr;
};

// The target of these is the rectangle, not its node.
Tween TweenAnchoredMove(RectTransform* rect, Vec2 to, float seconds);
Tween TweenAnchoredMoveX(RectTransform* rect, float to, float seconds);
Tween TweenAnchoredMoveY(RectTransform* rect, float to, float seconds);
Tween TweenSizeDelta(RectTransform* rect, Vec2 to, float seconds);

} // namespace engine
