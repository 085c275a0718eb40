/*
 * Paints frames in ordinary memory, triangle by triangle, from textures kept as pixel arrays.
 * `DrawToImage` lays a canvas over the background colour, lets it paint the calls in their order
 * and moves the picture out; `Draw` keeps that picture for `ReadWindow`. Two shortcuts save work:
 * what an opaque cover hides is skipped, and a triangle of a single colour is filled without
 * sampling. Other triangles go through `Sample`, `Shade` and `Blend` pixel by pixel.
 */
#include "engine/render/backend/graphics_device.h"

#include "engine/core/math.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace engine {
namespace {

/// The device's colours are premultiplied, and so are these.
Color FromPixel(Pixel pixel)
{
    // 255 times this comes out at exactly 1 in spite of the rounding, and the tests for `a >= 1`
    // below depend on that to know an opaque colour.
    constexpr float Unit = 1.0f / 255;
    return {pixel.R * Unit, pixel.G * Unit, pixel.B * Unit, pixel.A * Unit};
}

/// To the nearest level, as the graphics processor stores a colour.
std::uint8_t Level(float value)
{
    // Limited before the cast, since a float outside the range of the byte has no defined
    // conversion. 0.5 gives 127.5 and becomes 128.
    return static_cast<std::uint8_t>(std::clamp(std::nearbyint(value * 255), 0.0f, 255.0f));
}

Pixel ToPixel(const Color& color)
{
    return {Level(color.r), Level(color.g), Level(color.b), Level(color.a)};
}

/// Premultiplied, as the device's textures hold them; lower left first.
struct Texels {
    glm::ivec2 Size{};
    std::vector<Pixel> Pixels;

    const Pixel& At(int x, int y) const { return Pixels[static_cast<std::size_t>(y) * Size.x + x]; }

    /// Filtered linearly between the four nearest texels, clamped at the edges.
    Color Sample(glm::vec2 uv) const
    {
        // Texel centres lie at halves, hence the shift. In a texture 4 wide, a u of 0.5 gives 1.5,
        // which mixes texels 1 and 2 evenly. A u of 0 gives -0.5, between texels -1 and 0, and the
        // clamp turns both into texel 0.
        const glm::vec2 at = uv * glm::vec2(Size) - 0.5f;
        const glm::vec2 low = glm::floor(at);
        const glm::vec2 weight = at - low;
        const auto clampX = [this](int x) { return std::clamp(x, 0, Size.x - 1); };
        const auto clampY = [this](int y) { return std::clamp(y, 0, Size.y - 1); };
        const int x0 = clampX(static_cast<int>(low.x));
        const int x1 = clampX(static_cast<int>(low.x) + 1);
        const int y0 = clampY(static_cast<int>(low.y));
        const int y1 = clampY(static_cast<int>(low.y) + 1);
        const Color below = Extrapolate(FromPixel(At(x0, y0)), FromPixel(At(x1, y0)), weight.x);
        const Color above = Extrapolate(FromPixel(At(x0, y1)), FromPixel(At(x1, y1)), weight.x);
        return Extrapolate(below, above, weight.y);
    }

    /// The one colour that every texel sampled within these bounds has, if they all have one.
    std::optional<Pixel> OneColourWithin(glm::vec2 lowUv, glm::vec2 highUv) const
    {
        constexpr int MostTexelsLookedAt = 64 * 64;
        // Rounding outwards takes in both neighbours that `Sample` would mix at either end. At 1.5
        // those are texels 1 and 2; on a whole number the second has no weight and can be left
        // out.
        const glm::ivec2 low = glm::clamp(glm::ivec2(glm::floor(lowUv * glm::vec2(Size) - 0.5f)), {0, 0}, Size - 1);
        const glm::ivec2 high = glm::clamp(glm::ivec2(glm::ceil(highUv * glm::vec2(Size) - 0.5f)), {0, 0}, Size - 1);
        // Past 4096 texels the answer is nothing even if they are all alike; the callers then only
        // lose a shortcut.
        if ((high.x - low.x + 1) * (high.y - low.y + 1) > MostTexelsLookedAt)
            return std::nullopt;
        const Pixel first = At(low.x, low.y);
        for (int y = low.y; y <= high.y; ++y)
            for (int x = low.x; x <= high.x; ++x)
                if (At(x, y) != first)
                    return std::nullopt;
        return first;
    }
};

/// Paints on the processor what the simplest frames hold: pictures and fills, without masks, blended as the graphics
/// device blends them. What differs from the device's picture is a level here and there where it filters.
class Canvas {
public:
    explicit Canvas(glm::ivec2 size, Pixel background) : _size(size), _picture(size.x, size.y, background) {}

