/*
 * Draws SVG markup with librsvg and cairo and turns the result into an engine image, together with
 * the box that it covers. Drawing an exact box is the base of everything. The trimmed variants
 * first ask librsvg for a rough box, draw that, look for the texels that are really painted and
 * crop to them. SVG boxes have y pointing down while image rows count from the bottom, so each
 * step between the two flips y.
 */
#include "bake/pictures/cutout.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace bake {
namespace {

using RsvgDocument = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;
using CairoSurface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using CairoContext = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

constexpr int LongestSideInTexels = 16384;

/// Keeps smooth sampling from cutting off the outermost texels.
constexpr int ClearRim = 2;

// Takes over the GError, which may be null. The message is copied before the error that owns it is
// freed.
[[noreturn]] void ThrowRsvgError(const Place& place, GError* error)
{
    const std::string reason = error ? error->message : "cannot be drawn";
    g_clear_error(&error);
    throw BakeError(place, reason);
}

// The view becomes the viewBox of a new root, so it fills whatever viewport is drawn later.
// Without preserveAspectRatio="none", a size rounded to whole texels would leave a thin margin: a
// box of 10.3 x 20 pixels at resolution 1 is drawn on 10 x 20 texels.
RsvgDocument OpenInRsvg(const std::string& markup, const SvgBox& view, const Place& place)
{
    const std::string document = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{} {} {} {}" preserveAspectRatio="none">{}</svg>)", view.X,
        view.Y, view.Width, view.Height, markup);
    GError* error = nullptr;
    const auto* bytes = reinterpret_cast<const guint8*>(document.data());
    RsvgDocument handle(rsvg_handle_new_from_data(bytes, document.size(), &error), g_object_unref);
    if (!handle)
        ThrowRsvgError(place, error);
    return handle;
}

// Cairo stores colours multiplied by alpha; this divides it out again, rounding to nearest. With
// alpha 128 a channel of 64 becomes (64 * 255 + 64) / 128 = 128. Clear texels return early, as
// they would divide by zero.
engine::Pixel StraightPixel(uint32_t premultipliedArgb)
{
    const uint32_t alpha = premultipliedArgb >> 24;
    if (alpha == 0)
        return {};
    const auto channel = [&](int shift) {
        return static_cast<uint8_t>(std::min((((premultipliedArgb >> shift) & 0xff) * 255 + alpha / 2) / alpha, 255u));
    };
    return {channel(16), channel(8), channel(0), static_cast<uint8_t>(alpha)};
}

engine::Image ImageOfSurface(cairo_surface_t* surface)
{
    cairo_surface_flush(surface);
    engine::Image image(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
    const unsigned char* row = cairo_image_surface_get_data(surface);
    // Cairo's first row is the top one, the image's row 0 the bottom one.
    for (int y = image.Height() - 1; y >= 0; --y) {
        for (int x = 0; x < image.Width(); ++x)
            image.At(x, y) = StraightPixel(reinterpret_cast<const uint32_t*>(row)[x]);
        row += cairo_image_surface_get_stride(surface);
    }
    return image;
}

/// The smallest box around this one whose edges lie on the texel grid through the origin.
SvgBox SnappedToTexels(const SvgBox& box, double resolution)
{
    // At resolution 2.25 a box from 0.3 to 1 spans texels 0.675 to 2.25, which widens to 0 to 3.
    const double left = std::floor(box.X * resolution) / resolution;
    const double top = std::floor(box.Y * resolution) / resolution;
    const double right = std::ceil((box.X + box.Width) * resolution) / resolution;
    const double bottom = std::ceil((box.Y + box.Height) * resolution) / resolution;
    return {left, top, right - left, bottom - top};
}

} // namespace

// The pivot is a fraction of the box, counted from the bottom left. A box with X -50, Y -100,
// width 200 and height 150 has its pivot at (0.25, 0.33) and is 2 x 1.5 units large. The box must
// not be empty, since its sides are divisors.
engine::SpriteShape Raster::Shape() const
{
    return {.Size = glm::vec2(Box.Width / SvgPixelsPerUnit, Box.Height / SvgPixelsPerUnit),
            .Pivot = glm::vec2(-Box.X / Box.Width, (Box.Y + Box.Height) / Box.Height)};
}

