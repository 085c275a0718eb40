/*
 * Wraps log text in rich-text tags for colour and style. The `TryGet` functions rewrite the text
 * in place and answer whether they did, and the `FormatExtension` forms drop that answer and
 * return the text either way. Named colours and statuses are both turned into a '#' code, so they
 * end in the same `TryGetColorful`. Each layer wraps what is already there, so the one applied
 * last is outermost.
 */
#include "foundation/log_format.h"

#include <array>
#include <utility>

#include <fmt/core.h>

namespace foundation {

namespace {

// In the order of LogColor. None has no code.
constexpr auto LogColorCodes = std::to_array<std::string_view>({
    "",        "#FF0000", "#008000", "#FFFF00", "#808080", "#A52A2A", "#C0C0C0", "#00FF00", "#0000FF",
    "#00FFFF", "#FF00FF", "#FFFFFF", "#000000", "#FFA500", "#808000", "#800080", "#B2C248", "#8B0000",
    "#006400", "#FF8C00", "#0000A0", "#FFD700", "#800000", "#ADD8E6", "#2C3539", "#0C090A", "#2B1B17",
    "#726E6D", "#6AA121", "#41A317", "#FF2400", "#FCDFFF", "#B1A0FF", "#B2A628", "#1794A3", "#CD5C5C",
    "#F08080", "#FA8072", "#FFA07A", "#20B2AA", "#FFDEAD", "#FF6347", "#A0522D",
});
// A colour's value is its index in the table. This catches a missing or extra code but not two in
// the wrong order, and it must name the new last colour when one is added after `Sienna`.
static_assert(LogColorCodes.size() == static_cast<size_t>(LogColor::Sienna) + 1);

LogColor ColorOfStatus(LogStatus status)
{
    switch (status) {
    case LogStatus::Success: return LogColor::Green;
    case LogStatus::Fail: return LogColor::Red;
    case LogStatus::Request: return LogColor::LightSeaGreen;
    case LogStatus::Response: return LogColor::Gold;
    // There is no default case, so a value outside the enum also ends as `None`, which is later
    // declined.
    case LogStatus::None: break;
    }
    return LogColor::None;
}

} // namespace

std::string ColorTextFormatter::ConvertToHtml(std::string_view hex)
{
    // This is the opening tag alone; `ColorizeText` adds the text and the closing tag.
    return fmt::format("<color={}>", hex);
}

std::string ColorTextFormatter::ColorizeText(std::string_view text, std::string_view hex)
{
    return fmt::format("{}{}</color>", ConvertToHtml(hex), text);
}

bool ColorTextFormatter::TryGetColorful(std::string& text, LogColor color)
{
    const auto index = static_cast<size_t>(color);
    // A negative value becomes a huge index, so one comparison guards both ends. `None` passes it
    // but finds an empty code, which the other overload declines.
    return index < LogColorCodes.size() && TryGetColorful(text, LogColorCodes[index]);
}

bool ColorTextFormatter::TryGetColorful(std::string& text, std::string_view hex)
{
    if (text.empty() || !hex.starts_with('#'))
        return false;
    // The new string is complete before it is assigned, so `text` can be both source and
    // destination.
    text = ColorizeText(text, hex);
    return true;
}

std::string StyleTextFormatter::ConvertToHtml(std::string_view text, std::string_view tag)
{
    return fmt::format("<{0}>{1}</{0}>", tag, text);
}

bool StyleTextFormatter::TryGetStyled(std::string& text, LogStyle style)
{
    // The choice of tag below knows two styles, so a new style needs a change in both places.
    if (text.empty() || (style != LogStyle::Bold && style != LogStyle::Italic))
        return false;
    text = ConvertToHtml(text, style == LogStyle::Bold ? "b" : "i");
    return true;
}

StatusTextFormatter::StatusTextFormatter(LogColor color, LogStyle style) : _logColor(color), _logStyle(style) {}

StatusTextFormatter::StatusTextFormatter(std::string hex, LogStyle style)
    : _logStyle(style), _logColorHex(std::move(hex))
{
}

// With no named colour and an empty code, the colour step declines and just the style is applied.
StatusTextFormatter::StatusTextFormatter(LogStyle style) : _logStyle(style) {}

bool StatusTextFormatter::TryGetFormatted(std::string& text) const
{
    const bool colored = _logColor == LogColor::None ? ColorTextFormatter::TryGetColorful(text, _logColorHex)
                                                     : ColorTextFormatter::TryGetColorful(text, _logColor);
    // Both results are computed before they are combined; a direct `||` would skip the style
    // whenever the colour succeeded. The style's tags go outside the colour's.
    const bool styled = StyleTextFormatter::TryGetStyled(text, _logStyle);
    return colored || styled;
}

bool StatusTextFormatters::TryGetFormatted(std::string& text, LogStatus status)
{
    return ColorTextFormatter::TryGetColorful(text, ColorOfStatus(status));
}

std::string LogFormatter::Format(std::string text) const
{
    // The custom formatter runs first, so its tags are innermost. Its answer is ignored: the steps
    // below apply either way.
    if (Custom && !text.empty())
        Custom->TryGetFormatted(text);

    // A status leaves `Style` unused: `Fail` with `Bold` comes out red but not bold. The last
    // branch also serves a style without a colour, since an empty code is declined.
    if (Status != LogStatus::None)
        StatusTextFormatters::TryGetFormatted(text, Status);
    else if (Color != LogColor::None)
        StatusTextFormatter(Color, Style).TryGetFormatted(text);
    else
        StatusTextFormatter(HexColor, Style).TryGetFormatted(text);
    return text;
}

std::string FormatExtension::Color(std::string text, LogColor color)
{
    ColorTextFormatter::TryGetColorful(text, color);
    return text;
}

std::string FormatExtension::Color(std::string text, std::string_view hex)
{
    ColorTextFormatter::TryGetColorful(text, hex);
    return text;
}

std::string FormatExtension::Red(std::string text)
{
    return Color(std::move(text), LogColor::Red);
}

std::string FormatExtension::Green(std::string text)
{
    return Color(std::move(text), LogColor::Green);
}

std::string FormatExtension::Style(std::string text, LogStyle style)
{
    StyleTextFormatter::TryGetStyled(text, style);
    return text;
}

std::string FormatExtension::Status(std::string text, LogStatus status)
{
    StatusTextFormatters::TryGetFormatted(text, status);
    return text;
}

std::string FormatExtension::CustomFormat(std::string text, const ICustomTextFormatter* formatter)
{
    // Unlike `LogFormatter::Format`, this passes empty text on to the formatter.
    if (formatter)
        formatter->TryGetFormatted(text);
    return text;
}

} // namespace foundation
