#pragma once

#include "engine/render/texture.h"

#include <map>

namespace engine {

class Typeface;

/// Pictures of glyphs, made at the size at which the window shows them. It is emptied with each scene.
class GlyphCache {
public:
    struct Picture {
        /// Null for a glyph without ink.
        std::unique_ptr<Texture> Ink;
        /// In ems from the pen.
        Rect Area;
    };

    GlyphCache();

    /// `grow` is in ems.
    const Picture& Find(const Typeface& face, std::uint32_t glyph, float pixelsPerEm, float grow);

private:
    std::map<std::tuple<const Typeface*, std::uint32_t, int, float>, Picture> _pictures;
};

} // namespace engine
