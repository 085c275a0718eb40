/*
 * Draw and Blit both have a new image drawn apart, turn its premultiplied colours into straight
 * ones and store it as the texture's pixels.
 */
#include "engine/render/render_target.h"

#include "engine/render/draw_list.h"
#include "engine/render/graphics.h"

namespace engine {
namespace {

const Rect WholeTexture{{0, 0}, {1, 1}};

Pixel StraightPixel(Pixel premultiplied)
{
    const int alpha = premultiplied.A;
    if (alpha == 0)
        return {};
    const auto unweighted = [alpha](int value) {
        // Rounds to nearest: 64 at an alpha of 128 gives 128. The cap catches a colour larger than
        // its alpha.
        return static_cast<std::uint8_t>(std::min((value * UINT8_MAX + alpha / 2) / alpha, UINT8_MAX));
    };
    return {unweighted(premultiplied.R), unweighted(premultiplied.G), unweighted(premultiplied.B), premultiplied.A};
}

} // namespace

void RenderTarget::Draw(const std::function<void(DrawList&)>& draw)
{
    // The new image starts out transparent, so the old content goes in first.
    Redraw([&](DrawList& list) {
        list.AddQuad(this, Area(), WholeTexture, Matrix(1));
        draw(list);
    });
}

void RenderTarget::Blit(const Texture& source, const Material& material)
{
    Redraw([&](DrawList& list) {
        list.AddWithMaterial(material, Area(), [&] { list.AddQuad(&source, Area(), WholeTexture, Matrix(1)); });
    });
}

void RenderTarget::Redraw(const std::function<void(DrawList&)>& draw)
{
    Image drawn = Graphics::DrawApart(Size(), draw);
    std::ranges::transform(drawn.Pixels(), drawn.Pixels().begin(), StraightPixel);
    SetPixels(std::move(drawn));
}

} // namespace engine
