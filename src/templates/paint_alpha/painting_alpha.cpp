#include "templates/paint_alpha/painting_alpha.h"

#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"

namespace templates {
namespace {

std::uint8_t Dimmed(std::uint8_t coverage, float alpha)
{
    return static_cast<std::uint8_t>(RoundToInt(coverage * Clamp01(alpha)));
}

} // namespace

void PaintingAlpha::Initialize()
{
    // A picture to be brought out, still faint, answers on its shape, all of where it is to come. One to be wiped away
    // answers where it was drawn before any of it was wiped, so that a stroke goes on across the wiped part and what
    // is left of it, faint or thin, is wiped too; but a patch of snow does not take the touches on the snow of the
    // patch beside it, which its box reaches over, nor does its wiped part take them on another patch drawn there.
    constexpr float HalfOpaque = 0.5f;
    const bool isFaint = _startImageAlpha < HalfOpaque;
    Attached<Collider2D>()->SetRegion(isFaint);
    if (!_original)
        _original = Picture()->GetSprite();
    CreateNewTexture();
    if (!isFaint)
        Picture()->SetOutline(_original);
    SetSpriteSize();
}

void PaintingAlpha::CreateNewTexture()
{
    const Sprite& source = *Picture()->GetSprite();
    Image pixels = source.GetTexture().Pixels();
    _texels.clear();
    _texels.reserve(pixels.Pixels().size());
    for (Pixel& pixel : pixels.Pixels()) {
        const bool isInPicture = pixel.A > 0;
        _targetPixelsToPaint += isInPicture;
        _texels.push_back({pixel.A, IsAlphaReachedTarget(isInPicture ? _startImageAlpha : 0, _paintedAlphaValue)});
        pixel.A = Dimmed(pixel.A, _startImageAlpha);
    }
    _texture = Make<Texture>(std::move(pixels));
    Picture()->SetSprite(Make<Sprite>(*_texture, SpriteCut{.Pivot = source.Pivot()}));
}

void PaintingAlpha::SetSpriteSize()
{
    const Rect local = Picture()->GetSprite()->Bounds();
    const Vec2 position = GetNode()->Position();
    const Vec2 scale = GetNode()->WorldScale();
    _edges = {position + local.Min * scale, position + local.Max * scale};
}

Int2 PaintingAlpha::GetPointPositionOnTexture(Vec2 point) const
{
    const Vec2 unturned = RotatePoint(GetNode()->Position(), point, -GetNode()->Angle());
    const Vec2 texel = (unturned - _edges.Min) * Vec2(_texture->Size()) / _edges.Size();
    return Int2(RoundToInt(texel.x), RoundToInt(texel.y)) - 1;
}

void PaintingAlpha::StarDraw(Vec2 point)
{
    SetSpriteSize();
    StopDraw();
    Draw(point);
}

void PaintingAlpha::Draw(Vec2 point)
{
    const Int2 to = GetPointPositionOnTexture(point);
    const Int2 from = std::exchange(_previousDrawPosition, to).value_or(to);
    const Rect reach{Vec2(-_paintingRadius), _texture->Size() + _paintingRadius};
    if (_isDrawn || !reach.Contains(to))
        return;
    DrawPoint(from);
    if (from != to)
        DrawSegment(from, to);
    _texture->Apply();
}

// The brush moves one texel at a time and never diagonally, so its rim alone leaves no gaps.
void PaintingAlpha::DrawSegment(Int2 from, Int2 to)
{
    const Int2 length = glm::abs(to - from);
    const Int2 step = glm::sign(to - from);
    int error = length.x - length.y;
    Int2 at = from;
    for (int left = length.x + length.y; left >= 0; --left) {
        if (Progress() > _alphaPercentForFinish)
            return Finish();
        DrawPointOutline(at);
        if (at.y == to.y || (at.x != to.x && 2 * error > -length.y)) {
            at.x += step.x;
            error -= length.y;
        } else {
            at.y += step.y;
            error += length.x;
        }
    }
}

void PaintingAlpha::DrawPoint(Int2 center)
{
    Image& pixels = _texture->EditPixels();
    for (int y = -_paintingRadius; y < _paintingRadius; ++y) {
        for (int x = -_paintingRadius; x < _paintingRadius; ++x) {
            if (x * x + y * y <= _paintingRadius * _paintingRadius)
                Paint(pixels, center + Int2(x, y));
        }
    }
}

// Bresenham's circle: one quarter is traced, and mirrored.
void PaintingAlpha::DrawPointOutline(Int2 center)
{
    Image& pixels = _texture->EditPixels();
    int x = 0;
    int y = _paintingRadius;
    int error = 1 - 2 * _paintingRadius;
    while (y >= 0) {
        for (const Int2& offset : {Int2(x, y), Int2(x, -y), Int2(-x, y), Int2(-x, -y)})
            Paint(pixels, center + offset);
        if (error < 0 && 2 * (y + error) - 1 <= 0) {
            error += 2 * ++x + 1;
        } else if (error >= 1 && 2 * (error - x) - 1 >= 1) {
            error += 1 - 2 * --y;
        } else {
            error += 2 * (x - y) + 2;
            ++x;
            --y;
        }
    }
}

void PaintingAlpha::Paint(Image& pixels, Int2 at)
{
    if (!pixels.Contains(at.x, at.y))
        return;
    Texel& texel = _texels[at.y * pixels.Width() + at.x];
    if (!std::exchange(texel.NeedsBrush, false))
        return;
    pixels.At(at.x, at.y).A = Dimmed(texel.Coverage, _paintedAlphaValue);
    ++_currentCountPixels;
}

void PaintingAlpha::Finish()
{
    OnPaintingFinishedEvent.Raise();
    FillAllTexture();
    _isDrawn = true;
    SetInteractive(false);
}

void PaintingAlpha::FillAllTexture()
{
    const std::span<Pixel> pixels = _texture->EditPixels().Pixels();
    for (size_t i = 0; i < pixels.size(); ++i) {
        pixels[i].A = Dimmed(_texels[i].Coverage, _paintedAlphaValue);
        _texels[i].NeedsBrush = false;
    }
    _texture->Apply();
}

float PaintingAlpha::Progress() const
{
    return static_cast<float>(_currentCountPixels) / static_cast<float>(std::max(_targetPixelsToPaint, 1));
}

void PaintingAlpha::Pulse(float value, float duration)
{
    if (!_pulse.IsAlive())
        _pulse = PunchScale(this, Vec3(value), duration, {.Vibrato = 4});
}

Tween PaintingAlpha::Show(float duration) const
{
    return TweenFade(Picture(), _paintedAlphaValue, duration);
}

void PaintingAlpha::CheckFields() const
{
    if (!Picture() || !Picture()->GetSprite() || !Attached<Collider2D>())
        throw std::invalid_argument("a painting needs a sprite and a 2D collider on its node");
    if (_startImageAlpha == _paintedAlphaValue || _paintingRadius < 1)
        throw std::invalid_argument("the brush must have a radius, and paint another alpha than startImageAlpha");
    if (_alphaPercentForFinish >= 1)
        throw std::invalid_argument("alphaPercentForFinish is a share below 1");
}

REGISTER_TYPE(PaintingAlpha);

} // namespace templates
