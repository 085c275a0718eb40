/*
 * Makes and edits textures through their images in memory. `Rotate` and `ScaleTexture` work
 * backwards: `PaintTexture` walks the pixels of the result and asks for the source colour that
 * belongs at each, so no pixel is left unpainted. Blending is done on float colours, with
 * `ColorAt` and `ToPixel` converting from and to bytes. Plain-colour images may be shared through
 * a cache kept in `State`, while the remaining functions encode, decode, copy or crop.
 */
#include "foundation/graphics/texture_utility.h"

#include "engine/formats/crypto.h"
#include "engine/scene/scene.h"

namespace foundation {
namespace {

using ScaleMode = Texture2DUtility::TextureScaleMode;

// Names must be in lower case, because the lookup lowers only the letters of the text it is given.
// Each code must parse, as its value is taken unchecked.
constexpr std::pair<std::string_view, std::string_view> HtmlColorNames[] = {
    {"aqua", "#00ffff"},   {"black", "#000000"},   {"blue", "#0000ff"},   {"brown", "#a52a2a"},  {"cyan", "#00ffff"},
    {"gray", "#808080"},   {"fuchsia", "#ff00ff"}, {"green", "#008000"},  {"grey", "#808080"},   {"lime", "#00ff00"},
    {"navy", "#000080"},   {"magenta", "#ff00ff"}, {"maroon", "#800000"}, {"olive", "#808000"},  {"orange", "#ffa500"},
    {"red", "#ff0000"},    {"purple", "#800080"},  {"teal", "#008080"},   {"silver", "#c0c0c0"}, {"white", "#ffffff"},
    {"yellow", "#ffff00"},
};

// Keyed by the exact float channels and the size, so 0.502 and 0.503 get separate entries although
// both become byte 128.
struct PlainColorImages {
    using Key = std::tuple<float, float, float, float, int, int>;
    std::map<Key, Ref<Texture>> Cached;
};

Pixel ToPixel(Color color)
{
    // Clamping comes before the cast: a channel of 1.2 gives 255, where 306 would have wrapped to
    // 50.
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(RoundToInt(Clamp01(channel) * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

/// Beyond the right and top edges it is the edge's colour.
Color ColorAt(const Image& image, int x, int y)
{
    // Just the upper bounds are clamped, so callers must pass coordinates of 0 or more and an
    // image that is not empty.
    const Pixel pixel = image.At(std::min(x, image.Width() - 1), std::min(y, image.Height() - 1));
    return Color{float(pixel.R), float(pixel.G), float(pixel.B), float(pixel.A)} * (1.0f / 255);
}

Color SampleBilinear(const Image& image, Vec2 point)
{
    // At a whole coordinate floor and ceil agree and the fraction is 0, so the pixel comes back
    // unblended. At x = 2.25 the result lies a quarter of the way from column 2 to column 3.
    const Int2 low = glm::floor(point);
    const Int2 high = glm::ceil(point);
    const Vec2 between = glm::fract(point);
    const Color below = Lerp(ColorAt(image, low.x, low.y), ColorAt(image, high.x, low.y), between.x);
    const Color above = Lerp(ColorAt(image, low.x, high.y), ColorAt(image, high.x, high.y), between.x);
    return Lerp(below, above, between.y);
}

Color SampleAverage(const Image& image, Vec2 point, Vec2 footprint)
{
    // A texel touched by the footprint counts in full. A footprint 2 wide at x = 4 takes columns 3
    // and 4; at x = 0 the clamp leaves column 0 alone, and the divisor below counts just the
    // texels kept.
    const Int2 first = glm::max(Int2(glm::floor(point - footprint / 2.0f)), 0);
    const Int2 end = glm::min(Int2(glm::ceil(point + footprint / 2.0f)), Int2(image.Width(), image.Height()));

    Color sum = Color::Clear;
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x)
            sum = sum + ColorAt(image, x, y);
    }
    return sum * (1.0f / static_cast<float>((end.x - first.x) * (end.y - first.y)));
}

Color Sample(const Image& image, Vec2 point, Vec2 footprint, ScaleMode mode)
{
    switch (mode) {
    // Rounding can reach one past the last column, as 3.5 may in an image 4 wide; `ColorAt` brings
    // it back.
    case ScaleMode::Nearest: return ColorAt(image, RoundToInt(point.x), RoundToInt(point.y));
    case ScaleMode::Bilinear: return SampleBilinear(image, point);
    case ScaleMode::Average: return SampleAverage(image, point, footprint);
    }
    throw std::out_of_range(fmt::format("textureScaleMode is {}", static_cast<int>(mode)));
}

// `pixelAt` receives the pixel's lower corner in whole numbers, not its centre. It is called
// before this returns, so it may capture by reference.
template <class PixelAt>
Texture* PaintTexture(Int2 size, PixelAt pixelAt)
{
    Image image(size.x, size.y);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x)
            image.At(x, y) = pixelAt(Vec2(x, y));
    }
    return Make<Texture>(std::move(image));
}

} // namespace

Color ColorHelper::MakeColorFromHtml(std::string_view html, Color fallback)
{
    for (const auto& [name, code] : HtmlColorNames) {
        // The sizes must match too, so a longer word that starts with a name is no match. Taking
        // the letter as unsigned char keeps std::tolower defined for bytes above 127.
        if (std::ranges::equal(html, name, {}, [](unsigned char letter) { return std::tolower(letter); }))
            return Color::Parse(code).value();
    }
    // Text without '#' that is no known name gets the fallback without being parsed; so does empty
    // text.
    return html.starts_with('#') ? Color::Parse(html).value_or(fallback) : fallback;
}

