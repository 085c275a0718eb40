/*
 * Feeds FramePacer made-up display times and adds up the frames it grants for each picture.
 */
#include "engine/platform/frame_pacer.h"

#include <gtest/gtest.h>

namespace frame_pacer_tests {

using engine::FramePacer;

TEST(FramePacer, GivesSixtyFramesASecondOnAnyDisplay)
{
    for (const int rate : {20, 30, 50, 60, 75, 144}) {
        FramePacer pacer;
        int frames = 0;
        for (int picture = 0; picture < 10 * rate; ++picture)
            frames += pacer.TakeDueFrames(100 + static_cast<double>(picture) / rate);
        EXPECT_NEAR(frames, 600, 3) << rate << " Hz";
    }
}

TEST(FramePacer, DropsAStall)
{
    FramePacer pacer;
    pacer.TakeDueFrames(100);
    // Three seconds would owe 180 frames, yet one is given; ten milliseconds later, less than a
    // sixtieth of a second, none is due.
    EXPECT_EQ(pacer.TakeDueFrames(103), 1);
    EXPECT_EQ(pacer.TakeDueFrames(103.01), 0);
}

} // namespace frame_pacer_tests
