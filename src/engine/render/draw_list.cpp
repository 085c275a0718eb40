/*
 * Turns meshes, quads and sprites into the vertices, indices and draw calls of one frame. Begin
 * empties the frame, and SetSpace must then set the mapping and the clip before anything is added.
 * The adding methods join their transform to that mapping, so that vertices come out in the
 * target's pixels, get a place for the texture from the cache, and make room for indices through
 * Extend. Extend compares the current state with that of the last call, so a changed clip or
 * material takes hold with the next triangles. Indices count from the start of the frame's
 * vertices.
 */
#include "engine/render/draw_list.h"

#include "engine/render/backend/texture_cache.h"
#include "engine/render/sprite.h"

#include <cstddef>
#include <cstring>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {
namespace {

Vec2 PointWithin(const Rect& area, Vec2 fraction)
{
    return area.Min + area.Size() * fraction;
}

/// Of the directions in which a picture is shrunk, the least shrunk decides: a squashed thing stays sharp.
class ShrinkGauge {
public:
    explicit ShrinkGauge(const Texture& texture) : _resolution(texture.Source().Resolution) {}

    // Keeps the smallest squared ratio of texels to pixels, so that one root at the end is enough.
    // With 200 texels on 100 pixels across and 50 on 100 up, the ratios are 4 and 0.25, and the
    // shrink is 0.5. A length of zero says nothing about shrinking and would divide by zero or
    // force the result to 0, so it is skipped.
    void Measure(Vec2 uv, Vec2 pixels)
    {
        const Vec2 texels = uv * _resolution;
        if (texels != Vec2(0) && pixels != Vec2(0))
            _leastSquared = std::min(_leastSquared, glm::dot(texels, texels) / glm::dot(pixels, pixels));
    }

    float Shrink() const { return std::sqrt(_leastSquared); }

private:
    Vec2 _resolution;
    float _leastSquared = std::numeric_limits<float>::max();
};

float ShrinkOf(const Texture& texture, Vec2 uvSize, Vec2 pixelsAcross, Vec2 pixelsUp)
{
    ShrinkGauge gauge(texture);
    gauge.Measure({uvSize.x, 0}, pixelsAcross);
    gauge.Measure({0, uvSize.y}, pixelsUp);
    return gauge.Shrink();
}

/// Eight at a time where the processor can.
void AddIndices(std::span<const std::uint16_t> indices, std::uint32_t base, std::uint32_t* out)
{
    std::size_t done = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i offset = _mm_set1_epi32(static_cast<int>(base));
    // Takes whole groups only, so that no load reads past the span; the plain loop below does the
    // rest. Of 20 indices, 16 go through here and 4 through there. Interleaving with zeros widens
    // each index to 32 bits without a sign, so that indices above 32767 stay positive.
    for (; done + 8 <= indices.size(); done += 8) {
        const __m128i eight = _mm_loadu_si128(reinterpret_cast<const __m128i*>(indices.data() + done));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + done),
                         _mm_add_epi32(_mm_unpacklo_epi16(eight, zero), offset));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + done + 4),
                         _mm_add_epi32(_mm_unpackhi_epi16(eight, zero), offset));
    }
#endif
    for (; done < indices.size(); ++done)
        out[done] = base + indices[done];
}

} // namespace

// Gives the upright box around the mapped rectangle, which is larger than the shape itself when
// the mapping turns it. The absolute values keep the box's size positive under a mirroring
// mapping.
Rect DrawList::Mapping::operator()(const Rect& area) const
{
    const Vec2 size = area.Size();
    return Rect::Around((*this)(area.Center()), glm::abs(X * size.x) + glm::abs(Y * size.y));
}

// The result applies `first` and then this mapping. The two axes are directions and are only
// turned, while the origin is a point and is moved as well.
DrawList::Mapping DrawList::Mapping::After(const Matrix& first) const
{
    return {Turn(Vec2(first[0])), Turn(Vec2(first[1])), (*this)(Vec2(first[3]))};
}

