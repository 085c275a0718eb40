#pragma once

#include "engine/render/image.h"

#include <glm/vec2.hpp>

namespace engine {

/// The margins of a picture that keep their size when it is drawn sliced, in units.
struct SliceBorder {
    float Left = 0;
    float Bottom = 0;
    float Right = 0;
    float Top = 0;
};

/// How a picture sits in the world, whatever resolution it was baked at.
struct SpriteShape {
    /// In units. Game code sees 100 texels to the unit.
    glm::vec2 Size{1, 1};
    /// The point that lies on the node: (0, 0) is the lower left corner, (1, 1) the upper right. May lie outside.
    glm::vec2 Pivot{0.5f, 0.5f};
    SliceBorder Border{};
};

/// A baked picture as it lies in a bundle, in the file "<asset path>.sprite".
struct SpriteFile {
    SpriteShape Shape;
    /// The size of the stored picture in pixels.
    glm::ivec2 Resolution{};
    /// A convex outline around all that is not transparent: counter-clockwise, measured like the pivot.
    std::vector<glm::vec2> Hull;
    std::string Webp;
    /// The same at half the size, which is all that a small window needs: a quarter of the time and memory to decode.
    std::string HalvedWebp;

    /// Compresses the picture and finds its hull. Safe on any thread.
    ///
    /// The game halves a picture until it suits the window, and only keeps that. 112.5 pixels to the unit fill the
    /// game's screen exactly and suit backdrops; twice that suits small things that get scaled up.
    static SpriteFile From(const Image& picture, const SpriteShape& shape);

    /// Throws when the bytes are not a sprite file.
    static SpriteFile Decode(std::string_view bytes);
    std::string Encode() const;
};

} // namespace engine
