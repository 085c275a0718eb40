#pragma once

#include <string>
#include <string_view>

namespace foundation {

enum class LogColor {
    None,
    Red,
    Green,
    Yellow,
    Gray,
    Brown,
    Silver,
    Lime,
    Blue,
    Cyan,
    Magenta,
    White,
    Black,
    Orange,
    Olive,
    Purple,
    Avocado,
    Darkred,
    Darkgreen,
    Darkorange,
    Darkblue,
    Gold,
    Maroon,
    Lightblue,
    Gunmetal,
    Night,
    Midnight,
    SmokeyGray,
    GreenOnion,
    LimeGreen,
    Scarlet,
    CottonCandy,
    Lavandula,
    Highsi,
    Turquoise,
    IndianRed,
    LightCoral,
    Salmon,
    LightSalmon,
    LightSeaGreen,
    NavajoWhite,
    Tomato,
    Sienna,
};

enum class LogStyle { None, Italic, Bold };

enum class LogStatus { None, Success, Fail, Request, Response };

/// Dresses a piece of log text in rich-text tags. Declining (false) leaves the text as it was.
class ICustomTextFormatter {
public:
    virtual ~ICustomTextFormatter() = default;
    virtual bool TryGetFormatted(std::string& text) const = 0;
};

struct ColorTextFormatter {
    static std::string ConvertToHtml(std::string_view hex);
    static std::string ColorizeText(std::string_view text, std::string_view hex);
    static bool TryGetColorful(std::string& text, LogColor color);
    /// Declines a code that does not begin with '#'.
    static bool TryGetColorful(std::string& text, std::string_view hex);
};

struct StyleTextFormatter {
    static std::string ConvertToHtml(std::string_view text, std::string_view tag);
    static bool TryGetStyled(std::string& text, LogStyle style);
};

/// A colour, named or given by its code, with a style round it.
class StatusTextFormatter final : public ICustomTextFormatter {
public:
    explicit StatusTextFormatter(LogColor color, LogStyle style = LogStyle::None);
    explicit StatusTextFormatter(std::string hex, LogStyle style = LogStyle::None);
    explicit StatusTextFormatter(LogStyle style);

    bool TryGetFormatted(std::string& text) const override;

private:
    LogColor _logColor = LogColor::None;
    LogStyle _logStyle = LogStyle::None;
    std::string _logColorHex;
};

/// The colours in which the outcomes of a request are always shown.
struct StatusTextFormatters {
    static bool TryGetFormatted(std::string& text, LogStatus status);
};

/// A whole look for log text. A status overrides colour and style; a named colour overrides a code.
struct LogFormatter {
    const ICustomTextFormatter* Custom = nullptr;
    LogStatus Status = LogStatus::None;
    LogColor Color = LogColor::None;
    std::string HexColor = {};
    LogStyle Style = LogStyle::None;

    std::string Format(std::string text) const;
};

/// One-call forms for building a log tag: `FormatExtension::Color("Web", LogColor::Lime)`.
struct FormatExtension {
    static std::string Color(std::string text, LogColor color);
    static std::string Color(std::string text, std::string_view hex);
    static std::string Red(std::string text);
    static std::string Green(std::string text);
    static std::string Style(std::string text, LogStyle style);
    static std::string Status(std::string text, LogStatus status);
    static std::string CustomFormat(std::string text, const ICustomTextFormatter* formatter);
};

} // namespace foundation
