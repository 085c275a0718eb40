#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// How a stretch of text differs from its label's own look.
struct SpanStyle {
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    float Scale = 1;                   // Of the label's font size.
    std::optional<std::uint32_t> Rgba; // 0xRRGGBBAA
    int Link = -1;                     // Index into StyledText::Links.

    bool operator==(const SpanStyle&) const = default;
};

struct TextLink {
    std::string Id;
    std::string Text;
};

/// Text with its tags taken out. The spans cover it in order and without gaps.
struct StyledText {
    struct Span {
        std::size_t Begin = 0;
        std::size_t End = 0;
        SpanStyle Style;
    };

    std::string Text;
    std::vector<Span> Spans;
    std::vector<TextLink> Links;
};

/// Understands <b>, <i>, <u>, <br>, <color=#rrggbb> or <color=red>, <size=60> or <size=150%>, and <link=id>.
/// Anything else between angle brackets is ordinary text. A size in pixels is taken relative to `fontSize`.
StyledText ParseMarkup(std::string_view markup, float fontSize);

/// For what a user typed, where brackets mean nothing.
StyledText WithoutMarkup(std::string_view text);

} // namespace engine
