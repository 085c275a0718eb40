#pragma once

#include "engine/core/math.h"
#include "engine/render/image.h"

namespace engine {

struct LabelStyle {
    float Size = 20;
    Color Ink = Color::Black;
    bool Bold = false;
    /// Which point of the text's box is given: (0, 0) is its lower left corner, (1, 1) its upper right.
    Vec2 Pivot{0, 0};
};

/// Writes plain text into an opaque picture, for contact sheets and the like. The game's bundles must be mounted.
void DrawLabel(Image& picture, std::string_view text, Vec2 at, const LabelStyle& style = {});

} // namespace engine
