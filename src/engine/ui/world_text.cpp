/*
 * Draws a text block in world space and gives its culling bounds, both from one box and the node's
 * matrix.
 */
#include "engine/ui/world_text.h"

namespace engine {

REGISTER_TYPE(WorldText);

WorldText::WorldText()
{
    SkipFrameHooks();
    _block.FontSize = 1;
}

Rect WorldText::CullingBounds() const
{
    return _block.InkAreaIn(Box()).Transformed(GetNode()->WorldMatrix());
}

void WorldText::Draw(DrawList& list)
{
    _block.Draw(list, Box(), GetNode()->WorldMatrix(), GetColor());
}

} // namespace engine