// Clearing keeps the vectors' memory, so that later frames can fill it again without allocating.
// The state and the mapping are left as they were; SetSpace resets those.
void DrawList::Begin(Int2 targetSize, Color background)
{
    _frame.Size = targetSize;
    _frame.Background = {background.r, background.g, background.b, background.a};
    _frame.Vertices.clear();
    _frame.Indices.clear();
    _frame.Calls.clear();
}

void DrawList::SetSpace(const Matrix& toView, const Rect& view, const PixelRect& clip)
{
    const Vec2 size = view.Size();
    // Stretches the viewport's 0 to 1 over the view's pixels, after `toView` has led there: in a
    // view 200 pixels wide that starts at 10, the viewport's 0.5 lands on pixel 110.
    _space = Mapping{{size.x, 0}, {0, size.y}, view.Min}.After(toView);
    _view = view;
    _state = {.Clip = clip};
    _outerClips.clear();
    _materialTint = {};
    _isAdditive = false;
}

void DrawList::AddMesh(const Texture* texture, std::span<const Vertex> vertices, std::span<const std::uint16_t> indices,
                       const Matrix& transform, Color tint)
{
    // The empty spans have to leave here, because the first and last vertices are read below
    // without another check.
    if (vertices.empty() || indices.empty() || tint.a <= 0)
        return;

    const Mapping mapping = _space.After(transform);
    // Reads the texture, so it may be called only where there is one; that is why it is a function
    // and not a value worked out in advance.
    const auto measureShrink = [&] {
        ShrinkGauge gauge(*texture);
        const Vertex& first = vertices.front();
        // Estimates the shrink from three vectors instead of visiting all triangles. For the four
        // corners of a quad these are corners 1, 2 and 3, so both sides and the diagonal are
        // measured.
        for (const Vertex* other : {&vertices[vertices.size() / 3], &vertices[vertices.size() / 2], &vertices.back()})
            gauge.Measure(other->Uv - first.Uv, mapping.Turn(other->Position - first.Position));
        return gauge.Shrink();
    };
    const TexturePlace place = texture ? _textures.Place(texture->Source(), measureShrink()) : _textures.White();

    // Must be read before the vertices grow, as the mesh's own indices count from 0.
    const auto base = static_cast<std::uint32_t>(_frame.Vertices.size());
    AddIndices(indices, base, Extend(place.Texture, indices.size()));

    // Skeletons send thousands of vertices a frame: one resize, then plain writes. Most vertices carry no tint of their
    // own, and white has but one bit pattern: comparing the bytes is the same test as comparing the colours, with one
    // branch in place of one for each channel.
    const auto isWhite = [](const Color& color) { return std::memcmp(&color, &Color::White, sizeof(Color)) == 0; };
    const Pixel plainTint = Premultiplied(tint);
    _frame.Vertices.resize(base + vertices.size());
    // Taken after the resize, which may move the vertices to other memory.
    DeviceVertex* out = _frame.Vertices.data() + base;
#if defined(__SSE2__)
    // A vertex's place and its point in the picture in one register, as x, y, u and v. Each lane takes the same steps
    // in the same order as the plain arithmetic below, so that every value comes out the same to the bit.
    static_assert(offsetof(Vertex, Uv) == offsetof(Vertex, Position) + 2 * sizeof(float));
    static_assert(offsetof(DeviceVertex, Uv) == offsetof(DeviceVertex, Position) + 2 * sizeof(float));
    // The lower two lanes carry the position and the upper two the texture point, so one
    // multiplication turns x by the mapping's X axis and scales u and v.
    const __m128 byX = _mm_setr_ps(mapping.X.x, mapping.X.y, place.Scale.x, place.Scale.y);
    const __m128 byY = _mm_setr_ps(mapping.Y.x, mapping.Y.y, 0, 0);
    const __m128 offset = _mm_setr_ps(0, 0, place.Offset.x, place.Offset.y);
    const __m128 origin = _mm_setr_ps(mapping.Origin.x, mapping.Origin.y, 0, 0);
    const __m128 place2d = _mm_castsi128_ps(_mm_setr_epi32(-1, -1, 0, 0));
    const auto select = [](__m128 mask, __m128 ifSet, __m128 otherwise) {
        return _mm_or_ps(_mm_and_ps(mask, ifSet), _mm_andnot_ps(mask, otherwise));
    };
    for (const Vertex& vertex : vertices) {
        const __m128 both = _mm_loadu_ps(&vertex.Position.x);
        // Spreads the vertex to x, x, u, v, to match the lanes of `byX`; the next line does the
        // same with y in all four lanes.
        const __m128 acrossAndUv = _mm_mul_ps(_mm_shuffle_ps(both, both, _MM_SHUFFLE(3, 2, 0, 0)), byX);
        const __m128 up = _mm_mul_ps(_mm_shuffle_ps(both, both, _MM_SHUFFLE(1, 1, 1, 1)), byY);
        // The lower lanes get the y part of the turn, while the upper ones get the place's offset
        // and are finished with that.
        const __m128 turnedAndUv = _mm_add_ps(acrossAndUv, select(place2d, up, offset));
        // Adds the origin to the position alone and passes the texture point through as it is.
        _mm_storeu_ps(&out->Position.x, select(place2d, _mm_add_ps(turnedAndUv, origin), turnedAndUv));
        out->Tint = isWhite(vertex.Tint) ? plainTint : Premultiplied(vertex.Tint * tint);
        ++out;
    }
#else
    for (const Vertex& vertex : vertices) {
        const Pixel color = isWhite(vertex.Tint) ? plainTint : Premultiplied(vertex.Tint * tint);
        *out++ = {mapping(vertex.Position), place.Offset + vertex.Uv * place.Scale, color};
    }
#endif
}