    static bool CanPaint(const DeviceFrame& frame)
    {
        return std::ranges::all_of(frame.Calls, [](const DrawCall& call) {
            return call.State.Stencil == StencilUse::None &&
                   (call.State.Program == DeviceProgram::Plain || call.State.Program == DeviceProgram::Fill);
        });
    }

    void Paint(const DeviceFrame& frame, const std::unordered_map<DeviceTexture, Texels>& textures)
    {
        const auto texelsOf = [&](const DrawCall& call) -> const Texels& {
            // A texture that is missing or not yet written counts as one white texel, which leaves
            // the tint as it is. Static, because the lambda returns a reference to it.
            static const Texels White{{1, 1}, {Pixel{255, 255, 255, 255}}};
            const auto found = textures.find(call.State.Texture);
            return found != textures.end() && !found->second.Pixels.empty() ? found->second : White;
        };
        // What lies under the last opaque cover of the whole picture is never seen.
        std::size_t firstCall = 0;
        std::uint32_t firstIndex = frame.Calls.empty() ? 0 : frame.Calls.front().FirstIndex;
        // Looks from the last quad back to the first, so that the topmost cover wins. If that is
        // the fourth quad of call 2, painting starts at that call's `FirstIndex` + 18, and calls 0
        // and 1 are left out.
        for (std::size_t call = frame.Calls.size(); call-- > 0 && firstCall == 0;) {
            const DrawCall& drawn = frame.Calls[call];
            for (std::uint32_t quad = drawn.IndexCount / 6; quad-- > 0;) {
                if (CoversWhole(frame, drawn, texelsOf(drawn), drawn.FirstIndex + quad * 6)) {
                    firstCall = call;
                    firstIndex = drawn.FirstIndex + quad * 6;
                    break;
                }
            }
        }
        for (std::size_t index = firstCall; index < frame.Calls.size(); ++index) {
            const DrawCall& call = frame.Calls[index];
            const Texels& texels = texelsOf(call);
            const std::uint32_t end = call.FirstIndex + call.IndexCount;
            for (std::uint32_t at = index == firstCall ? firstIndex : call.FirstIndex; at + 2 < end; at += 3)
                PaintTriangle(call.State, texels,
                              {&frame.Vertices[frame.Indices[at]], &frame.Vertices[frame.Indices[at + 1]],
                               &frame.Vertices[frame.Indices[at + 2]]});
        }
    }

