#include "engine/ui/glyph_cache.h"

#include "engine/scene/scene.h"
#include "engine/ui/typeface.h"

namespace engine {
namespace {

// Sizes are rounded up to a ladder, so that text that grows or shrinks does not need new pictures in every frame.
constexpr float GlyphSizesPerOctave = 8;
constexpr float SmallestGlyphSize = 8;
constexpr float LargestGlyphSize = 512;

GlyphCache::Picture PaintGlyph(const Typeface& face, std::uint32_t glyph, float pixelsPerEm, float grow)
{
    const Typeface::Bitmap bitmap = face.Rasterize(glyph, pixelsPerEm, grow * pixelsPerEm);
    if (bitmap.Coverage.empty())
        return {};

    // A clear rim lets the edge be filtered like the inside.
    Image ink(bitmap.Size.x + 2, bitmap.Size.y + 2, {255, 255, 255, 0});
    auto coverage = bitmap.Coverage.begin();
    for (int y = 1; y <= bitmap.Size.y; ++y) {
        for (int x = 1; x <= bitmap.Size.x; ++x)
            ink.At(x, y).A = *coverage++;
    }
    auto texture = std::make_unique<Texture>(std::move(ink));
    texture->SetMipmapped(false);
    const Rect area{Vec2(bitmap.Corner - 1) / pixelsPerEm, Vec2(bitmap.Corner + bitmap.Size + 1) / pixelsPerEm};
    return {std::move(texture), area};
}

} // namespace

GlyphCache::GlyphCache()
{
    Scenes::OnUnloaded().Add(Owner::Process(), [this] { _pictures.clear(); });
}

const GlyphCache::Picture& GlyphCache::Find(const Typeface& face, std::uint32_t glyph, float pixelsPerEm, float grow)
{
    const float rung =
        std::ceil(std::log2(std::clamp(pixelsPerEm, SmallestGlyphSize, LargestGlyphSize)) * GlyphSizesPerOctave);
    const auto [entry, isNew] = _pictures.try_emplace({&face, glyph, static_cast<int>(rung), grow});
    if (isNew)
        entry->second = PaintGlyph(face, glyph, std::exp2(rung / GlyphSizesPerOctave), grow);
    return entry->second;
}

} // namespace engine
