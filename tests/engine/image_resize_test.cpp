/*
 * Checks that resizing neither shifts a flat colour by rounding nor lets clear pixels tint the
 * result.
 */
#include "engine/render/image.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace image_resize_test {

using namespace engine;

TEST(ResizedImage, KeepsItsColourAtAnyRatioAndTakesNoneFromClearPixels)
{
    constexpr Pixel Orange{250, 120, 10, 255};
    for (const auto& [from, to] : {std::pair(877, 594), {620, 420}, {100, 1}, {1, 9}, {7, 16}}) {
        const Image resized = Image(from, 2, Orange).Resized(to, 3);
        EXPECT_EQ(std::ranges::count(resized.Pixels(), Orange), to * 3) << from << " to " << to;
    }

    Image halfClear(2, 1, {0, 0, 255, 0});
    halfClear.At(0, 0) = {250, 120, 10, 200};
    // Alpha 200 and 0 average to 100, while colours are weighted by alpha, so the clear blue adds
    // nothing.
    EXPECT_EQ(halfClear.Resized(1, 1).At(0, 0), (Pixel{250, 120, 10, 100}));
}

} // namespace image_resize_test
