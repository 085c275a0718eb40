/*
 * Connects a text block, which does the layout and the drawing, to its node's rectangle, transform
 * and colour.
 */
#include "engine/ui/ui_text.h"

#include "engine/scene/scene.h"

namespace engine {

REGISTER_TYPE(UiText);
REGISTER_SHORTHAND("text", UiText, "text");

const TextLink* UiText::LinkAt(Vec2 screenPoint)
{
    const Rect box = GetRect()->LocalRect();
    const Rect area = _block.AreaIn(box);
    // The layout measures from the upper left corner of the text's area, so that corner is
    // subtracted from the local point.
    return _block.LayOut(box.Size()).LinkAt(GetNode()->ToLocal(screenPoint) - Vec2(area.Min.x, area.Max.y));
}

bool UiText::Overflows()
{
    constexpr float Tolerance = 1;
    const Vec2 box = GetRect()->Size();
    const Vec2 excess = _block.LayOut(box).Extent() - box;
    // A side of zero length is never reported as overflowing.
    return (box.x > 0 && excess.x > Tolerance) || (box.y > 0 && excess.y > Tolerance);
}

float UiText::PreferredLength(Axis axis)
{
    // The height depends on where lines wrap, so the width must be settled before it is asked for.
    return axis == Axis::Horizontal ? _block.Measure(0).x : _block.Measure(GetRect()->Width()).y;
}

void UiText::Draw(DrawList& list)
{
    _block.Draw(list, GetRect()->LocalRect(), GetNode()->WorldMatrix(), GetColor());
}

} // namespace engine
