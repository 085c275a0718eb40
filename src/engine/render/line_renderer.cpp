/*
 * Draws a line through points as a strip of meshes with soft edges. `Draw` first turns `Points`
 * into a world path without successive repeats, then leads a `Pen` along it: a cap or a flat
 * start, a turn at each inner point, and a cap or a closing seam. The `Pen` remembers its last
 * cross-section, so the order of calls is the shape of the stroke. Colour runs from start to end
 * by distance travelled.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/draw_list.h"

namespace engine {
namespace {

/// Draws a stroke as a row of cross-sections, each joined to the one before. Angles are headings in degrees.
class Pen {
public:
    Pen(DrawList& list, float width, Color tint) : _list(list), _tint(tint)
    {
        // The edge fades out over one pixel.
        const float halfPixel = 0.5f / list.PixelsPerUnit();
        // At 100 pixels per unit, a width of 0.1 gives a solid core of 0.045 to each side and an
        // edge at 0.055. Strokes thinner than a pixel keep no core.
        _core = std::max(width / 2 - halfPixel, 0.0f);
        _edge = width / 2 + halfPixel;
    }

    void Begin(Vec2 point, float heading, Color color)
    {
        // The opening narrows from 180 degrees, where both ends meet behind the point, to 90,
        // where they lie straight across: half a circle.
        for (int step = 0; step <= CapSteps; ++step)
            Section(point, heading, 180 - 90.0f * static_cast<float>(step) / CapSteps, color);
    }

    void Turn(Vec2 point, float from, float to, Color color)
    {
        const float turn = DeltaAngle(from, to);
        if (std::abs(turn) <= GentleTurn) {
            Section(point, from + turn / 2, 90, color);
            return;
        }
        // A turn of 90 degrees takes 4 steps of 22.5, so 5 sections fan out around the same point
        // and round the corner.
        const float steps = std::ceil(std::abs(turn) / GentleTurn);
        for (int step = 0; step <= static_cast<int>(steps); ++step)
            Section(point, from + turn * static_cast<float>(step) / steps, 90, color);
    }

    void End(Vec2 point, float heading, Color color)
    {
        for (int step = 0; step <= CapSteps; ++step)
            Section(point, heading, 90 - 90.0f * static_cast<float>(step) / CapSteps, color);
    }

private:
    static constexpr int CapSteps = 5;
    static constexpr float GentleTurn = 25;

    /// The section's two ends lie `opening` degrees to either side of the heading.
    void Section(Vec2 point, float heading, float opening, Color color)
    {
        // Vertices 0 to 3 are the previous section and 4 to 7 the new one, each from left edge to
        // right edge. The three quads between them are fade, core and fade.
        static constexpr std::uint16_t Indices[] = {0, 1, 5, 0, 5, 4, 1, 2, 6, 1, 6, 5, 2, 3, 7, 2, 7, 6};

        const Vec2 left = Rotated({1, 0}, heading + opening);
        const Vec2 right = Rotated({1, 0}, heading - opening);
        std::copy_n(_vertices + 4, 4, _vertices);
        _vertices[4] = {point + left * _edge, {}, color.WithAlpha(0)};
        _vertices[5] = {point + left * _core, {}, color};
        _vertices[6] = {point + right * _core, {}, color};
        _vertices[7] = {point + right * _edge, {}, color.WithAlpha(0)};
        // The first section has nothing before it to join, so it is only remembered.
        if (std::exchange(_isDown, true))
            _list.AddMesh(nullptr, _vertices, Indices, Matrix(1), _tint);
    }

    DrawList& _list;
    Color _tint;
    float _core = 0;
    float _edge = 0;
    Vertex _vertices[8];
    bool _isDown = false;
};

} // namespace

REGISTER_TYPE(LineRenderer);

Vec2 LineRenderer::ToWorld(Vec2 point) const
{
    return Local ? GetNode()->ToWorld(point) : point;
}

Rect LineRenderer::Bounds() const
{
    if (Points.empty())
        return Rect::Around(Vec2(GetNode()->Position()), {0, 0});
    Rect bounds = Rect::Around(ToWorld(Points.front()), {0, 0});
    for (const Vec2& point : Points)
        bounds = bounds.Including(ToWorld(point));
    // Adds half of `Width` on every side, as the path runs along the stroke's middle.
    return Rect::Around(bounds.Center(), bounds.Size() + Width);
}

void LineRenderer::Draw(DrawList& list)
{
    _path.clear();
    for (const Vec2& point : Points) {
        // A repeated point would make a segment without length, which has no heading.
        if (_path.empty() || ToWorld(point) != _path.back())
            _path.push_back(ToWorld(point));
    }
    // Two points cannot enclose anything, so their loop is drawn as an open stroke.
    const bool isClosed = Loop && _path.size() > 2;
    if (isClosed && _path.front() != _path.back())
        _path.push_back(_path.front());
    if (Points.size() < 2 || Width <= 0)
        return;
    if (_path.size() == 1) { // A stroke that goes nowhere is a dot.
        Pen pen(list, Width, GetColor());
        pen.Begin(_path.front(), 0, StartColor);
        return pen.End(_path.front(), 0, EndColor);
    }

    const size_t last = _path.size() - 1;
    const auto headingTo = [&](size_t index) { return AngleOf(_path[index] - _path[index - 1]); };
    float length = 0;
    for (size_t index = 1; index <= last; ++index)
        length += glm::distance(_path[index - 1], _path[index]);

    Pen pen(list, Width, GetColor());
    if (isClosed)
        pen.Turn(_path.front(), headingTo(1), headingTo(1), StartColor);
    else
        pen.Begin(_path.front(), headingTo(1), StartColor);

    float travelled = 0;
    for (size_t index = 1; index < last; ++index) {
        // With segments 1 and 3 long, the middle point gets a quarter of the way from `StartColor`
        // to `EndColor`.
        travelled += glm::distance(_path[index - 1], _path[index]);
        pen.Turn(_path[index], headingTo(index), headingTo(index + 1), Lerp(StartColor, EndColor, travelled / length));
    }

    if (isClosed) {
        pen.Turn(_path.back(), headingTo(last), headingTo(1), EndColor);
        // A gentle turn leaves its section halfway between the two headings. This one lies exactly
        // on the stroke's first section, so no gap remains at the seam.
        pen.Turn(_path.back(), headingTo(1), headingTo(1), EndColor);
    } else {
        pen.End(_path.back(), headingTo(last), EndColor);
    }
}

} // namespace engine
