#include "engine/render/backdrop.h"

#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/scene/scene.h"

#include <algorithm>
#include <vector>

namespace engine {

REGISTER_TYPE(Backdrop);
REGISTER_TYPE(StripRenderer);
REGISTER_SHORTHAND("strip", StripRenderer, "picture");

namespace {

/// How far copies of a strip that abut reach over each other.
constexpr float SeamOverlap = 0.02f;

struct EnabledBackdrops {
    std::vector<const Backdrop*> All;
};

/// The texture coordinates of `part`, where `whole` shows `uv`.
Rect PartOf(const Rect& uv, const Rect& whole, const Rect& part)
{
    const auto at = [&](Vec2 point) { return uv.Min + (point - whole.Min) / whole.Size() * uv.Size(); };
    return {at(part.Min), at(part.Max)};
}

} // namespace

void Backdrop::OnEnable()
{
    State<EnabledBackdrops>().All.push_back(this);
}

void Backdrop::OnDisable()
{
    std::erase(State<EnabledBackdrops>().All, this);
}

Rect Backdrop::Bounds() const
{
    const Rect own = OwnBounds();
    const Camera* camera = Camera::Main();
    // Up to 16:9 a window shows the fixed screen's width, and a wider one as much more at each side.
    const float spare = camera ? (camera->ShownBounds().Width() - camera->ViewBounds().Width()) / 2 : 0;
    if (spare <= 0)
        return own;
    // The sides belong to the backdrop that the camera stands in: it goes on there over the ones beside it, which end
    // at the edge of the fixed screen, so that a wide window shows no scenery of the passage next door.
    const Rect fixed = camera->ViewBounds();
    const Rect shown = camera->ShownBounds();
    const auto holdsCamera = [&](const Rect& bounds) { return bounds.Contains(fixed.Center()); };
    const bool isHoldingCamera = holdsCamera(own);
    // One stands beside it when they share most of the shorter one's height; stacked ones may overlap a little. Of
    // those, one that covers much of its width is a layer over or under it, such as a far land that travels with the
    // camera: it does not stop the one the camera stands in from going on.
    struct Other {
        Rect Bounds;
        bool IsLayer = false;
    };
    std::vector<Other> beside;
    for (const Backdrop* other : State<EnabledBackdrops>().All) {
        const Rect theirs = other->OwnBounds();
        const float height = std::min(theirs.Max.y, own.Max.y) - std::max(theirs.Min.y, own.Min.y);
        const float width = std::min(theirs.Max.x, own.Max.x) - std::max(theirs.Min.x, own.Min.x);
        if (other != this && height > std::min(theirs.Height(), own.Height()) / 2)
            beside.push_back({theirs, width > std::min(theirs.Width(), own.Width()) / 2});
    }
    float left = spare;
    float right = spare;
    if (isHoldingCamera) {
        // Where the fixed screen reaches over the one beside it, the side of the window beyond is still this one's.
        const auto reachesOver = [&](float from, float to) {
            return from < to && std::ranges::any_of(beside, [&](const Other& theirs) {
                       return !theirs.IsLayer && theirs.Bounds.Min.x < to && theirs.Bounds.Max.x > from;
                   });
        };
        if (reachesOver(own.Max.x, fixed.Max.x))
            right = std::max(spare, shown.Max.x - own.Max.x);
        if (reachesOver(fixed.Min.x, own.Min.x))
            left = std::max(spare, own.Min.x - shown.Min.x);
    }
    for (const auto& [theirs, isLayer] : beside) {
        if (!isHoldingCamera && holdsCamera(theirs)) {
            const float from = std::max(own.Min.x, fixed.Min.x);
            return {{from, own.Min.y}, {std::max(from, std::min(own.Max.x, fixed.Max.x)), own.Max.y}};
        }
        if (isLayer || (isHoldingCamera && !holdsCamera(theirs)))
            continue;
        if (theirs.Max.x >= own.Max.x && theirs.Min.x < own.Max.x + right)
            right = std::max(theirs.Min.x - own.Max.x, 0.0f);
        if (theirs.Min.x <= own.Min.x && theirs.Max.x > own.Min.x - left)
            left = std::max(own.Min.x - theirs.Max.x, 0.0f);
    }
    return {own.Min - Vec2(left, 0), own.Max + Vec2(right, 0)};
}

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
    place[3].x += (view.Center().x - _backdrop->OwnBounds().Center().x) * _depth + Time::Now() * _drift;

