#pragma once

#include "engine/ui/layout.h"

namespace menu {

using namespace engine;

/// Slower than this, in units a second, a flung list stops coasting and comes to rest on an item.
inline constexpr float CoastingSpeed = 400;

/// One step towards a resting place. Each closes the same share of what is left, the more the greater `speed` is.
float SnapStep(float from, float to, float speed);

/// Those of the children that have one, in order.
std::vector<RectTransform*> ChildRects(AnyNode parent);

/// The cells of a grid with a fixed number of columns, seen as a ring of rows. A row's first cell stands for it.
class RowRing {
public:
    /// Throws when the content has no grid.
    explicit RowRing(const RectTransform* content);

    const GridLayout& Grid() const { return *_grid; }
    int Count() const { return _grid->GetNode()->ChildCount() / Columns(); }
    RectTransform* Row(int index) const { return RectTransform::Of(_grid->GetNode()->Child(index * Columns())); }
    /// From one row to the next.
    float Step() const { return _grid->CellSize().y + _grid->Spacing().y; }

    /// The earlier of two that are equally near; null without a row.
    RectTransform* NearestTo(float worldY) const;
    /// The least of the rows' offsets that is more than a hair's breadth in `direction`, +1 or -1; else 0.
    float NextOffset(float direction, const std::function<float(const RectTransform& row)>& offsetOf) const;

    // Both shift the content by a step, so that no other row moves on the screen.
    void MoveFirstToEnd() const;
    void MoveLastToFront() const;

private:
    int Columns() const { return std::max(_grid->ConstraintCount(), 1); }
    void Shift(float distance) const;

    GridLayout* _grid;
};

} // namespace menu
