/*
 * Measures a tile by its widest sprite, centres its node on that sprite, and changes the width of
 * trimmed tiles. The half width found here gives the tile's edges, by which the layer lays tiles
 * side by side and decides when one has left the view.
 */
#include "toolkit/parallax/parallax_layer_part.h"

namespace toolkit {

float ParallaxLayerPart::PartHalfSize() const
{
    // Measured on first use and then kept, even the 0 of a tile without sprites, until
    // PrepareLayerPart measures again.
    if (!_partHalfSize)
        _partHalfSize = WidestSprite().value_or(Rect()).Width() / 2;
    return *_partHalfSize;
}

void ParallaxLayerPart::PrepareLayerPart()
{
    Node* tile = GetNode();
    const std::optional<Rect> widest = WidestSprite();
    if (!widest) {
        Log::Error("<color=red> There is no sprite renderer attached to children of {}. "
                   "You have to set PartHalfSize manually</color>",
                   tile->GetName());
        return;
    }
    _partHalfSize = widest->Width() / 2;
    Log::Info("PartHalfSize of {} layer part is set to {}", tile->GetName(), *_partHalfSize);

    // With the node at x 10 and the sprite's centre at 12, the node moves by 2 and its children by
    // -2, so the picture stays put.
    const Vec2 shift(widest->Center().x - tile->Position().x, 0);
    if (shift.x == 0) {
        Log::Info("Parallax layer part {} has already centered", tile->GetName());
        return;
    }
    Log::Info("Parallax layer part {} centered", tile->GetName());
    tile->Translate(shift);
    for (Node* child : tile->Children())
        child->Translate(-shift);
}

std::optional<Rect> ParallaxLayerPart::WidestSprite() const
{
    std::optional<Rect> widest;
    // An inactive tile counts its inactive sprites too, or it would have no width.
    const Inactive reach = GetNode()->IsActive() ? Inactive::Skip : Inactive::Include;
    for (const SpriteRenderer* sprite : GetNode()->FindAllBelow<SpriteRenderer>(reach)) {
        if (!widest || sprite->Bounds().Width() > widest->Width())
            widest = sprite->Bounds();
    }
    return widest;
}

void TrimmedParallaxLayerPart::RestoreSize()
{
    if (_tiledRenderer->Size().x < _defaultWidth)
        SetWidth(_defaultWidth);
}

void TrimmedParallaxLayerPart::SetWidth(float width)
{
    _tiledRenderer->SetSize(Vec2(width / GetNode()->LocalScale().x, _tiledRenderer->Size().y));
    const Rect tile = _tiledRenderer->Bounds();
    for (SpriteRenderer* thing : _trimmedRenderers) {
        const Rect bounds = thing->Bounds();
        // Must follow the resize, as it compares with the new bounds. On a tile from 0 to 6, a
        // thing from 5 to 6 is hidden, because touching the edge counts as sticking out.
        thing->GetNode()->SetActive(bounds.Min.x > tile.Min.x && bounds.Max.x < tile.Max.x);
    }
}

REGISTER_TYPE(ParallaxLayerPart);
REGISTER_TYPE(TrimmedParallaxLayerPart);

} // namespace toolkit
