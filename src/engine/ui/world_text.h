#pragma once

#include "engine/render/renderer.h"
#include "engine/ui/text_block.h"

namespace engine {

/// Letters or numbers among the sprites: `WorldText: {text: "3", fontSize: 1.5}`. Lengths are in units.
/// The text is aligned in a `box` around the node; by default that is just a point.
class WorldText final : public Renderer {
public:
    WorldText();

    const std::string& Text() const { return _block.Text; }
    void SetText(std::string text) { _block.Text = std::move(text); }
    TextBlock& Block() { return _block; }

    Rect LocalBounds() const override { return _block.AreaIn(Box()); }

private:
    Rect Box() const { return Rect::Around({0, 0}, _box); }
    Rect CullingBounds() const override;
    void Draw(DrawList& list) override;

    mutable TextBlock _block;
    Vec2 _box{};

    FIELDS(Renderer, _block.Text, _block.Family, _block.FontSize, _block.ShrinkTo, _block.Align, _block.Bold,
           _block.Outline, _block.OutlineColor, _box)
};

} // namespace engine
