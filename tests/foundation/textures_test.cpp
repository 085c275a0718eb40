/*
 * Runs the texture helpers on tiny images whose red values number the pixels, so that a list of
 * reds shows which source pixel landed where. Numbered makes such an image and Reds reads one back
 * in the same order, row by row from the bottom. The expected lists therefore have to be read with
 * the lowest row first.
 */
#include "foundation/graphics/texture_utility.h"
#include "support/engine_test.h"

namespace textures_test {

using namespace foundation;
using testing::ElementsAre;
using Mode = Texture2DUtility::TextureScaleMode;
using Textures = tests::EngineTest;

/// Its red is 0, 10, 20 and so on, row by row from the bottom.
Texture& Numbered(int width, int height)
{
    Image image(width, height);
    // Red is one byte, so it wraps beyond 26 pixels: number 26 would get 260 - 256 = 4.
    for (int i = 0; i < width * height; ++i)
        image.Pixels()[i] = {.R = static_cast<uint8_t>(10 * i), .A = 255};
    return *Make<Texture>(image);
}

std::vector<int> Reds(const Texture* texture)
{
    std::vector<int> reds;
    for (const Pixel& pixel : texture->Pixels().Pixels())
        reds.push_back(pixel.R);
    return reds;
}

TEST_F(Textures, TheCacheKnowsSizesAndColoursApart)
{
    const Ref<Texture> tall = Texture2DUtility::MakePlainColorImage("Red", 1, 20, true);
    EXPECT_EQ(Texture2DUtility::MakePlainColorImage("#f00", 1, 20, false), tall.Get());
    // 1x20 and 2x10 have equally many pixels, so the cache has to tell width and height apart.
    EXPECT_EQ(Texture2DUtility::MakePlainColorImage("red", 2, 10, true)->Size(), Int2(2, 10));
    EXPECT_EQ(Texture2DUtility::MakePlainColorImage("bad", 1, 20, true)->Pixels().At(0, 0), Pixel(255, 0, 255, 255));

    LoadScene("Other: {}");
    // The scene change destroys the cached texture, and the next request must make a new one
    // instead of returning the dead entry.
    EXPECT_FALSE(tall);
    EXPECT_EQ(Texture2DUtility::MakePlainColorImage("red", 1, 20, true)->Height(), 20);
}

TEST_F(Textures, RotationIsATrueRotation)
{
    EXPECT_EQ(Texture2DUtility::Rotate(Numbered(3, 2), 0)->Pixels(), Numbered(3, 2).Pixels());
    // A quarter turn counter-clockwise: the top row 20, 30 becomes the left column, with 20 at the
    // bottom.
    EXPECT_THAT(Reds(Texture2DUtility::Rotate(Numbered(2, 2), 90)), ElementsAre(20, 0, 30, 10));
    EXPECT_THAT(Reds(Texture2DUtility::Rotate(Numbered(3, 2), 180)), ElementsAre(50, 40, 30, 20, 10, 0));
    EXPECT_EQ(Texture2DUtility::Rotate(Numbered(5, 5), 45)->Pixels().At(0, 0), Pixel());

    const Texture& numbered = Numbered(3, 2);
    EXPECT_EQ(Texture2DUtility::GetPixel(numbered, -0.5f, 0), Pixel());
    // Slightly past the far edge still reads the last pixel, here column 2 of row 1; at 4 the
    // position counts as outside.
    EXPECT_EQ(Texture2DUtility::GetPixel(numbered, 3.5f, 2).R, 50);
    EXPECT_EQ(Texture2DUtility::GetPixel(numbered, 4, 0), Pixel());
}

TEST_F(Textures, ScalingStaysInsideTheSource)
{
    EXPECT_THAT(Reds(Texture2DUtility::ScaleTexture(Numbered(2, 1), 2, Mode::Nearest)),
                ElementsAre(0, 0, 10, 10, 0, 0, 10, 10));
    EXPECT_THAT(Reds(Texture2DUtility::ScaleTexture(Numbered(2, 1), 2, Mode::Bilinear)),
                ElementsAre(0, 5, 10, 10, 0, 5, 10, 10));
    // Each result averages the source pixel at twice its position with the neighbours before it,
    // clipped at the edge: 15 is the mean of 10 and 20, and 75 that of 50, 60, 90 and 100.
    EXPECT_THAT(Reds(Texture2DUtility::ScaleTexture(Numbered(4, 4), 0.5f, Mode::Average)), ElementsAre(0, 15, 60, 75));
}

TEST_F(Textures, CopiesTakeTheRightPixels)
{
    // The square takes the middle of the longer side: (5 - 2) / 2 = 1, so columns 1 and 2.
    EXPECT_THAT(Reds(TextureExtensions::TextureToSquareTexture2D(Numbered(5, 2))), ElementsAre(10, 20, 60, 70));
    // The upper corner is exclusive: columns 3 and 4 of row 1, numbers 7 + 3 = 10 and 11.
    const Sprite* cut = Make<Sprite>(Numbered(7, 3), SpriteCut{.Texels = Rect{{3, 1}, {5, 2}}});
    EXPECT_THAT(Reds(TextureExtensions::CreateTexture(cut)), ElementsAre(100, 110));

    Texture& loaded = TextureExtensions::LoadFromBase64(Numbered(1, 1), TextureExtensions::ToBase64(Numbered(3, 2)));
    EXPECT_EQ(loaded.Pixels(), Numbered(3, 2).Pixels());
    // The alpha wraps to a byte instead of stopping at 255: 300 - 256 = 44.
    TextureExtensions::SetTextureAlpha(&loaded, 300);
    EXPECT_EQ(loaded.Pixels().At(1, 0), Pixel(10, 0, 0, 44));
}

} // namespace textures_test
