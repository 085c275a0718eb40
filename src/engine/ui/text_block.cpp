/*
 * Lays out and draws a text, redoing only the stages whose inputs have changed. Shape turns the
 * string into glyphs, LayOut and Measure arrange these into lines, and Draw places them in a box.
 * Both kinds of arrangement share _layout, so a reference from LayOut shows something else once
 * Measure or a LayOut with another box has rearranged it.
 */
#include "engine/ui/text_block.h"

#include "engine/render/draw_list.h"
#include "engine/ui/glyph_cache.h"

namespace engine {
namespace {

// In ems from the baseline.
constexpr float UnderlineTop = -0.1f;
constexpr float UnderlineBottom = -0.16f;

Color SpanColor(const SpanStyle& style, Color label)
{
    if (!style.Rgba)
        return label;
    // Red is in the highest byte and alpha in the lowest. The label's alpha still counts, so a
    // span with a colour of its own fades along with its label.
    const auto channel = [&](int shift) { return static_cast<float>(*style.Rgba >> shift & 0xff) / 0xff; };
    return {channel(24), channel(16), channel(8), channel(0) * label.a};
}

} // namespace

const TextLayout& TextBlock::LayOut(Vec2 box)
{
    Shape();
    const Fitting fitting{OptionsAt(box.x), box, ShrinkTo};
    // Without ShrinkTo the smallest size allowed is the full one, so nothing shrinks.
    if (std::exchange(_fitted, fitting) != fitting) {
        const Vec2 room{box.x > 0 ? box.x : TextLayout::Unbounded, box.y > 0 ? box.y : TextLayout::Unbounded};
        _layout.ArrangeToFit(fitting.Options, room, ShrinkTo.value_or(FontSize));
    }
    return _layout;
}

Vec2 TextBlock::Measure(float width)
{
    Shape();
    const TextLayout::Options options = OptionsAt(width);
    // Slot 0 is for unbounded text and slot 1 for wrapped, so asking for both in turn does not
    // push either out.
    auto& measured = _measured[options.Width == TextLayout::Unbounded ? 0 : 1];
    if (!measured || measured->first != options) {
        _layout.Arrange(options);
        // Arranging has overwritten the lines made for a box, so the next LayOut must not take
        // them for current.
        _fitted.reset();
        measured = {options, _layout.Extent()};
    }
    return measured->second;
}

Rect TextBlock::AreaIn(const Rect& box)
{
    const Vec2 extent = LayOut(box.Size()).Extent();
    // An extent of 120 in a box of 200, aligned at 0.5, starts 40 in; one of 260 starts 30 before
    // the box.
    const Vec2 corner = box.Min + (box.Size() - extent) * Align.At;
    return {corner, corner + extent};
}

Rect TextBlock::InkAreaIn(const Rect& box)
{
    const Rect area = AreaIn(box);
    const float overhang = Outline + FontSize / 4;
    return {area.Min - overhang, area.Max + overhang};
}

void TextBlock::Draw(DrawList& list, const Rect& box, const Matrix& transform, Color color)
{
    const Rect area = AreaIn(box);
    const Vec2 origin{area.Min.x, area.Max.y};
    // Read after AreaIn, which may have shrunk the text below the FontSize field.
    const float size = _layout.FontSize();
    const float pixelsPerUnit = list.PixelsPerUnit(transform);
    GlyphCache& cache = State<GlyphCache>();

    const auto drawGlyph = [&](const TextLayout::Glyph& glyph, float grow, Color tint) {
        const float em = size * glyph.Style->Scale;
        const Vec2 pen = origin + glyph.Pen + glyph.EmOffset * size;
        // Glyphs out of sight are dropped before the cache is asked for a picture.
        if (!glyph.IsVisible() || !list.IsVisible(Rect::Around(pen, Vec2(3 * em)).Transformed(transform)))
            return;
        const GlyphCache::Picture& picture = cache.Find(*glyph.Face, glyph.Index, em * pixelsPerUnit, grow);
        if (picture.Ink)
            list.AddQuad(picture.Ink.get(), {pen + picture.Area.Min * em, pen + picture.Area.Max * em},
                         {{0, 0}, {1, 1}}, transform, tint);
    };

    // All outlines go down before any letter, or a glyph's outline would cover its left neighbour.
    // The width is passed in ems, so it shrinks with the text.
    if (Outline > 0) {
        for (const TextLayout::Glyph& glyph : _layout.Glyphs())
            drawGlyph(glyph, Outline / FontSize, OutlineColor.WithAlpha(OutlineColor.a * color.a));
    }
    for (const TextLayout::Glyph& glyph : _layout.Glyphs()) {
        const Color tint = SpanColor(*glyph.Style, color);
        drawGlyph(glyph, 0, tint);
        if (glyph.Style->Underline) {
            const Vec2 pen = origin + glyph.Pen;
            // Drawn for invisible glyphs too, so the line runs on under spaces, but it ends where
            // the laid-out area does.
            const float end = std::min(pen.x + glyph.EmAdvance * size, area.Max.x);
            list.AddRect({{pen.x, pen.y + UnderlineBottom * size}, {end, pen.y + UnderlineTop * size}}, transform,
                         tint);
        }
    }
}

void TextBlock::Shape()
{
    // Only what shaping depends on is compared. Wrapping, alignment and line spacing go through
    // OptionsAt and cost a new arrangement at most.
    if (_shaped && _shaped->Text == Text && _shaped->Family == Family && _shaped->FontSize == FontSize &&
        _shaped->Bold == Bold && _shaped->Rich == Rich)
        return;
    _layout.Shape(Rich ? ParseMarkup(Text, FontSize) : WithoutMarkup(Text), Family ? *Family : Font::Default(),
                  {.Bold = Bold});
    _shaped = {Text, Family, FontSize, Bold, Rich};
    _fitted.reset();
    std::ranges::fill(_measured, std::nullopt);
}

TextLayout::Options TextBlock::OptionsAt(float width) const
{
    return {.Size = FontSize,
            .Width = Wrap && width > 0 ? width : TextLayout::Unbounded,
            .Align = Align.At.x,
            .LineSpacing = LineSpacing};
}

} // namespace engine
