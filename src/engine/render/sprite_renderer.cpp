/*
 * Hands sprites and plain rectangles to the draw list, and finds where a point of the world falls
 * on a sprite. Drawing, bounds and touch all start from the same sized area and the same
 * mirroring, so a change to one must be made in the others. A mask is drawn as a sprite is, but
 * adds a rule with its range.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/scene/scene.h"

namespace engine {

REGISTER_TYPE(SpriteRenderer);
REGISTER_TYPE(SpriteMask);
REGISTER_TYPE(ColorRenderer);
REGISTER_SHORTHAND("sprite", SpriteRenderer, "sprite");

Rect SpriteRenderer::LocalBounds() const
{
    if (!_sprite)
        return {};
    const Rect area = _sprite->BoundsAtSize(Size());
    // Mirroring about the pivot moves the centre to the other side of the node: an area from 0 to
    // 2 flips to -2 to 0.
    return Rect::Around(area.Center() * Mirror(), glm::abs(area.Size()));
}

std::optional<Vec2> SpriteRenderer::PointOnSprite(Vec2 worldPoint) const
{
    constexpr float LeastArea = 1e-10f;
    // A matrix that flattens the picture to almost no area cannot be inverted usefully for the
    // step to local space.
    if (!_sprite || !IsDrawn() || !GetNode()->IsActive() || Alpha() <= 0 ||
        std::abs(glm::determinant(glm::mat2(GetNode()->WorldMatrix()))) < LeastArea)
        return std::nullopt;
    const Vec2 local = GetNode()->ToLocal(worldPoint);
    const Rect area = _sprite->BoundsAtSize(Size());
    // Mirroring twice changes nothing, so the same factor undoes it. Flipped in x, local x 0.5 in
    // an area from -1 to 1 becomes 0.25. Points beside the sprite give values outside 0 to 1.
    return (local * Mirror() - area.Min) / area.Size();
}

bool SpriteRenderer::IsOpaqueAt(Vec2 worldPoint) const
{
    const std::optional<Vec2> point = PointOnSprite(worldPoint);
    if (!point)
        return false;
    if (_mode != DrawMode::Simple)
        return point->x >= 0 && point->y >= 0 && point->x <= 1 && point->y <= 1;
    return _sprite->IsOpaqueAt(*point);
}

bool SpriteRenderer::IsOutlinedAt(Vec2 worldPoint) const
{
    const std::optional<Vec2> point = _outline ? PointOnSprite(worldPoint) : std::nullopt;
    return point && _outline->IsOpaqueAt(*point);
}

void SpriteRenderer::Draw(DrawList& list)
{
    Matrix transform = GetNode()->WorldMatrix();
    transform[0] *= Mirror().x;
    transform[1] *= Mirror().y;
    list.AddSprite(*_sprite, _sprite->BoundsAtSize(Size()), transform, GetColor(), {_mode});
}

void SpriteRenderer::Prefetch(DrawList& list)
{
    list.Prefetch(*_sprite, _mode == DrawMode::Simple ? Size() : _sprite->Size(), GetNode()->WorldMatrix());
}

void SpriteMask::ShiftRange(int orders)
{
    if (_backOrder)
        *_backOrder += orders;
    if (_frontOrder)
        *_frontOrder += orders;
}

std::optional<MaskRule> SpriteMask::GetMaskRule() const
{
    MaskRule rule{.AlphaCutoff = _alphaCutoff, .IsSeen = false};
    // An end given only in part is completed: the layer from the mask itself, the order from the
    // open default. A back layer alone thus takes in that whole layer.
    if (_backOrder || _backLayer)
        rule.Back = {_backLayer.value_or(GetSortingLayer()), _backOrder.value_or(rule.Back.second)};
    if (_frontOrder || _frontLayer)
        rule.Front = {_frontLayer.value_or(GetSortingLayer()), _frontOrder.value_or(rule.Front.second)};
    return rule;
}

void ColorRenderer::Draw(DrawList& list)
{
    list.AddRect(LocalBounds(), GetNode()->WorldMatrix(), GetColor());
}

} // namespace engine
