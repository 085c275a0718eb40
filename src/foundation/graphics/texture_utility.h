#pragma once

#include "engine/render/sprite.h"

#include <string>
#include <string_view>

// One-off work on pictures, done on the processor. A texture or sprite made here lives as long as the scene.
namespace foundation {

using namespace engine;

struct ColorHelper {
    static constexpr Color Magenta{1, 0, 1, 1};

    /// Reads "#rgb", "#rrggbb", "#rrggbbaa" and the common names, such as "red".
    static Color MakeColorFromHtml(std::string_view html, Color fallback = Magenta);
};

struct Texture2DUtility {
    enum class TextureScaleMode { Nearest, Bilinear, Average };

    /// An earlier image of this colour and size if one was cached and still exists.
    static Texture* MakePlainColorImage(Color color, int width, int height, bool cacheGeneratedImage);
    static Texture* MakePlainColorImage(std::string_view html, int width, int height, bool cacheGeneratedImage);
    static Texture* GeneratePlainColorImage(Color color, int width, int height);

    /// Turned counter-clockwise about its centre, in a frame of the same size.
    static Texture* Rotate(const Texture& texture, float degrees);
    /// Transparent outside the texture; on its far edges, x = width or y = height, the edge's colour.
    static Pixel GetPixel(const Texture& texture, float x, float y);

    static Texture* Resize(const Texture& source, int width, int height, Filter filter);
    static Texture* ScaleTexture(const Texture& source, float scale, TextureScaleMode mode);
};

struct TextureExtensions {
    /// Of a PNG file.
    static std::string ToBase64(const Texture& texture);
    /// Bytes that are no picture leave the texture as it is. Throws std::invalid_argument for text that is not Base64.
    static Texture& LoadFromBase64(Texture& texture, std::string_view base64);

    static Texture* TextureToTexture2D(const Texture& texture);
    /// The largest square in its middle.
    static Texture* TextureToSquareTexture2D(const Texture& texture);
    static Sprite* CreateSprite(Texture& texture);

    // Copies; null for what is null or destroyed.
    static Texture* CreateTexture(const Texture* texture);
    static Texture* CreateTexture(const Sprite* sprite);

    /// Gives every pixel the low eight bits of `alpha`.
    static void SetTextureAlpha(Texture* texture, int alpha);
};

} // namespace foundation
