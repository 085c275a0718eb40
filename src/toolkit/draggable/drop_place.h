#pragma once

#include "engine/render/renderer.h"

#include <span>

namespace toolkit {

using namespace engine;

/// What a child sees of a thing, to judge where it is put: the pictures drawn on a node and below it, where they are at
/// least half opaque in the poses that they have now (`Renderer::IsOpaqueAt`), or a plain area of the world where a
/// place has no picture of its own.
class Silhouette {
public:
    /// With `below`, the pictures of the node's children too.
    explicit Silhouette(const Node& node, bool below = true);
    explicit Silhouette(Rect area) : _bounds(area), _isArea(true) {}
    /// A place that is an area of the world on a node: what is drawn on that node itself, or else the picture that the
    /// area is a part of (its parent's own, as the top of a stripe of a rainbow), or else the area itself. What its
    /// children draw (a sign over a side of the screen) is not the place.
    static Silhouette OfPlace(const Node& node, Rect area);
    /// A thing that is carried: what is drawn on its node and below it, or else, where nothing is, the box of its
    /// collider.
    static Silhouette OfCarried(const Node& node);

    /// Takes in where its pictures are drawn now, as it is carried, without allocating.
    void Refresh();
    /// Empty where nothing of it is drawn.
    const Rect& Bounds() const { return _bounds; }
    bool IsEmpty() const { return _bounds.Width() <= 0 || _bounds.Height() <= 0; }
    bool Contains(Vec2 point) const;
    /// Where a child sees a point as over it: on it, inside its outline (between its own pictures in that row, as the
    /// gap between a tram's wheels or the mouth of a basket), or within `margin` of it.
    bool IsOver(Vec2 point, float margin = 0) const;
    /// In square units, sampled.
    float Area() const;

private:
    std::vector<const Renderer*> _pictures;
    Rect _bounds;
    bool _isArea = false;
};

/// Of the smaller of the two, the share that lies on the other: 1 where a carried thing covers the whole of a small
/// place, or lies wholly on a big one, 0 where they do not meet.
float Coverage(const Silhouette& carried, const Silhouette& place);

/// Where a hint points at a thing: that point where it lies on the thing's pictures as they are drawn now, or else the
/// point of them nearest to it (above the feet of a character that stands on them, on its body), or the point itself
/// where it draws nothing.
Vec2 OnItsPicture(const Node& thing, Vec2 point);

/// Which of `places` a thing let go there is put on, as a child would say: the one that it covers most of, or lies on
/// most of it, when that is at least half; or else, where it lies across several that are thinner than it is (a
/// vegetable over the stripes of a rainbow), the one that most of it lies on, with a third of it there at least; or
/// else the one that the middle of its picture is over (an animal held low on a tram, half of it below the tram's
/// bottom edge), the one that more of it lies on where the middle is over several. -1 where it is put on none.
int PlaceOf(const Silhouette& carried, std::span<const Silhouette> places);
/// Whether a thing let go there is put on that place, by `PlaceOf` among the places that a drop there could go to.
bool IsPutOn(const Silhouette& carried, std::span<const Silhouette> places, size_t place);

} // namespace toolkit
