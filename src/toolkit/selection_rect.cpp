/*
 * Builds a rectangle around the node and tests points against it or the node's drawn picture. The
 * rectangle is a snapshot, so `PrepareSelectionArea` has to run again after the node moves or
 * changes scale.
 */
#include "toolkit/selection_rect.h"

#include "engine/collision/collider.h"

namespace toolkit {

void SelectionRect::PrepareSelectionArea()
{
    // A mirrored node has a negative scale, which would turn the size negative.
    const Vec2 scale = glm::abs(Vec2(GetNode()->LocalScale()));
    const Vec2 center = Vec2(GetNode()->Position()) + _selectionAreaOffset * scale;
    _selectionRect = Rect::Around(center, _selectionAreaSize * scale);
}

bool SelectionRect::IsPointInSelectionArea(Vec2 point) const
{
    // The extra comparisons leave out the far edges: with `Max.x` at 2, a point at x = 2 is
    // outside.
    const bool isInRect =
        _selectionRect.Contains(point) && point.x < _selectionRect.Max.x && point.y < _selectionRect.Max.y;
    return isInRect || IsOnPicture(*GetNode(), point);
}

REGISTER_TYPE(SelectionRect);

} // namespace toolkit
