#pragma once

#include "engine/ui/rect_transform.h"

namespace engine {

/// A component that knows how much room its content needs. Widths are settled first, so a height may depend on one.
class IMeasurable {
public:
    virtual float PreferredLength(Axis axis) = 0;

protected:
    ~IMeasurable() = default;
};

/// Sets the places or sizes of rectangles, in every frame after the late hooks: outer ones first, widths before
/// heights. What it sets cannot be tweened; scales and angles can.
class LayoutRule : public UiComponent {
public:
    LayoutRule() { SkipFrameHooks(); }

    virtual void Apply(Axis axis) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Applies the rules at and below the node now, for code that needs their results within the frame.
void RebuildLayout(AnyNode node);
void RebuildAllLayouts();

/// Makes its rectangle as large as its text or its layout needs. In data: `ContentFitter: {height: true}`.
class ContentFitter final : public LayoutRule {
public:
    bool Fits(Axis axis) const { return axis == Axis::Horizontal ? _width : _height; }
    void Apply(Axis axis) override;

private:
    bool _width = false;
    bool _height = false;

    FIELDS(LayoutRule, _width, _height)
};

/// Keeps its node out of the parent's layout.
class OutsideLayout final : public UiComponent {
public:
    OutsideLayout() { SkipFrameHooks(); }
};

/// Arranges the active children that have a rectangle, and anchors them to its upper left corner.
class Layout : public LayoutRule, public IMeasurable {
public:
    const Margins& Padding() const { return _padding; }

protected:
    /// Valid until the next call.
    const std::vector<RectTransform*>& Members();
    float Room(Axis axis) const { return Along(GetRect()->Size() - _padding.Total(), axis); }
    /// How far from the left or top edge a block of this length begins.
    float StartOf(Axis axis, float length) const;
    static void Place(RectTransform& member, Axis axis, float start, float length);

private:
    Margins _padding;
    Spot _align;
    std::vector<RectTransform*> _members;

    FIELDS(LayoutRule, _padding, _align)
};

/// Children side by side. Each keeps its size, except that a text or layout without one takes what it needs.
class RowLayout : public Layout {
public:
    RowLayout() = default;

    float Spacing() const { return _spacing; }
    float PreferredLength(Axis axis) override;
    void Apply(Axis axis) override;

protected:
    explicit RowLayout(Axis direction) : _direction(direction) {}

private:
    Axis _direction = Axis::Horizontal;
    float _spacing = 0;
    /// The children divide the whole length equally.
    bool _share = false;
    /// The children reach all the way across.
    bool _stretch = false;

    FIELDS(Layout, _spacing, _share, _stretch)
};

/// The same from top to bottom.
class ColumnLayout final : public RowLayout {
public:
    ColumnLayout() : RowLayout(Axis::Vertical) {}
};

/// Children in cells of one size, row by row; or column by column when `rows` is given.
/// With neither `columns` nor `rows`, it has as many columns as fit.
class GridLayout final : public Layout {
public:
    Vec2 CellSize() const { return _cellSize; }
    Vec2 Spacing() const { return _spacing; }
    /// The fixed number of rows, or else of columns; 0 when there is none.
    int ConstraintCount() const { return _rows > 0 ? _rows : _columns; }
    void SetConstraintCount(int count) { (_rows > 0 ? _rows : _columns) = std::max(count, 1); }

    float PreferredLength(Axis axis) override;
    void Apply(Axis axis) override;

private:
    int CellsPerLine() const;
    float BlockLength(Axis axis, int memberCount) const;

    Vec2 _cellSize{100, 100};
    Vec2 _spacing{};
    int _columns = 0;
    int _rows = 0;

    FIELDS(Layout, _cellSize, _spacing, _columns, _rows)
};

} // namespace engine
