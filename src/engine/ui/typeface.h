#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One font file: turns text into glyphs, and glyphs into pixels.
class Typeface {
public:
    /// Lengths are in ems, so one shaping serves every size.
    struct Glyph {
        std::uint32_t Index = 0;
        std::size_t Byte = 0; // Where in the text its characters begin.
        float Advance = 0;
        glm::vec2 Offset{};
    };

    struct Bitmap {
        glm::ivec2 Size{};
        glm::ivec2 Corner{};                // Lower left, from the pen on the baseline.
        std::vector<std::uint8_t> Coverage; // Rows from the bottom up.
    };

    /// Throws when `file` is not a font.
    explicit Typeface(std::string file);
    ~Typeface();

    std::vector<Glyph> Shape(std::string_view utf8) const;

    /// `grow` widens the glyph by so many pixels all round, which is how outlines are drawn.
    Bitmap Rasterize(std::uint32_t glyph, float pixelsPerEm, float grow = 0) const;

private:
    struct Handles;
    std::unique_ptr<Handles> _handles;
};

} // namespace engine
