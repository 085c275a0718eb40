#include "engine/ui/label.h"

#include "engine/ui/font.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/typeface.h"

namespace engine {
namespace {

void BlendInk(Pixel& pixel, Color ink, float coverage)
{
    const auto blend = [alpha = ink.a * coverage](std::uint8_t& channel, float towards) {
        channel = static_cast<std::uint8_t>(RoundToInt(Lerp<float>(channel, towards * UINT8_MAX, alpha)));
    };
    blend(pixel.R, ink.r);
    blend(pixel.G, ink.g);
    blend(pixel.B, ink.b);
    blend(pixel.A, 1);
}

} // namespace

void DrawLabel(Image& picture, std::string_view text, Vec2 at, const LabelStyle& style)
{
    TextLayout layout;
    layout.Shape(WithoutMarkup(text), Font::Default(), {.Bold = style.Bold});
    layout.Arrange({.Size = style.Size, .Align = style.Pivot.x});
    const Vec2 origin = at + layout.Extent() * (Vec2(0, 1) - style.Pivot);

    for (const TextLayout::Glyph& glyph : layout.Glyphs()) {
        if (!glyph.IsVisible())
            continue;
        const Typeface::Bitmap bitmap = glyph.Face->Rasterize(glyph.Index, style.Size);
        const Int2 corner = Int2(glm::round(origin + glyph.Pen + glyph.EmOffset * style.Size)) + bitmap.Corner;
        for (int i = 0; i < std::ssize(bitmap.Coverage); ++i) {
            const Int2 place = corner + Int2(i % bitmap.Size.x, i / bitmap.Size.x);
            if (picture.Contains(place.x, place.y))
                BlendInk(picture.At(place.x, place.y), style.Ink, static_cast<float>(bitmap.Coverage[i]) / UINT8_MAX);
        }
    }
}

} // namespace engine
