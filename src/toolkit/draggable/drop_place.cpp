#include "toolkit/draggable/drop_place.h"

#include "engine/collision/collider.h"

#include <numbers>
#include <numeric>

namespace toolkit {
namespace {

/// Cells across the carried thing's box: fine enough for a stem beside a body, few enough for a drop.
constexpr int CarriedCells = 24;
/// Cells across a place's box, for its own area only.
constexpr int PlaceCells = 32;
constexpr float MostOfIt = 0.5f;
constexpr float AThird = 1.0f / 3;
/// How near the middle of a carried thing may be to a place's picture to be over it: a fingertip, for the middle is
/// where a child holds it.
constexpr float MiddleMargin = 0.3f;
/// Steps along a row to find the outline around a point.
constexpr int OutlineSteps = 32;

/// Calls `each` at the middle of every cell of a grid of `cells` across the box, and gives a cell's area.
template <class Each>
float Sample(const Rect& box, int cells, Each each)
{
    const Vec2 cell = box.Size() / static_cast<float>(cells);
    for (int column = 0; column < cells; ++column)
        for (int row = 0; row < cells; ++row)
            each(box.Min + cell * Vec2(column + 0.5f, row + 0.5f));
    return cell.x * cell.y;
}

/// A number for each place, kept without allocating for the few places of a game, so that a game may judge a drop in
/// every frame of a drag.
class PerPlace {
public:
    explicit PerPlace(size_t count) : _count(count)
    {
        if (count > Few)
            _many.resize(count);
    }
    float& operator[](size_t place) { return _count > Few ? _many[place] : _few[place]; }
    float operator[](size_t place) const { return _count > Few ? _many[place] : _few[place]; }
    const float* begin() const { return _count > Few ? _many.data() : _few.data(); }
    const float* end() const { return begin() + _count; }
    float front() const { return (*this)[0]; }

private:
    static constexpr size_t Few = 8;
    size_t _count;
    std::array<float, Few> _few{};
    std::vector<float> _many;
};

/// What lies on each place, as shares of the carried thing, and the area of the carried thing.
struct Overlaps {
    PerPlace Shares;
    float CarriedArea = 0;
    /// Of the carried thing's picture.
    std::optional<Vec2> Middle;
};

Overlaps Measure(const Silhouette& carried, std::span<const Silhouette> places)
{
    Overlaps found{PerPlace(places.size())};
    if (carried.IsEmpty())
        return found;
    int inside = 0;
    Vec2 sum(0);
    PerPlace on(places.size());
    const float cellArea = Sample(carried.Bounds(), CarriedCells, [&](Vec2 point) {
        if (!carried.Contains(point))
            return;
        ++inside;
        sum += point;
        for (size_t place = 0; place < places.size(); ++place)
            if (places[place].Bounds().Contains(point) && places[place].Contains(point))
                on[place] += 1;
    });
    found.CarriedArea = static_cast<float>(inside) * cellArea;
    if (inside > 0)
        found.Middle = sum / static_cast<float>(inside);
    for (size_t place = 0; place < places.size(); ++place)
        found.Shares[place] = inside ? on[place] / static_cast<float>(inside) : 0;
    return found;
}

/// The share of the smaller of the two that lies on the other, from the share of the carried thing on the place.
float CoverageOf(float share, float carriedArea, const Silhouette& place)
{
    if (share <= 0)
        return 0;
    const float placeArea = place.Area();
    const float common = share * carriedArea;
    return std::min(1.0f, common / std::max(std::min(carriedArea, placeArea), 1e-6f));
}

} // namespace

Silhouette::Silhouette(const Node& node, bool below)
{
    std::optional<Rect> bounds;
    for (const Renderer* picture : below ? node.FindAllBelow<Renderer>() : node.AllAttached<Renderer>()) {
        if (!picture->IsPicture() || !picture->IsEnabled() || picture->Alpha() <= 0 ||
            picture->GetMaskInteraction() == MaskInteraction::IsMask)
            continue;
        const Rect box = picture->Bounds();
        if (box.Width() <= 0 || box.Height() <= 0)
            continue;
        _pictures.push_back(picture);
        bounds = bounds ? bounds->Including(box) : box;
    }
    _bounds = bounds.value_or(Rect{});
}

void Silhouette::Refresh()
{
    if (_isArea)
        return;
    std::optional<Rect> bounds;
    for (const Renderer* picture : _pictures) {
        const Rect box = picture->Bounds();
        bounds = bounds ? bounds->Including(box) : box;
    }
    _bounds = bounds.value_or(Rect{});
}

Silhouette Silhouette::OfPlace(const Node& node, Rect area)
{
    if (Silhouette own(node, false); !own.IsEmpty())
        return own;
    if (const Node* whole = node.Parent()) {
        if (Silhouette picture(*whole, false); !picture.IsEmpty())
            return picture;
    }
    return Silhouette(area);
}

Silhouette Silhouette::OfCarried(const Node& node)
{
    if (Silhouette own(node); !own.IsEmpty())
        return own;
    const auto* collider = node.Attached<Collider>();
    return Silhouette(collider ? collider->Bounds() : Rect::Around(node.Position(), Vec2(0.01f)));
}

bool Silhouette::Contains(Vec2 point) const
{
    if (_isArea)
        return _bounds.Contains(point);
    return std::ranges::any_of(_pictures, [point](const Renderer* picture) {
        return picture->Bounds().Contains(point) && picture->IsOpaqueAt(point);
    });
}

bool Silhouette::IsOver(Vec2 point, float margin) const
{
    if (IsEmpty())
        return false;
    if (Contains(point))
        return true;
    if (_isArea)
        return Rect{_bounds.Min - Vec2(margin), _bounds.Max + Vec2(margin)}.Contains(point);
    if (margin > 0) {
        constexpr int directions = 8;
        for (int i = 0; i < directions; ++i) {
            const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / directions;
            if (Contains(point + margin * Vec2(std::cos(angle), std::sin(angle))))
                return true;
        }
    }
    if (!_bounds.Contains(point))
        return false;
    // Inside its outline: some of it to the left of the point in its row, and some to the right.
    const float step = _bounds.Width() / OutlineSteps;
    const auto anyAlong = [&](float direction) {
        for (Vec2 at = point + Vec2(direction * step, 0); _bounds.Contains(at); at.x += direction * step)
            if (Contains(at))
                return true;
        return false;
    };
    return anyAlong(-1) && anyAlong(1);
}

float Silhouette::Area() const
{
    if (_isArea || IsEmpty())
        return _bounds.Width() * _bounds.Height();
    int inside = 0;
    const float cellArea = Sample(_bounds, PlaceCells, [&](Vec2 point) { inside += Contains(point) ? 1 : 0; });
    return static_cast<float>(inside) * cellArea;
}

Vec2 OnItsPicture(const Node& thing, Vec2 point)
{
    if (IsOnPicture(thing, point))
        return point;
    const Silhouette seen(thing);
    if (seen.IsEmpty())
        return point;
    constexpr int Steps = 24;
    const Rect box = seen.Bounds();
    std::optional<Vec2> nearest;
    for (int row = 0; row <= Steps; ++row) {
        for (int column = 0; column <= Steps; ++column) {
            const Vec2 cell = box.Min + box.Size() * Vec2(float(column), float(row)) / float(Steps);
            if ((!nearest || glm::distance(cell, point) < glm::distance(*nearest, point)) && IsOnPicture(thing, cell))
                nearest = cell;
        }
    }
    return nearest.value_or(point);
}

float Coverage(const Silhouette& carried, const Silhouette& place)
{
    const Overlaps overlaps = Measure(carried, std::span(&place, 1));
    return CoverageOf(overlaps.Shares.front(), overlaps.CarriedArea, place);
}

int PlaceOf(const Silhouette& carried, std::span<const Silhouette> places)
{
    const Overlaps overlaps = Measure(carried, places);
    int covered = -1;
    float bestCoverage = 0;
    for (size_t place = 0; place < places.size(); ++place) {
        const float coverage = CoverageOf(overlaps.Shares[place], overlaps.CarriedArea, places[place]);
        if (coverage > bestCoverage) {
            covered = static_cast<int>(place);
            bestCoverage = coverage;
        }
    }
    if (bestCoverage >= MostOfIt)
        return covered;
    // Across several thin places: most of it lies on places, and the most of that on this one.
    if (places.empty())
        return -1;
    const float* most = std::max_element(overlaps.Shares.begin(), overlaps.Shares.end());
    const float onPlaces = std::accumulate(overlaps.Shares.begin(), overlaps.Shares.end(), 0.0f);
    if (onPlaces >= MostOfIt && *most >= AThird)
        return static_cast<int>(most - overlaps.Shares.begin());
    // Held by its middle over a place.
    int under = -1;
    for (size_t place = 0; place < places.size(); ++place) {
        if (!overlaps.Middle || !places[place].IsOver(*overlaps.Middle, MiddleMargin))
            continue;
        if (under < 0 || overlaps.Shares[place] > overlaps.Shares[static_cast<size_t>(under)])
            under = static_cast<int>(place);
    }
    return under;
}

bool IsPutOn(const Silhouette& carried, std::span<const Silhouette> places, size_t place)
{
    return PlaceOf(carried, places) == static_cast<int>(place);
}

} // namespace toolkit
