#pragma once

#include "engine/core/math.h"
#include "engine/ui/font.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_layout.h"

namespace engine {

class DrawList;

/// A text with its look, laid out in a box: what labels on a canvas and in the world have in common.
/// The fields may be changed at any time; the work is done when something is asked, and only what has to be.
class TextBlock {
public:
    std::string Text;
    const Font* Family = nullptr;
    float FontSize = 48;
    /// When given, the text shrinks as far as this size to fit its box.
    std::optional<float> ShrinkTo;
    Spot Align;
    bool Bold = false;
    bool Wrap = true;
    /// Whether tags such as <b> are understood; see markup.h.
    bool Rich = true;
    float LineSpacing = 1;
    /// Its width, in the same units as the font size.
    float Outline = 0;
    Color OutlineColor;

    /// A box without width never wraps, and one without height is never too low.
    const TextLayout& LayOut(Vec2 box);
    /// At the full font size, wrapped at `width`.
    Vec2 Measure(float width);
    /// Where the laid-out text lies. It may reach beyond the box.
    Rect AreaIn(const Rect& box);
    /// The same with room for outlines and overhanging letters.
    Rect InkAreaIn(const Rect& box);
    void Draw(DrawList& list, const Rect& box, const Matrix& transform, Color color);

private:
    struct Shaping {
        std::string Text;
        const Font* Family;
        float FontSize;
        bool Bold;
        bool Rich;
    };
    struct Fitting {
        TextLayout::Options Options;
        Vec2 Box;
        std::optional<float> ShrinkTo;

        bool operator==(const Fitting&) const = default;
    };

    void Shape();
    TextLayout::Options OptionsAt(float width) const;

    TextLayout _layout;
    std::optional<Shaping> _shaped;
    std::optional<Fitting> _fitted;
    /// Rows and columns ask for the unwrapped and the wrapped extent in turn, in every frame.
    std::optional<std::pair<TextLayout::Options, Vec2>> _measured[2];
};

} // namespace engine