void DrawList::AddQuad(const Texture* texture, const Rect& area, const Rect& uv, const Matrix& transform, Color tint)
{
    if (tint.a <= 0)
        return;
    const Mapping mapping = _space.After(transform);
    // Called only for a real texture, since it reads through the pointer.
    const auto shrink = [&] {
        return ShrinkOf(*texture, uv.Size(), mapping.X * area.Width(), mapping.Y * area.Height());
    };
    const TexturePlace place = texture ? _textures.Place(texture->Source(), shrink()) : _textures.White();
    EmitQuad(area, uv, mapping, place, Premultiplied(tint));
}

void DrawList::AddRect(const Rect& area, const Matrix& transform, Color color)
{
    AddQuad(nullptr, area, {}, transform, color);
}

void DrawList::AddSprite(const Sprite& sprite, const Rect& area, const Matrix& transform, Color tint, SpriteFit fit)
{
    const Mapping mapping = _space.After(transform);
    // The length over which the whole picture is spread. A simple sprite fills the area, but
    // slices and tiles show the picture at its own size times the unit length, so their shrink
    // must not depend on the area.
    const Vec2 span = fit.Mode == DrawMode::Simple ? area.Size() : sprite.Size() * fit.UnitLength;
    const Vec2 across = mapping.X * span.x;
    const Vec2 up = mapping.Y * span.y;
    // The cross product gives the area of the turned or skewed picture: (100, 0) and (0, 50) give
    // 5000 pixels, too few for a hull. Zero means that it is flattened to a line or a point, and
    // nothing is drawn.
    const float pixelArea = std::abs(across.x * up.y - across.y * up.x);
    if (tint.a <= 0 || pixelArea == 0)
        return;

    const Texture& texture = sprite.GetTexture();
    const Rect uv = sprite.Uv();
    const TexturePlace place = _textures.Place(texture.Source(), ShrinkOf(texture, uv.Size(), across, up));
    const Pixel color = Premultiplied(tint);

    // Below this many pixels, a hull's triangles cost more than the transparent pixels that they spare.
    constexpr float SmallestHullArea = 200 * 200;
    if (fit.Mode == DrawMode::Sliced)
        AddSliced(sprite, area, mapping, fit.UnitLength, place, color);
    else if (fit.Mode == DrawMode::Tiled)
        AddTiled(sprite, area, mapping, fit.UnitLength, place, color);
    else if (pixelArea >= SmallestHullArea && !sprite.Hull().empty())
        AddHull(sprite, area, mapping, place, color);
    else
        EmitQuad(area, uv, mapping, place, color);
}

