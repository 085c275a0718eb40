#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/text_block.h"

namespace engine {

/// A label on a canvas: `text: Hello, fontSize: 60, align: Left`. Its other fields are those of `TextBlock`.
class UiText final : public Graphic, public IMeasurable {
public:
    static constexpr Color Ink{0.23f, 0.17f, 0.39f};

    UiText() { SetColor(Ink); }

    const std::string& Text() const { return _block.Text; }
    void SetText(std::string text) { _block.Text = std::move(text); }
    TextBlock& Block() { return _block; }

    /// Null where there is no link. Valid until the text changes.
    const TextLink* LinkAt(Vec2 screenPoint);
    /// Whether the text is larger than its rectangle.
    bool Overflows();

    float PreferredLength(Axis axis) override;
    Rect DrawnRect() override { return _block.InkAreaIn(GetRect()->LocalRect()); }
    void Draw(DrawList& list) override;

private:
    TextBlock _block;

    FIELDS(Graphic, _block.Text, _block.Family, _block.FontSize, _block.ShrinkTo, _block.Align, _block.Bold,
           _block.Wrap, _block.Rich, _block.LineSpacing, _block.Outline, _block.OutlineColor)
    METHODS(Graphic, &UiText::SetText)
};

} // namespace engine
