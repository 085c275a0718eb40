/*
 * Splits tagged text into plain text, styled spans and links. The reader consumes the markup from
 * the front: a bracket pair that holds a known tag changes the list of open tags or adds a line
 * break, and everything else is appended as text. Each append combines the open tags anew, then
 * extends the last span or starts another. Tag names are views into the markup, which must
 * therefore stay alive until the parse returns.
 */
#include "engine/ui/markup.h"

#include <algorithm>
#include <charconv>

namespace engine {
namespace {

struct MarkupColor {
    std::string_view Name;
    std::uint32_t Rgba;
};

constexpr MarkupColor MarkupColors[] = {
    {"black", 0x000000ff},  {"white", 0xffffffff},  {"grey", 0x808080ff},
    {"red", 0xff0000ff},    {"green", 0x008000ff},  {"blue", 0x0000ffff},
    {"yellow", 0xffff00ff}, {"orange", 0xffa500ff}, {"purple", 0x800080ff},
};

constexpr float LargestSpanScale = 20;

std::optional<std::uint32_t> ReadTagColor(std::string_view value)
{
    if (const auto* named = std::ranges::find(MarkupColors, value, &MarkupColor::Name); named != std::end(MarkupColors))
        return named->Rgba;

    const bool hasAlpha = value.size() == 9;
    if (!value.starts_with('#') || (value.size() != 7 && !hasAlpha))
        return std::nullopt;
    std::uint32_t digits = 0;
    const char* end = value.data() + value.size();
    // Parsing stops at the first character that is no hex digit, so #12345g is refused. At most
    // eight digits get here, which just fill the 32 bits.
    if (std::from_chars(value.data() + 1, end, digits, 16).ptr != end)
        return std::nullopt;
    // Without alpha the colour is opaque: #ff8000 becomes 0xff8000ff.
    return hasAlpha ? digits : digits << 8 | 0xff;
}

std::optional<float> ReadTagScale(std::string_view value, float fontSize)
{
    const bool percent = value.ends_with('%');
    const char* end = value.data() + value.size() - (percent ? 1 : 0);
    float number = 0;
    // An empty value, or one too large for a float, leaves the number at 0 and is refused like a
    // negative one. The negated test refuses NaN as well.
    if (std::from_chars(value.data(), end, number).ptr != end || !(number > 0))
        return std::nullopt;
    // With a font size of 40, both 60 and 150% give 1.5.
    return std::min(number / (percent ? 100 : fontSize), LargestSpanScale);
}

class MarkupReader {
public:
    explicit MarkupReader(float fontSize) : _fontSize(fontSize) {}

    StyledText Read(std::string_view markup)
    {
        while (!markup.empty()) {
            // If another opening bracket comes before the closing one, the first is plain text and
            // the second gets its own chance to be a tag.
            const std::size_t close = markup.starts_with('<') ? markup.find_first_of("<>", 1) : markup.npos;
            if (close != markup.npos && markup[close] == '>' && ApplyTag(markup.substr(1, close - 1))) {
                markup.remove_prefix(close + 1);
                continue;
            }
            // Searching from 1 takes at least one character, even a refused bracket, so the loop
            // always ends.
            const std::string_view plain = markup.substr(0, markup.find('<', 1));
            Append(plain);
            markup.remove_prefix(plain.size());
        }
        return std::move(_result);
    }

private:
    struct OpenTag {
        std::string_view Name;
        SpanStyle Effect;
    };

    bool ApplyTag(std::string_view tag)
    {
        if (tag == "br") {
            Append("\n");
            return true;
        }
        if (tag.starts_with('/'))
            return Close(tag.substr(1));

        const std::size_t equals = tag.find('=');
        std::string_view value = equals == tag.npos ? "" : tag.substr(equals + 1);
        if (value.size() >= 2 && value.starts_with('"') && value.ends_with('"'))
            value = value.substr(1, value.size() - 2);
        return Open(tag.substr(0, equals), value);
    }

    bool Open(std::string_view name, std::string_view value)
    {
        SpanStyle effect{.Bold = name == "b", .Italic = name == "i", .Underline = name == "u"};
        if (name == "color") {
            effect.Rgba = ReadTagColor(value);
            if (!effect.Rgba)
                return false;
        } else if (name == "size") {
            const std::optional<float> scale = ReadTagScale(value, _fontSize);
            if (!scale)
                return false;
            effect.Scale = *scale;
        } else if (name == "link") {
            effect.Link = static_cast<int>(_result.Links.size());
            _result.Links.push_back({.Id = std::string(value), .Text = ""});
        } else if (effect == SpanStyle{}) {
            // Of the names that get here, only b, i and u have changed the effect. Any other
            // leaves the brackets in the text.
            return false;
        }
        _open.push_back({name, effect});
        return true;
    }

    // Tags need not nest properly, and a text cut off in front may close what it never opened.
    bool Close(std::string_view name)
    {
        // Only the innermost tag of this name goes. Closing a bold tag leaves an italic one that
        // was opened inside it in force.
        const auto last =
            std::find_if(_open.rbegin(), _open.rend(), [&](const OpenTag& tag) { return tag.Name == name; });
        if (last != _open.rend())
            _open.erase(std::next(last).base());
        // A known name is swallowed even if nothing was open; an unknown one stays in the text.
        return name == "b" || name == "i" || name == "u" || name == "color" || name == "size" || name == "link";
    }

    SpanStyle CurrentStyle() const
    {
        SpanStyle style;
        for (const auto& [name, effect] : _open) {
            style.Bold |= effect.Bold;
            style.Italic |= effect.Italic;
            style.Underline |= effect.Underline;
            // Tested by name, not by value, so that size=100% inside size=200% brings the scale
            // back to 1. Nested sizes replace each other and do not multiply.
            if (name == "size")
                style.Scale = effect.Scale;
            if (effect.Rgba)
                style.Rgba = effect.Rgba;
            if (effect.Link >= 0)
                style.Link = effect.Link;
        }
        return style;
    }

    void Append(std::string_view text)
    {
        const SpanStyle style = CurrentStyle();
        // A new span takes its start from the text's length before the addition: one plain letter
        // and then a bold one give 0 to 1 and 1 to 2.
        if (_result.Spans.empty() || _result.Spans.back().Style != style)
            _result.Spans.push_back({_result.Text.size(), _result.Text.size(), style});
        _result.Text += text;
        _result.Spans.back().End = _result.Text.size();
        if (style.Link >= 0)
            _result.Links[style.Link].Text += text;
    }

    float _fontSize;
    std::vector<OpenTag> _open;
    StyledText _result;
};

} // namespace

StyledText ParseMarkup(std::string_view markup, float fontSize)
{
    return MarkupReader(fontSize).Read(markup);
}

// Gives one span even for an empty text, where ParseMarkup gives none.
StyledText WithoutMarkup(std::string_view text)
{
    return {.Text = std::string(text), .Spans = {{0, text.size(), {}}}, .Links = {}};
}

} // namespace engine