    Image TakePicture() && { return std::move(_picture); }

private:
    /// Whether the two triangles from `first` on are a rectangle of one opaque colour over all of the picture.
    bool CoversWhole(const DeviceFrame& frame, const DrawCall& call, const Texels& texels, std::uint32_t first) const
    {
        const PixelRect& clip = call.State.Clip;
        if (glm::any(glm::greaterThan(clip.Origin, glm::ivec2(0))) ||
            glm::any(glm::lessThan(clip.Origin + clip.Size, _size)))
            return false;
        const DeviceVertex& one = frame.Vertices[frame.Indices[first]];
        glm::vec2 low = one.Position;
        glm::vec2 high = one.Position;
        glm::vec2 uvLow = one.Uv;
        glm::vec2 uvHigh = one.Uv;
        for (std::uint32_t at = first; at < first + 6; ++at) {
            const DeviceVertex& vertex = frame.Vertices[frame.Indices[at]];
            if (vertex.Tint != one.Tint)
                return false;
            low = glm::min(low, vertex.Position);
            high = glm::max(high, vertex.Position);
            uvLow = glm::min(uvLow, vertex.Uv);
            uvHigh = glm::max(uvHigh, vertex.Uv);
        }
        if (glm::any(glm::greaterThan(low, glm::vec2(0))) || glm::any(glm::lessThan(high, glm::vec2(_size))))
            return false;
        // Each corner of a rectangle, and the two triangles its halves.
        for (std::uint32_t at = first; at < first + 6; ++at) {
            const glm::vec2 corner = frame.Vertices[frame.Indices[at]].Position;
            if ((corner.x != low.x && corner.x != high.x) || (corner.y != low.y && corner.y != high.y))
                return false;
        }
        const auto area = [&](std::uint32_t at) {
            const glm::vec2 a = frame.Vertices[frame.Indices[at]].Position;
            const glm::vec2 b = frame.Vertices[frame.Indices[at + 1]].Position;
            const glm::vec2 c = frame.Vertices[frame.Indices[at + 2]].Position;
            return std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
        };
        const glm::vec2 size = high - low;
        if (area(first) + area(first + 3) != size.x * size.y || area(first) == 0 || area(first + 3) == 0)
            return false;
        const std::optional<Pixel> texel = texels.OneColourWithin(uvLow, uvHigh);
        // Tests the shaded colour and not just the texel, since a translucent tint lets what lies
        // below show through.
        return texel && Shade(call.State, FromPixel(*texel) * FromPixel(one.Tint)).a >= 1;
    }

    /// A colour as the program makes it of the texel and the tint.
    static Color Shade(const DrawState& state, const Color& texel)
    {
        if (state.Program != DeviceProgram::Fill)
            return texel;
        const glm::vec4& wash = state.Parameters[0];
        const float amount = std::clamp(wash.a, 0.0f, 1.0f);
        // The wash colour comes without alpha multiplied in, so it is scaled by the texel's alpha
        // to match. Full red over a texel of alpha 0.5 gives (0.5, 0, 0, 0.5): the coverage stays
        // and only the colour changes.
        const Color washed = Color{wash.r, wash.g, wash.b, 1} * texel.a;
        return Extrapolate(texel, washed.WithAlpha(texel.a), amount);
    }

    // The target keeps the share that the source's alpha leaves. (0.5, 0, 0, 0.5) over opaque
    // white gives (1, 0.5, 0.5, 1), stored as 255, 128, 128, 255. An opaque source replaces the
    // target outright.
    void Blend(Pixel& target, const Color& source) const
    {
        target = ToPixel(source.a >= 1 ? source : source + FromPixel(target) * (1 - source.a));
    }