// Works out the shrink as AddSprite does for a simple sprite of this size, so that both ask the
// cache for the same one. A change to either calculation belongs in both.
void DrawList::Prefetch(const Sprite& sprite, Vec2 size, const Matrix& transform)
{
    const Mapping mapping = _space.After(transform);
    const Texture& texture = sprite.GetTexture();
    _textures.Prefetch(texture.Source(), ShrinkOf(texture, sprite.Uv().Size(), mapping.X * size.x, mapping.Y * size.y));
}

void DrawList::AddSliced(const Sprite& sprite, const Rect& area, const Mapping& mapping, float unitLength,
                         const TexturePlace& place, Pixel tint)
{
    const SliceBorder& border = sprite.Border();
    const Vec2 before(border.Left, border.Bottom);
    const Vec2 after(border.Right, border.Top);

    // In a rectangle too small for them the borders shrink, alike on both axes, so that round corners stay round.
    float scale = unitLength;
    // The tighter axis sets the scale for both: borders of 10 and 10 in a width of 15 give at most
    // 0.75. An axis without borders is passed over, as it would divide by zero.
    for (const int axis : {0, 1}) {
        if (before[axis] + after[axis] > 0)
            scale = std::min(scale, std::abs(area.Size()[axis]) / (before[axis] + after[axis]));
    }

    const Rect uv = sprite.Uv();
    const Vec2 uvPerUnit = uv.Size() / sprite.Size();
    // Four lines on each axis bound three columns and three rows, and neighbouring cells share a
    // line, so that no gap opens between them. The lines in the picture do not follow `scale`: a
    // shrunken border still shows its whole part of the picture.
    const Vec2 cuts[] = {area.Min, area.Min + before * scale, area.Max - after * scale, area.Max};
    const Vec2 uvCuts[] = {uv.Min, uv.Min + before * uvPerUnit, uv.Max - after * uvPerUnit, uv.Max};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const Vec2* lines) {
                return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
            };
            EmitQuad(cell(cuts), cell(uvCuts), mapping, place, tint);
        }
    }
}

void DrawList::AddTiled(const Sprite& sprite, const Rect& area, const Mapping& mapping, float unitLength,
                        const TexturePlace& place, Pixel tint)
{
    const Vec2 tile = sprite.Size() * unitLength;
    const Rect uv = sprite.Uv();
    const Rect clip = ClipBounds();
    // Rounds up, so that a partial tile fills the rest: tiles of 100 in a width of 250 give three
    // columns. AddSprite has already turned away tiles of zero size, which would divide by zero
    // here.
    const Int2 count = glm::ceil(area.Size() / tile);
    for (int row = 0; row < count.y; ++row) {
        for (int column = 0; column < count.x; ++column) {
            // Cuts the last tile at the area's edge. In the example above it is 50 wide and shows
            // the left half of the picture, so that it is cut off and not squeezed.
            const Rect cell{area.Min + tile * Vec2(column, row),
                            glm::min(area.Min + tile * Vec2(column + 1, row + 1), area.Max)};
            // Tiles outside the clip are dropped before they cost any vertices, which matters for
            // a large area of which little is in view.
            if (mapping(cell).Overlaps(clip))
                EmitQuad(cell, {uv.Min, PointWithin(uv, cell.Size() / tile)}, mapping, place, tint);
        }
    }
}

void DrawList::AddHull(const Sprite& sprite, const Rect& area, const Mapping& mapping, const TexturePlace& place,
                       Pixel tint)
{
    const std::span<const Vec2> hull = sprite.Hull();
    const auto base = static_cast<std::uint32_t>(_frame.Vertices.size());
    // A fan around the first corner has two triangles fewer than the hull has corners: 6 corners
    // make 4 triangles and 12 indices. This needs at least three corners, and a convex shape for
    // the fan to cover it exactly.
    std::uint32_t* index = Extend(place.Texture, 3 * (hull.size() - 2));
    for (std::uint32_t corner = 2; corner < hull.size(); ++corner)
        index = std::ranges::copy(std::array{base, base + corner - 1, base + corner}, index).out;

    // The hull hugs the picture; filtering spreads it a little further.
    constexpr float Slack = 1.02f;
    Vec2 middle{};
    for (const Vec2& corner : hull)
        middle += corner / static_cast<float>(hull.size());
    for (const Vec2& corner : hull) {
        // Moves each corner away from the middle, then holds it within the picture: around a
        // middle of 0.5, a corner at 0.9 goes to 0.908, but one at 1 stays there.
        const Vec2 point = glm::clamp(middle + (corner - middle) * Slack, 0.0f, 1.0f);
        _frame.Vertices.push_back({mapping(PointWithin(area, point)), place.Offset + point * place.Scale, tint});
    }
}

