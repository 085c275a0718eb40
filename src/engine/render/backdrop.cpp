#include "engine/render/backdrop.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/scene/scene.h"

namespace engine {

REGISTER_TYPE(Backdrop);
REGISTER_TYPE(StripRenderer);
REGISTER_SHORTHAND("strip", StripRenderer, "picture");

void StripRenderer::OnCreate()
{
    _backdrop = GetNode()->FindAbove<Backdrop>();
    if (!_backdrop)
        throw std::runtime_error(fmt::format("the strip {} is not below a Backdrop", GetNode()->Path()));
}

void StripRenderer::Draw(DrawList& list)
{
    const Rect bounds = Bounds();
    const Rect view = Camera::Main()->ShownBounds();
    Matrix place = GetNode()->WorldMatrix();
    place[3].x += (view.Center().x - bounds.Center().x) * _depth + Time::Now() * _drift;

    const Rect area = _picture->BoundsAtSize(_picture->Size());
    const Rect first = area.Transformed(place);
    const float step = _every.value_or(first.Width());
    if (step <= 0)
        return;
    const auto leftmost = static_cast<int>(std::ceil((std::max(view.Min.x, bounds.Min.x) - first.Max.x) / step));
    const auto rightmost = static_cast<int>(std::floor((std::min(view.Max.x, bounds.Max.x) - first.Min.x) / step));

    const Color tint = _lit ? GetColor() * _backdrop->Light : GetColor();
    const float origin = place[3].x;
    list.PushClip(bounds);
    for (int copy = leftmost; copy <= rightmost; ++copy) {
        place[3].x = origin + step * static_cast<float>(copy);
        if (_fill != StripFill::None)
            DrawFill(list, place, tint);
        list.AddSprite(*_picture, area, place, tint);
    }
    list.PopClip();
}

void StripRenderer::DrawFill(DrawList& list, const Matrix& place, Color tint) const
{
    const Rect bounds = Bounds();
    Rect area = _picture->BoundsAtSize(_picture->Size()).Transformed(place);
    Rect edge = _picture->Uv();
    if (_fill == StripFill::Up) {
        area = {{area.Min.x, area.Max.y}, {area.Max.x, bounds.Max.y}};
        edge.Min.y = edge.Max.y;
    } else {
        area = {{area.Min.x, bounds.Min.y}, {area.Max.x, area.Min.y}};
        edge.Max.y = edge.Min.y;
    }
    if (area.Height() > 0)
        list.AddQuad(&_picture->GetTexture(), area, edge, Matrix(1), tint);
}

void StripRenderer::Prefetch(DrawList& list)
{
    list.Prefetch(*_picture, _picture->Size(), GetNode()->WorldMatrix());
}

} // namespace engine
