/*
 * Encodes a short film drawn in code and decodes it again, whole and cut off. The film is simple
 * enough that the colour at any point follows from the frame number, so the tests need no stored
 * pictures.
 */
#include "bake/video/theora_encoder.h"
#include "engine/core/data.h"
#include "engine/video/theora_decoder.h"

#include <gtest/gtest.h>

namespace video_test {

using namespace engine;

constexpr int FrameCount = 80;
constexpr Pixel Sky{100, 190, 250, 255};
constexpr Pixel Grass{90, 200, 60, 255};
constexpr Pixel Ball{230, 40, 90, 255};

/// A ball rolls along the lower half, a pixel in each frame.
std::string FilmRollingBall()
{
    bake::TheoraEncoder encoder({.Size = {96, 32}, .Sound = "sounds/roll"});
    for (int frame = 0; frame < FrameCount; ++frame) {
        Image picture(96, 32, Sky);
        // Rows count from the bottom, so this fills the lower half. The ball is pasted after it,
        // or the grass would cover it.
        picture.Paste(Image(96, 16, Grass), 0, 0);
        picture.Paste(Image(16, 16, Ball), frame, 0);
        // The last frame has to be marked as such. In it the ball covers columns 79 to 94, still
        // inside the width of 96.
        encoder.Add(picture, frame == FrameCount - 1);
    }
    return encoder.File();
}

bool LooksLike(Pixel a, Pixel b)
{
    // Theora does not keep colours exactly. The two most alike here, sky and grass, are 210 apart
    // by this sum, so a limit of 30 cannot confuse them.
    return std::abs(a.R - b.R) + std::abs(a.G - b.G) + std::abs(a.B - b.B) < 30;
}

TEST(Video, PicturesComeBackInAnyOrder)
{
    TheoraDecoder decoder(FilmRollingBall());
    EXPECT_EQ(decoder.FrameCount(), FrameCount);
    EXPECT_EQ(decoder.Comment("SOUND"), "sounds/roll");

    Image picture;
    // One step on, two leaps ahead, the last frame, and then back.
    for (const int frame : {0, 1, 30, 79, 12}) {
        decoder.Decode(frame, picture);
        EXPECT_TRUE(LooksLike(picture.At(frame + 8, 8), Ball)) << frame;
        // Half a picture or so away from the ball, wrapping round at the edge: in frame 79 this is
        // column 39.
        EXPECT_TRUE(LooksLike(picture.At((frame + 56) % 96, 8), Grass)) << frame;
        EXPECT_TRUE(LooksLike(picture.At(frame + 8, 26), Sky)) << frame;
        // Row by row, as the device takes it.
        Image upper(96, 12);
        // Rows 20 to 31, so row 3 of the strip is row 23 of the picture.
        decoder.ReadRows(20, upper);
        for (const int x : {0, 50, 95})
            EXPECT_EQ(upper.At(x, 3), picture.At(x, 23)) << frame;
    }
}

TEST(Video, AFileThatIsCutOffPlaysAsFarAsItGoes)
{
    const std::string file = FilmRollingBall();
    TheoraDecoder shortened(file.substr(0, file.size() - 500));
    EXPECT_LT(shortened.FrameCount(), FrameCount);
    Image picture;
    // Each frame that is still counted must decode, the last one too.
    shortened.Decode(shortened.FrameCount() - 1, picture);
    EXPECT_TRUE(LooksLike(picture.At(0, 26), Sky));

    for (const size_t length : {0, 20, 200})
        EXPECT_THROW(TheoraDecoder(file.substr(0, length)), ContentError) << length;
}

} // namespace video_test