// At resolution 1 a texel is a pixel, which is what makes the box whole.
SvgBox Cutout::Bounds() const
{
    return RasteriseTrimmed(1, 0).Box;
}

Raster Cutout::Rasterise(double resolution) const
{
    return RasteriseTrimmed(resolution, ClearRim);
}

Raster Cutout::Rasterise(const SvgBox& box, double resolution) const
{
    // A sliver that rounds to nothing still gets one texel.
    const double width = std::max(std::round(box.Width * resolution), 1.0);
    const double height = std::max(std::round(box.Height * resolution), 1.0);
    if (std::max(width, height) > LongestSideInTexels)
        throw BakeError(_place, fmt::format("{} x {} texels is too large; cut the picture into pieces", width, height));

    const RsvgDocument document = OpenInRsvg(_markup, box, _place);
    const CairoSurface surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(width), static_cast<int>(height)),
        cairo_surface_destroy);
    const CairoContext context(cairo_create(surface.get()), cairo_destroy);
    const RsvgRectangle viewport{0, 0, width, height};
    GError* error = nullptr;
    if (!rsvg_handle_render_document(document.get(), context.get(), &viewport, &error))
        ThrowRsvgError(_place, error);
    // The box is returned as asked, not as rounded, so size and pivot stay exact.
    return {ImageOfSurface(surface.get()), box};
}

/// librsvg measures the shapes, which is too much where they are clipped and too little where they are blurred.
SvgBox Cutout::RoughBounds() const
{
    constexpr double PageSize = 1000;
    // View and viewport are equal, so the measured ink is already in the drawing's own pixels.
    const RsvgDocument document = OpenInRsvg(_markup, {0, 0, PageSize, PageSize}, _place);
    const RsvgRectangle viewport{0, 0, PageSize, PageSize};
    RsvgRectangle ink{};
    GError* error = nullptr;
    if (!rsvg_handle_get_geometry_for_layer(document.get(), nullptr, &viewport, &ink, nullptr, &error))
        ThrowRsvgError(_place, error);

    const SvgBox shapes{ink.x, ink.y, ink.width, ink.height};
    if (shapes.IsEmpty())
        return {};
    // Only a text search, so it can be true where nothing blurs. That costs a larger drawing,
    // which the trimming cuts down again. Shapes of 100 x 300 grow by 150 on each side, and none
    // by more than 200.
    const bool mayBlur = _markup.find("filter") != std::string::npos;
    return shapes.Grown(mayBlur ? std::min(std::max(shapes.Width, shapes.Height) / 2, 200.0) : 1);
}

Raster Cutout::RasteriseTrimmed(double resolution, int rim) const
{
    const SvgBox rough = RoughBounds();
    if (rough.IsEmpty())
        return {};
    // Snapping makes each texel exactly 1 / resolution pixels wide, which the conversion back to
    // pixels below relies on.
    const auto [image, box] = Rasterise(SnappedToTexels(rough, resolution), resolution);

    int left = image.Width();
    int bottom = image.Height();
    int right = 0;
    int top = 0;
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            if (image.At(x, y).A == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            bottom = std::min(bottom, y);
            top = y + 1;
        }
    }
    // With no painted texel, left is still the image's width and right is still 0.
    if (left >= right)
        return {};

    // Rows count from the bottom but box.Y is the upper edge, so the clear rows above are Height -
    // top. In an image 10 high with top at 8, at resolution 2, the paint starts 1 pixel below
    // box.Y.
    const SvgBox painted{box.X + left / resolution, box.Y + (image.Height() - top) / resolution,
                         (right - left) / resolution, (top - bottom) / resolution};
    // Image and box grow by the same rim, or the picture would shift against its pivot. The crop
    // may begin at a negative texel.
    return {image.Cropped(left - rim, bottom - rim, right - left + 2 * rim, top - bottom + 2 * rim),
            painted.Grown(rim / resolution)};
}

} // namespace bake