    const Rect area = _picture->BoundsAtSize(_picture->Size());
    const Rect first = area.Transformed(place);
    // Copies that touch share their edges, to the bit: edges that only nearly meet leave a thin seam of the sky behind
    // wherever they fall between two pixels, a line down the sea as it drifts, and copies that overlap draw a line of
    // their own where a picture is see-through. A turned or mirrored copy overlaps its neighbour by a hair instead.
    const bool isUpright = place[0].y == 0 && place[1].x == 0 && place[0].x > 0 && place[1].y > 0;
    const float overlap = _every || isUpright ? 0 : std::min(SeamOverlap, first.Width() / 2);
    const float step = _every.value_or(first.Width() - overlap);
    if (step <= 0)
        return;
    const auto leftmost = static_cast<int>(std::ceil((std::max(view.Min.x, bounds.Min.x) - first.Max.x) / step));
    const auto rightmost = static_cast<int>(std::floor((std::min(view.Max.x, bounds.Max.x) - first.Min.x) / step));

    const Color tint = _lit ? GetColor() * _backdrop->Light : GetColor();
    const float origin = place[3].x;
    for (int copy = leftmost; copy <= rightmost; ++copy) {
        place[3].x = origin + step * static_cast<float>(copy);
        Rect placed = area.Transformed(place);
        if (isUpright && !_every) {
            placed.Min.x = first.Min.x + step * static_cast<float>(copy);
            placed.Max.x = first.Min.x + step * static_cast<float>(copy + 1);
        }
        if (_fill != StripFill::None)
            DrawFill(list, bounds, placed, tint);
        if (isUpright)
            DrawUprightCopy(list, bounds, placed, tint);
        else
            DrawCopy(list, bounds, area, place, tint);
    }
}

// The copies are cut at the backdrop's edges in their own shape rather than by a clip: where two backdrops meet in
// view, their strips take turns in the order of drawing, and a clip of each would cost a draw call for every strip.
void StripRenderer::DrawCopy(DrawList& list, const Rect& bounds, const Rect& area, const Matrix& place,
                             Color tint) const
{
    const Rect placed = area.Transformed(place);
    if (bounds.Contains(placed.Min) && bounds.Contains(placed.Max))
        return list.AddSprite(*_picture, area, place, tint);

    if (place[0].y != 0 || place[1].x != 0) {
        // A turned copy cannot be cut as a rectangle in its own space.
        list.PushClip(bounds);
        list.AddSprite(*_picture, area, place, tint);
        return list.PopClip();
    }
    const Rect within = bounds.Transformed(glm::inverse(place));
    const Rect part{glm::max(area.Min, within.Min), glm::min(area.Max, within.Max)};
    if (part.Width() > 0 && part.Height() > 0)
        list.AddQuad(&_picture->GetTexture(), part, PartOf(_picture->Uv(), area, part), place, tint);
}

/// In the world's own coordinates, so that two copies side by side meet on the very same edge.
void StripRenderer::DrawUprightCopy(DrawList& list, const Rect& bounds, const Rect& placed, Color tint) const
{
    const Rect part{glm::max(placed.Min, bounds.Min), glm::min(placed.Max, bounds.Max)};
    if (part.Width() > 0 && part.Height() > 0)
        list.AddQuad(&_picture->GetTexture(), part, PartOf(_picture->Uv(), placed, part), Matrix(1), tint);
}

void StripRenderer::DrawFill(DrawList& list, const Rect& bounds, const Rect& placed, Color tint) const
{
    Rect area = placed;
    Rect edge = _picture->Uv();
    if (_fill == StripFill::Up) {
        area = {{area.Min.x, area.Max.y}, {area.Max.x, bounds.Max.y}};
        edge.Min.y = edge.Max.y;
    } else {
        area = {{area.Min.x, bounds.Min.y}, {area.Max.x, area.Min.y}};
        edge.Max.y = edge.Min.y;
    }
    const Rect part{{std::max(area.Min.x, bounds.Min.x), area.Min.y}, {std::min(area.Max.x, bounds.Max.x), area.Max.y}};
    if (part.Width() > 0 && part.Height() > 0)
        list.AddQuad(&_picture->GetTexture(), part, PartOf(edge, area, part), Matrix(1), tint);
}

void StripRenderer::Prefetch(DrawList& list)
{
    list.Prefetch(*_picture, _picture->Size(), GetNode()->WorldMatrix());
}

} // namespace engine
