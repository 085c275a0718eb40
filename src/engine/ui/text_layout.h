#pragma once

#include "engine/ui/markup.h"

#include <glm/vec2.hpp>

#include <limits>
#include <vector>

namespace engine {

class Font;
class Typeface;

/// Styled text broken into lines. The origin is the block's upper left corner, and y points up.
class TextLayout {
public:
    static constexpr float Unbounded = std::numeric_limits<float>::infinity();

    /// A line's share above and below its baseline, in ems: capitals stand in the middle of it.
    static constexpr float Ascent = 0.98f;
    static constexpr float Descent = 0.27f;

    struct Options {
        float Size = 1;
        float Width = Unbounded; // Lines wrap here.
        float Align = 0;         // Of each line within the widest: 0 is left, 1 right.
        float LineSpacing = 1;

        bool operator==(const Options&) const = default;
    };

    struct Glyph {
        enum class Kind { Letter, Hyphen, Blank, LineEnd };

        const Typeface* Face = nullptr;
        const SpanStyle* Style = nullptr;
        std::uint32_t Index = 0;
        std::size_t Byte = 0;
        Kind Is = Kind::Letter;
        float EmAdvance = 0; // In ems of the label's size.
        glm::vec2 EmOffset{};
        glm::vec2 Pen{}; // On the baseline.

        bool IsVisible() const { return Is == Kind::Letter || Is == Kind::Hyphen; }
    };

    TextLayout() = default;
    TextLayout(const TextLayout&) = delete; // Glyphs point at the spans.

    /// The costly half, needed only when the text changes.
    void Shape(StyledText text, const Font& font, SpanStyle base = {});
    void Arrange(const Options& options);
    /// Arranges at the largest size from `smallest` to `options.Size` at which the text fits `room` with its words
    /// whole.
    void ArrangeToFit(Options options, glm::vec2 room, float smallest);

    glm::vec2 Extent() const { return _extent; }
    float FontSize() const { return _options.Size; }
    const std::vector<Glyph>& Glyphs() const { return _glyphs; }

    const TextLink* LinkAt(glm::vec2 point) const;
    /// The point on the baseline before the character that starts at `byte`, and the way back.
    glm::vec2 CaretAt(std::size_t byte) const;
    std::size_t ByteAt(glm::vec2 point) const;

private:
    struct Line {
        std::size_t Begin = 0;
        std::size_t End = 0;
        float Width = 0; // Without its trailing blanks.
        float Left = 0;
        float Baseline = 0;
        float Bottom = 0;
    };

    std::size_t FindLineEnd(std::size_t begin);
    void AddLine(std::size_t begin, std::size_t end);
    const Line& LineAt(float y) const;

    StyledText _text;
    std::vector<Glyph> _glyphs;
    std::vector<Line> _lines;
    Options _options;
    glm::vec2 _extent{};
    bool _isArranged = false;
    bool _splitsAWord = false;
};

} // namespace engine