    void PaintTriangle(const DrawState& state, const Texels& texels, std::array<const DeviceVertex*, 3> corner)
    {
        const auto cross = [](glm::vec2 a, glm::vec2 b, glm::vec2 c) {
            return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        };
        // Twice the signed area: 16 for (0, 0), (4, 0), (0, 4), and negative for corners that run
        // clockwise. Swapping two of those makes the inside positive for each edge below. Flat
        // triangles leave before the division.
        float area = cross(corner[0]->Position, corner[1]->Position, corner[2]->Position);
        if (area == 0)
            return;
        if (area < 0) {
            std::swap(corner[1], corner[2]);
            area = -area;
        }
        const float perArea = 1 / area;
        const glm::vec2 p[3] = {corner[0]->Position, corner[1]->Position, corner[2]->Position};

        // Each edge as a x + b y + c, positive inside. A pixel whose centre lies on an edge shared by two triangles
        // belongs to one of them alone, by which way the edge runs.
        struct Edge {
            float A, B, C;
            bool TakesTies;
        };
        Edge edges[3];
        // Edge i lies opposite corner i, so its value divided by `area` is that corner's weight.
        // For (0, 0), (4, 0), (0, 4), edge 0 becomes -4 x - 4 y + 16, which is 16 at corner 0 and
        // 0 along the edge itself. A neighbour runs along a shared edge in the other direction, so
        // just one of the two takes ties; here the left and bottom edges do.
        for (int i = 0; i < 3; ++i) {
            const glm::vec2 from = p[(i + 1) % 3];
            const glm::vec2 to = p[(i + 2) % 3];
            const glm::vec2 along = to - from;
            edges[i] = {-along.y, along.x, along.y * from.x - along.x * from.y,
                        along.y < 0 || (along.y == 0 && along.x > 0)};
        }

        const PixelRect& clip = state.Clip;
        // Clip, canvas and the triangle's bounds together limit the rows and columns. Later steps
        // only narrow this box, which keeps writes inside the picture. The bounds are rounded
        // outwards, and the edge tests drop the surplus.
        const glm::ivec2 clipLow = glm::max(clip.Origin, glm::ivec2(0));
        const glm::ivec2 clipHigh = glm::min(clip.Origin + clip.Size, _size);
        const glm::vec2 low = glm::min(p[0], glm::min(p[1], p[2]));
        const glm::vec2 high = glm::max(p[0], glm::max(p[1], p[2]));
        const int firstRow = std::max(clipLow.y, static_cast<int>(std::floor(low.y)));
        const int lastRow = std::min(clipHigh.y - 1, static_cast<int>(std::ceil(high.y)));
        const int firstColumn = std::max(clipLow.x, static_cast<int>(std::floor(low.x)));
        const int lastColumn = std::min(clipHigh.x - 1, static_cast<int>(std::ceil(high.x)));

        const Color tint[3] = {FromPixel(corner[0]->Tint), FromPixel(corner[1]->Tint), FromPixel(corner[2]->Tint)};
        std::optional<Color> constant;
        if (corner[0]->Tint == corner[1]->Tint && corner[1]->Tint == corner[2]->Tint) {
            const glm::vec2 uvLow = glm::min(corner[0]->Uv, glm::min(corner[1]->Uv, corner[2]->Uv));
            const glm::vec2 uvHigh = glm::max(corner[0]->Uv, glm::max(corner[1]->Uv, corner[2]->Uv));
            if (const std::optional<Pixel> texel = texels.OneColourWithin(uvLow, uvHigh))
                constant = Shade(state, FromPixel(*texel) * tint[0]);
        }

        for (int y = firstRow; y <= lastRow; ++y) {
            const float centreY = static_cast<float>(y) + 0.5f;
            // The row's span, from each edge's crossing.
            int from = firstColumn;
            int to = lastColumn;
            for (const Edge& edge : edges) {
                const float rest = edge.B * centreY + edge.C;
                // A level edge has no crossing: the row is wholly inside or wholly outside it.
                // Outside, the span is made empty, and it stays so because further edges only
                // raise `from` and lower `to`.
                if (edge.A == 0) {
                    if (rest < 0 || (rest == 0 && !edge.TakesTies))
                        to = from - 1;
                    continue;
                }
                // Inside where A (x + 0.5) + rest > 0, or = 0 on a tie that it takes.
                const float crossing = -rest / edge.A - 0.5f;
                // Take row 0 of (0, 0), (4, 0), (0, 4). The slanted edge crosses at 3, right on
                // the centre of pixel 3, and takes no ties, so `to` becomes 2; the left edge
                // crosses at -0.5, so `from` is 0. Pixel 3 is left to a triangle across the
                // slanted edge.
                if (edge.A > 0) {
                    const float first = std::ceil(crossing);
                    from = std::max(from, static_cast<int>(first == crossing && !edge.TakesTies ? first + 1 : first));
                } else {
                    const float last = std::floor(crossing);
                    to = std::min(to, static_cast<int>(last == crossing && !edge.TakesTies ? last - 1 : last));
                }
            }
            Pixel* row = &_picture.At(0, y);
            if (constant) {
                // The end of the fill is held at `from` or later, as an empty span may have `to`
                // well below it and would turn the range around.
                if (constant->a >= 1)
                    std::fill(row + from, row + std::max(from, to + 1), ToPixel(*constant));
                else
                    for (int x = from; x <= to; ++x)
                        Blend(row[x], *constant);
                continue;
            }
            for (int x = from; x <= to; ++x) {
                const glm::vec2 centre(static_cast<float>(x) + 0.5f, centreY);
                float weight[3];
                // The three weights add up to 1 but for rounding, which can also push one slightly
                // below 0 near an edge; hence the limit. At (0.5, 0.5) in (0, 0), (4, 0), (0, 4)
                // they are 0.75, 0.125 and 0.125.
                for (int i = 0; i < 3; ++i)
                    weight[i] = std::max(0.0f, (edges[i].A * centre.x + edges[i].B * centre.y + edges[i].C) * perArea);
                const glm::vec2 uv = corner[0]->Uv * weight[0] + corner[1]->Uv * weight[1] + corner[2]->Uv * weight[2];
                const Color tinted = tint[0] * weight[0] + tint[1] * weight[1] + tint[2] * weight[2];
                Blend(row[x], Shade(state, texels.Sample(uv) * tinted));
            }
        }
    }

