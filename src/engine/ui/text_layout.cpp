/*
 * Turns styled text into placed glyphs in two steps. Shape makes glyphs measured in ems, which
 * hold for every size, and Arrange breaks them into lines and gives each glyph its pen for one
 * size and width. ArrangeToFit repeats only the second step while it looks for a size. The lookups
 * at the end read the lines and pens, so they need an Arrange after the latest Shape.
 */
#include "engine/ui/text_layout.h"

#include "engine/ui/font.h"
#include "engine/ui/typeface.h"

#include <algorithm>

namespace engine {
namespace {

using GlyphKind = TextLayout::Glyph::Kind;

// A box made exactly as wide as its text must not wrap it through rounding.
constexpr float FitTolerance = 1.0001f;
// Each step halves the range: between sizes 12 and 40 the result ends within 28 / 128, about 0.22,
// of the largest that fits.
constexpr int FitSearchSteps = 7;

// Sees a single byte, so a character of several UTF-8 bytes, such as a no-break space, counts as a
// letter and gives no place to break.
GlyphKind KindOfCharacter(char character)
{
    switch (character) {
    case '\n': return GlyphKind::LineEnd;
    case ' ':
    case '\t':
    case '\r': return GlyphKind::Blank;
    case '-': return GlyphKind::Hyphen;
    default: return GlyphKind::Letter;
    }
}

} // namespace

void TextLayout::Shape(StyledText text, const Font& font, SpanStyle base)
{
    // Comes before the loop because the glyphs keep pointers to the spans stored here.
    _text = std::move(text);
    _glyphs.clear();
    // Makes the next Arrange run even when its options are the same as before.
    _isArranged = false;

    for (const auto& [begin, end, style] : _text.Spans) {
        const Typeface& face = font.Face({.Bold = base.Bold || style.Bold, .Italic = base.Italic || style.Italic});
        for (const Typeface::Glyph& shaped : face.Shape(std::string_view(_text.Text).substr(begin, end - begin))) {
            // The typeface counts bytes from the start of the span: byte 3 of a span that begins
            // at 10 is byte 13 of the text.
            const std::size_t byte = begin + shaped.Byte;
            // Line break characters keep their glyphs, so that a caret can find them, but have no
            // width.
            const bool takesRoom = _text.Text[byte] != '\n' && _text.Text[byte] != '\r';
            _glyphs.push_back({.Face = &face,
                               .Style = &style,
                               .Index = shaped.Index,
                               .Byte = byte,
                               .Is = KindOfCharacter(_text.Text[byte]),
                               .EmAdvance = takesRoom ? shaped.Advance * style.Scale : 0,
                               .EmOffset = shaped.Offset * style.Scale});
        }
    }
}

void TextLayout::Arrange(const Options& options)
{
    if (_isArranged && options == _options)
        return;
    _options = options;
    _isArranged = true;
    _splitsAWord = false;
    _extent = {};
    _lines.clear();

    // FindLineEnd returns more than `begin` whenever glyphs are left, so this loop ends.
    for (std::size_t begin = 0; begin < _glyphs.size(); begin = _lines.back().End)
        AddLine(begin, FindLineEnd(begin));
    // Empty text, or text that ends in a line break, gets an empty last line. So there is at least
    // one line, which LineAt, CaretAt and ByteAt rely on.
    if (_glyphs.empty() || _glyphs.back().Is == GlyphKind::LineEnd)
        AddLine(_glyphs.size(), _glyphs.size());

    // Needs a second pass, since the widest line is known only now. With an extent of 100, a line
    // of 60 and an Align of 0.5, Left is 20.
    for (Line& line : _lines) {
        line.Left = (_extent.x - line.Width) * options.Align;
        float x = line.Left;
        for (std::size_t i = line.Begin; i < line.End; ++i) {
            _glyphs[i].Pen = {x, line.Baseline};
            x += _glyphs[i].EmAdvance * options.Size;
        }
    }
}

void TextLayout::ArrangeToFit(Options options, glm::vec2 room, float smallest)
{
    const auto fitsAt = [&](float size) {
        options.Size = size;
        Arrange(options);
        return !_splitsAWord && _extent.x <= room.x * FitTolerance && _extent.y <= room.y * FitTolerance;
    };

    // From here `tooLarge` is a size that failed, and `smallest` one that fitted or the lower
    // limit given.
    float tooLarge = options.Size;
    if (fitsAt(tooLarge) || smallest >= tooLarge)
        return;
    for (int step = 0; step < FitSearchSteps; ++step) {
        const float middle = (smallest + tooLarge) / 2;
        (fitsAt(middle) ? smallest : tooLarge) = middle;
    }
    // The last size tried may have failed, so the text is arranged again at the best one. If none
    // fitted, this is the lower limit, and the text overflows.
    fitsAt(smallest);
}

// Takes as many glyphs as fit and returns the index after the last. With glyphs 10 wide and a
// width of 35, "ab cd" passes the limit at 'd' only if 'c' fits; here 'c' reaches 40, so the line
// ends at 3, after the blank.
std::size_t TextLayout::FindLineEnd(std::size_t begin)
{
    std::size_t lastBreak = begin;
    float width = 0;
    for (std::size_t i = begin; i < _glyphs.size(); ++i) {
        const Glyph& glyph = _glyphs[i];
        if (glyph.Is == GlyphKind::LineEnd)
            return i + 1;

        width += glyph.EmAdvance * _options.Size;
        const bool startsACharacter = i > begin && glyph.Byte != _glyphs[i - 1].Byte;
        // Blanks may hang over the edge, and glyphs that share a byte belong to one character and
        // stay together. The first character is accepted however wide it is.
        if (glyph.IsVisible() && startsACharacter && width > _options.Width * FitTolerance) {
            _splitsAWord |= lastBreak == begin;
            return lastBreak == begin ? i : lastBreak;
        }
        if (glyph.Is != GlyphKind::Letter)
            lastBreak = i + 1;
    }
    return _glyphs.size();
}

void TextLayout::AddLine(std::size_t begin, std::size_t end)
{
    Line line{.Begin = begin, .End = end};
    float x = 0;
    // An empty line has no glyph to take a height from, so it gets the plain one.
    float scale = begin == end ? 1 : 0;
    for (std::size_t i = begin; i < end; ++i) {
        x += _glyphs[i].EmAdvance * _options.Size;
        scale = std::max(scale, _glyphs[i].Style->Scale);
        if (_glyphs[i].IsVisible())
            line.Width = x;
    }

    const float size = _options.Size * scale;
    const float leading = _lines.empty() ? 0 : (_options.LineSpacing - 1) * (Ascent + Descent) * size;
    // The extent's y is the depth so far, as a positive number. At size 20 and spacing 1.2 the
    // first baseline is -19.6 and its bottom -25; the second is -25 - 5 - 19.6 = -49.6.
    line.Baseline = -_extent.y - leading - Ascent * size;
    line.Bottom = line.Baseline - Descent * size;
    _extent = {std::max(_extent.x, line.Width), -line.Bottom};
    _lines.push_back(line);
}

// Lines run downwards, so the first whose bottom is not above `y` is the one. A point above the
// block gives the first line, one below it the last.
const TextLayout::Line& TextLayout::LineAt(float y) const
{
    const auto line = std::ranges::find_if(_lines, [y](const Line& candidate) { return y >= candidate.Bottom; });
    return line == _lines.end() ? _lines.back() : *line;
}

const TextLink* TextLayout::LinkAt(glm::vec2 point) const
{
    if (point.y > 0 || point.y < -_extent.y)
        return nullptr;
    const Line& line = LineAt(point.y);
    for (std::size_t i = line.Begin; i < line.End; ++i) {
        const Glyph& glyph = _glyphs[i];
        if (glyph.Style->Link >= 0 && point.x >= glyph.Pen.x &&
            point.x <= glyph.Pen.x + glyph.EmAdvance * _options.Size)
            return &_text.Links[glyph.Style->Link];
    }
    return nullptr;
}

glm::vec2 TextLayout::CaretAt(std::size_t byte) const
{
    // The search relies on glyphs being in the order of their bytes. A byte inside a character
    // leads to the next glyph.
    const auto next = std::ranges::lower_bound(_glyphs, byte, {}, &Glyph::Byte);
    if (next != _glyphs.end())
        return next->Pen;
    const Line& last = _lines.back();
    // After a final line break the caret belongs at the start of the empty line, not behind the
    // break's glyph.
    if (last.Begin == last.End)
        return {last.Left, last.Baseline};
    return _glyphs.back().Pen + glm::vec2(_glyphs.back().EmAdvance * _options.Size, 0);
}

std::size_t TextLayout::ByteAt(glm::vec2 point) const
{
    const Line& line = LineAt(point.y);
    for (std::size_t i = line.Begin; i < line.End; ++i) {
        // The nearer side of a glyph wins: with the pen at 10 and an advance of 8, x = 13 gives
        // this glyph's byte, and 15 moves on to the next.
        if (point.x < _glyphs[i].Pen.x + _glyphs[i].EmAdvance * _options.Size / 2)
            return _glyphs[i].Byte;
    }
    // Past the end of a line the caret stays on that line, before the break.
    return &line == &_lines.back() ? _text.Text.size() : _glyphs[line.End - 1].Byte;
}

} // namespace engine
