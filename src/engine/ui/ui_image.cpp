/*
 * Draws a sprite, a texture or a plain colour, whole or partly filled. Draw first finds the
 * picture's area, then the filled part of it, and then picks the simplest way to draw that: a
 * sprite, a quad or a rounded mesh. A texture takes precedence over a sprite throughout.
 */
#include "engine/ui/ui_image.h"

#include "engine/scene/scene.h"
#include "engine/ui/rounded_mesh.h"

namespace engine {
namespace {

constexpr float CanvasPixelsPerSpriteUnit = 100;

} // namespace

REGISTER_TYPE(UiImage);
REGISTER_SHORTHAND("image", UiImage, "sprite");
REGISTER_SHORTHAND("panel", UiImage, "color");

// Empty for a plain colour, which makes PictureArea use the whole rectangle. A sprite 1.5 units
// wide counts as 150.
std::optional<Vec2> UiImage::PictureSize() const
{
    if (_texture)
        return Vec2(_texture->Size());
    return _sprite ? std::optional(_sprite->Size() * CanvasPixelsPerSpriteUnit) : std::nullopt;
}

void UiImage::Draw(DrawList& list)
{
    const Rect whole = PictureArea();
    const Rect shown = FilledPartOf(whole);
    // The amount needs its own test, since a clockwise fill leaves the rectangle at full size even
    // at 0.
    if (_fillAmount <= 0 || shown.Width() <= 0 || shown.Height() <= 0)
        return;

    const Matrix& transform = GetNode()->WorldMatrix();
    const bool showsSprite = _sprite && !_texture;
    const DrawMode mode = showsSprite ? SpriteMode() : DrawMode::Simple;
    const bool isCut = _radius > 0 || _fillAmount < 1;
    // A sprite in a mode other than Simple goes this way even when partly filled, and is laid out
    // in the smaller rectangle. A simple one that is cut goes on to the mesh.
    if (showsSprite && (mode != DrawMode::Simple || !isCut))
        return list.AddSprite(*_sprite, shown, transform, GetColor(), {mode, CanvasPixelsPerSpriteUnit});

    const Texture* texture = showsSprite ? &_sprite->GetTexture() : _texture.Get();
    const Rect uv = showsSprite ? _sprite->Uv() : Rect{{0, 0}, {1, 1}};
    // Only a texture or a plain colour gets here uncut; for the colour the texture is null.
    if (!isCut)
        return list.AddQuad(texture, shown, uv, transform, GetColor());

    RoundedMesh& mesh = State<RoundedMesh>();
    // The mesh gets the whole area beside the shown one, so a partial fill cuts the picture off
    // instead of squeezing it. The feather is one screen pixel in local units: 0.5 at two pixels
    // per unit.
    mesh.Build({.Area = shown,
                .Radius = _radius,
                .Sweep = _fillDirection == FillDirection::Clockwise ? _fillAmount : 1,
                .Feather = 1 / list.PixelsPerUnit(transform),
                .PictureArea = whole,
                .Uv = uv});
    list.AddMesh(texture, mesh.Vertices, mesh.Indices, transform, GetColor());
}

void UiImage::Prefetch(DrawList& list)
{
    // Outside Simple mode the picture's own size is requested, not the stretched one. PictureSize
    // has a value here because there is a sprite.
    if (_sprite && !_texture)
        list.Prefetch(*_sprite, SpriteMode() == DrawMode::Simple ? PictureArea().Size() : *PictureSize(),
                      GetNode()->WorldMatrix());
}

// Needs a sprite; callers check for one first.
DrawMode UiImage::SpriteMode() const
{
    const SliceBorder& border = _sprite->Border();
    const bool hasBorder = border.Left + border.Bottom + border.Right + border.Top > 0;
    return _mode.value_or(hasBorder ? DrawMode::Sliced : DrawMode::Simple);
}

Rect UiImage::PictureArea() const
{
    const Rect area = GetRect()->LocalRect();
    const std::optional<Vec2> picture = _keepAspect ? PictureSize() : std::nullopt;
    if (!picture)
        return area;
    // The tighter side decides: a 50 by 50 picture in 200 by 100 has room for 4 and 2 times its
    // size, so it becomes 100 by 100, centred.
    const Vec2 room = area.Size() / *picture;
    return Rect::Around(area.Center(), *picture * std::min(room.x, room.y));
}

// Moves the edge that the fill grows towards: at 0.25, a width of 200 filled rightwards loses 150
// on the right. Clockwise keeps the whole area, and Draw passes the amount on as a sweep.
Rect UiImage::FilledPartOf(Rect area) const
{
    const Vec2 missing = area.Size() * (1 - _fillAmount);
    switch (_fillDirection) {
    case FillDirection::Rightwards: area.Max.x -= missing.x; break;
    case FillDirection::Leftwards: area.Min.x += missing.x; break;
    case FillDirection::Upwards: area.Max.y -= missing.y; break;
    case FillDirection::Downwards: area.Min.y += missing.y; break;
    case FillDirection::Clockwise: break;
    }
    return area;
}

// Values go through SetFillAmount, which holds them between 0 and 1.
Tween TweenFillAmount(UiImage* image, float to, float seconds)
{
    return TweenValue(
        image, [image] { return image->FillAmount(); }, [image](float amount) { image->SetFillAmount(amount); }, to,
        seconds);
}

} // namespace engine