    glm::ivec2 _size;
    Image _picture;
};

class SoftwareDevice final : public GraphicsDevice {
public:
    int MaxTextureSide() const override { return MostTextureSide; }

    DeviceTexture CreateTexture(glm::ivec2 size) override
    {
        _textures[++_lastTexture].Size = size;
        return _lastTexture;
    }

    void WriteTexture(DeviceTexture texture, glm::ivec2 origin, const Image& pixels) override
    {
        // Writes to a number that was never created, or has been deleted, are ignored.
        const auto found = _textures.find(texture);
        if (found == _textures.end())
            return;
        Texels& texels = found->second;
        if (texels.Pixels.empty())
            texels.Pixels.assign(static_cast<std::size_t>(texels.Size.x) * texels.Size.y, Pixel{});
        // Pixels that fall outside the texture are skipped one by one, so an image placed at (-1,
        // 0) loses its first column and keeps what fits.
        for (int y = 0; y < pixels.Height(); ++y)
            for (int x = 0; x < pixels.Width(); ++x)
                if (glm::ivec2 at = origin + glm::ivec2(x, y);
                    at.x >= 0 && at.y >= 0 && at.x < texels.Size.x && at.y < texels.Size.y)
                    texels.Pixels[static_cast<std::size_t>(at.y) * texels.Size.x + at.x] = pixels.At(x, y);
    }

    void DeleteTexture(DeviceTexture texture) override { _textures.erase(texture); }

    bool Draw(const DeviceFrame& frame) override
    {
        if (!Canvas::CanPaint(frame))
            return false;
        _picture = DrawToImage(frame);
        return true;
    }

    Image ReadWindow() override { return _picture; }
    float RedrawnShare() const override { return _picture.IsEmpty() ? 0 : 1; }

    Image DrawToImage(const DeviceFrame& frame) override
    {
        const glm::vec4& ground = frame.Background;
        Canvas canvas(frame.Size, ToPixel({ground.r, ground.g, ground.b, ground.a}));
        // A frame that cannot be painted comes back as its background alone, which is why `Draw`
        // asks first and keeps its last picture.
        if (Canvas::CanPaint(frame))
            canvas.Paint(frame, _textures);
        return std::move(canvas).TakePicture();
    }

private:
    static constexpr int MostTextureSide = 4096;

    std::unordered_map<DeviceTexture, Texels> _textures;
    DeviceTexture _lastTexture = 0;
    Image _picture;
};

} // namespace

std::unique_ptr<GraphicsDevice> CreateSoftwareDevice()
{
    return std::make_unique<SoftwareDevice>();
}

} // namespace engine
