/*
 * Bakes a coloured drawing to a printable page and reads level rows of dots to see where black
 * outlines remain. Positions are rounded to tens of drawing pixels, so line thickness and print
 * resolution hardly matter, while a missing or extra outline changes the list.
 */
#include "bake/bake_test.h"

#include "engine/platform/files.h"
#include "engine/render/image.h"

namespace tests {
namespace {

class BakePrintables : public BakeTest {
protected:
    bake::Bakers MakeBakers() const override { return OnlyBaker("PrintablesBaker"); }

    /// Where a level line through the page meets black, in tens of the drawing's pixels.
    static std::vector<int> LinesAcross(const engine::Image& page, int y)
    {
        const double dotsPerPixel = page.Width() / 700.0;
        // Image rows count from the bottom and the drawing's y from the top, hence the flip.
        const int row = page.Height() - 1 - static_cast<int>(y * dotsPerPixel);
        std::vector<int> lines;
        // A step to darker opens a line and a step to lighter closes it, recording its middle. At
        // 3 dots per pixel, black dots 298 to 302 give (298 + 303) / 2 / 3 / 10, rounded to 10.
        // This needs pure black and white, since a grey edge would close one line several times;
        // the test checks that below.
        for (int x = 1, start = 0; x < page.Width(); ++x) {
            if (page.At(x, row).R < page.At(x - 1, row).R)
                start = x;
            else if (page.At(x, row).R > page.At(x - 1, row).R)
                lines.push_back(static_cast<int>(std::lround((start + x) / 2.0 / dotsPerPixel / 10)));
        }
        return lines;
    }
};

TEST_F(BakePrintables, APageHasOnlyTheOutlinesThatCanBeSeen)
{
    Write("assets/bear.svg", R"(<svg><rect width="100" height="50" fill="#a63" data-unless="Robot, Coat"/>
        <rect width="200" height="50" fill="#fc3" data-skin="Hat, Coat"/></svg>)");
    Write("assets/printables/page.svg", R"svg(<svg viewBox="0 0 700 990">
        <rect x="100" y="100" width="200" height="50" fill="#f00"/>
        <rect x="200" y="90" width="200" height="70" fill="#f00"/>
        <rect x="500" y="100" width="100" height="50" fill="#333" opacity=".2"/>
        <g><rect x="100" y="200" width="200" height="50" fill="#f00"/><rect x="200" y="200" width="200" height="50" fill="#f00"/>
           <rect x="250" y="205" width="2" height="40" fill="#c00"/></g>
        <path d="M100 300v50" stroke="#fff" stroke-width="3"/><path d="M300 300v50" stroke="#f00" stroke-width="40"/>
        <circle cx="500" cy="325" r="20" fill="#213"/>
        <use href="bear" x="100" y="400"/><use href="bear" x="400" y="400" data-wear="Coat"/>
    </svg>)svg");
    BakeCleanly();
    const std::string file = engine::Files::Read(PathOf("build/printables/page.png")).value();
    const engine::Image page = engine::Image::Decode(file).value();

    using testing::ElementsAre;
    // The 4 and 66 in every row belong to a frame around the page. The second rectangle covers the
    // first one's edge at 30, and the faint rectangle from 50 to 60 leaves no outline.
    EXPECT_THAT(LinesAcross(page, 125), ElementsAre(4, 10, 20, 40, 66)) << "one figure hides another; a shadow";
    EXPECT_THAT(LinesAcross(page, 225), ElementsAre(4, 10, 40, 66)) << "one colour joins; a sliver goes";
    // The thin stroke becomes a single line at 10, the thick one gets an outline on each side, and
    // the dark circle stays solid, so its middle is 50.
    EXPECT_THAT(LinesAcross(page, 325), ElementsAre(4, 10, 28, 32, 50, 66)) << "a whisker, a limb and a pupil";
    EXPECT_THAT(LinesAcross(page, 425), ElementsAre(4, 10, 20, 40, 60, 66)) << "without and with a skin";

    EXPECT_TRUE(std::ranges::all_of(page.Pixels(), [](engine::Pixel dot) { return dot.R == 0 || dot.R == 255; }));
    // The length is given because the text contains zero bytes, which would otherwise end it
    // early. 0x2e23 is 11811 dots per metre, which is 300 per inch.
    constexpr std::string_view At300DotsPerInch("pHYs\0\0\x2e\x23\0\0\x2e\x23\1", 13);
    EXPECT_NE(file.find(At300DotsPerInch), file.npos);
    EXPECT_TRUE(Entries().contains("printables/page.sprite"));
}

} // namespace
} // namespace tests