void DrawList::EmitQuad(const Rect& area, const Rect& uv, const Mapping& mapping, const TexturePlace& place, Pixel tint)
{
    const auto base = static_cast<std::uint32_t>(_frame.Vertices.size());
    // The two triangles share the diagonal from the first corner to the third, which relies on the
    // corners being added in order around the quad.
    std::ranges::copy(std::array{base, base + 1, base + 2, base, base + 2, base + 3}, Extend(place.Texture, 6));

    const auto addCorner = [&](Vec2 point, Vec2 texel) {
        _frame.Vertices.push_back({mapping(point), place.Offset + texel * place.Scale, tint});
    };
    addCorner(area.Min, uv.Min);
    addCorner({area.Max.x, area.Min.y}, {uv.Max.x, uv.Min.y});
    addCorner(area.Max, uv.Max);
    addCorner({area.Min.x, area.Max.y}, {uv.Min.x, uv.Max.y});
}

// Grows the last call if its whole state equals the current one, and otherwise starts a new one at
// the present end of the indices. Two quads in a row make one call of 12 indices; with a different
// clip between them they make two of 6. The returned pointer holds only until the next call of
// this method, as growing may move the indices.
std::uint32_t* DrawList::Extend(DeviceTexture texture, std::size_t indexCount)
{
    const std::size_t first = _frame.Indices.size();
    _state.Texture = texture;
    if (_frame.Calls.empty() || _frame.Calls.back().State != _state)
        _frame.Calls.push_back({_state, static_cast<std::uint32_t>(first)});
    _frame.Calls.back().IndexCount += static_cast<std::uint32_t>(indexCount);
    _frame.Indices.resize(first + indexCount);
    return _frame.Indices.data() + first;
}

// Multiplies in the material's tint, then weights each channel by alpha and rounds: (1, 0.5, 0) at
// alpha 0.5 becomes 128, 64, 0 and 128. When additive, the last is 0 and the others stay the same.
Pixel DrawList::Premultiplied(Color color) const
{
    color = color * _materialTint;
    const float alpha = Clamp01(color.a) * UINT8_MAX;
    const auto weighted = [alpha](float value) { return static_cast<std::uint8_t>(Clamp01(value) * alpha + 0.5f); };
    // With premultiplied blending, a colour that covers nothing is added.
    return {weighted(color.r), weighted(color.g), weighted(color.b), weighted(_isAdditive ? 0.0f : 1.0f)};
}

void DrawList::PushClip(const Rect& area)
{
    _outerClips.push_back(_state.Clip);
    const Rect outer = ClipBounds();
    const Rect pixels = _space(area);
    // Clamping to the outer clip means that a nested clip can only narrow it; an area wholly
    // outside ends up with no size. Both edges are rounded, not the size, so that adjoining areas
    // meet on the same pixel: 10.4 to 20.6 becomes 10 to 21.
    const Int2 min = glm::round(glm::clamp(pixels.Min, outer.Min, outer.Max));
    const Int2 max = glm::round(glm::clamp(pixels.Max, outer.Min, outer.Max));
    _state.Clip = {min, max - min};
}

// Needs a PushClip since the last SetSpace, which empties the stack; there must be an entry to
// take.
void DrawList::PopClip()
{
    _state.Clip = _outerClips.back();
    _outerClips.pop_back();
}

// Compares upright boxes, so a turned shape may count as visible when only its box reaches the
// clip.
bool DrawList::IsVisible(const Rect& bounds) const
{
    return _space(bounds).Overlaps(ClipBounds());
}

Rect DrawList::ClipBounds() const
{
    return {_state.Clip.Origin, _state.Clip.Origin + _state.Clip.Size};
}

} // namespace engine