Texture* Texture2DUtility::MakePlainColorImage(Color color, int width, int height, bool cacheGeneratedImage)
{
    // The lookup adds an empty slot for a new key, and the reference stays valid while the image
    // is generated. A cached image is returned even when the caller did not ask for caching, so
    // its holders share one texture and see each other's edits.
    Ref<Texture>& cached = State<PlainColorImages>().Cached[{color.r, color.g, color.b, color.a, width, height}];
    if (cached)
        return cached.Get();
    Texture* generated = GeneratePlainColorImage(color, width, height);
    if (cacheGeneratedImage)
        cached = generated;
    return generated;
}

Texture* Texture2DUtility::MakePlainColorImage(std::string_view html, int width, int height, bool cacheGeneratedImage)
{
    return MakePlainColorImage(ColorHelper::MakeColorFromHtml(html), width, height, cacheGeneratedImage);
}

Texture* Texture2DUtility::GeneratePlainColorImage(Color color, int width, int height)
{
    return Make<Texture>(Image(width, height, ToPixel(color)));
}

Texture* Texture2DUtility::Rotate(const Texture& texture, float degrees)
{
    const Vec2 centre = Vec2(texture.Size()) / 2.0f;
    return PaintTexture(texture.Size(), [&](Vec2 corner) {
        // Turning the pixel's centre back by the angle finds its source. In a 4 by 4 texture
        // turned 90 degrees, corner (3, 1) has its centre at (3.5, 1.5), which comes from (1.5,
        // 0.5), texel (1, 0).
        const Vec2 source = centre + Rotated(corner + 0.5f - centre, -degrees);
        return GetPixel(texture, source.x, source.y);
    });
}

Pixel Texture2DUtility::GetPixel(const Texture& texture, float x, float y)
{
    // Floor sends -0.5 to -1, which is outside; a plain cast would give 0 and smear the first
    // column.
    const Int2 place = glm::floor(Vec2(x, y));
    const Image& image = texture.Pixels();
    // The far edges belong to the texture, which holds its last column and row there.
    const bool isInside = place.x >= 0 && place.y >= 0 && place.x <= image.Width() && place.y <= image.Height();
    // Without the test for an empty image, the clamp below would produce index -1.
    if (!isInside || image.Width() == 0 || image.Height() == 0)
        return Pixel();
    return image.At(std::min(place.x, image.Width() - 1), std::min(place.y, image.Height() - 1));
}

Texture* Texture2DUtility::Resize(const Texture& source, int width, int height, Filter filter)
{
    return Make<Texture>(source.Pixels().Resized(width, height, filter));
}

Texture* Texture2DUtility::ScaleTexture(const Texture& source, float scale, TextureScaleMode mode)
{
    const Vec2 sourceSize = source.Size();
    const Int2 size(RoundToInt(sourceSize.x * scale), RoundToInt(sourceSize.y * scale));
    // Taken from the rounded size, not from `scale`: 10 texels at 0.33 make 3 pixels of 3.33
    // texels each, so the samples span the whole source.
    const Vec2 footprint = sourceSize / Vec2(size);
    const Image& image = source.Pixels();
    return PaintTexture(size, [&](Vec2 place) { return ToPixel(Sample(image, place * footprint, footprint, mode)); });
}

std::string TextureExtensions::ToBase64(const Texture& texture)
{
    // The qualifier is needed: inside this member the plain name would find the member itself.
    return engine::ToBase64(texture.Pixels().EncodePng());
}

Texture& TextureExtensions::LoadFromBase64(Texture& texture, std::string_view base64)
{
    const std::optional<std::string> file = FromBase64(base64);
    if (!file)
        throw std::invalid_argument("The text is not Base64");
    if (std::optional<Image> image = Image::Decode(*file))
        texture.SetPixels(std::move(*image));
    return texture;
}

Texture* TextureExtensions::TextureToTexture2D(const Texture& texture)
{
    return Make<Texture>(texture.Pixels());
}

Texture* TextureExtensions::TextureToSquareTexture2D(const Texture& texture)
{
    const int side = std::min(texture.Width(), texture.Height());
    // An odd remainder leaves the extra texel on the far side: 7 by 4 is cut from x = 1, with one
    // column dropped before it and two after.
    const Int2 corner = (texture.Size() - side) / 2;
    return Make<Texture>(texture.Pixels().Cropped(corner.x, corner.y, side, side));
}

Sprite* TextureExtensions::CreateSprite(Texture& texture)
{
    return Make<Sprite>(texture);
}

Texture* TextureExtensions::CreateTexture(const Texture* texture)
{
    return IsAlive(texture) ? TextureToTexture2D(*texture) : nullptr;
}

Texture* TextureExtensions::CreateTexture(const Sprite* sprite)
{
    if (!IsAlive(sprite))
        return nullptr;
    // The sprite keeps its cut as fractions, which give whole texels back only to within a rounding.
    constexpr float Rounding = 0.01f;
    // Conversion to whole numbers truncates, so 31.9999 would become 31; with the margin added it
    // becomes 32.
    const Int2 corner = sprite->Texels().Min + Rounding;
    const Int2 size = sprite->Texels().Size() + Rounding;
    return Make<Texture>(sprite->GetTexture().Pixels().Cropped(corner.x, corner.y, size.x, size.y));
}

void TextureExtensions::SetTextureAlpha(Texture* texture, int alpha)
{
    if (!IsAlive(texture))
        return;
    // This changes the texture itself, so a shared one changes for all its holders. `Apply`
    // follows once the whole image is done.
    for (Pixel& pixel : texture->EditPixels().Pixels())
        pixel.A = static_cast<std::uint8_t>(alpha);
    texture->Apply();
}

} // namespace foundation
