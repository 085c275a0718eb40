/*
 * Bakes SVG drawings to sprites and samples single points of the decoded pictures, which shows
 * frame, pivot, cropping and reuse without comparing whole images. One hundred drawing units make
 * one game unit, and the drawing's downward y becomes upward, so a rectangle at y -300 is found at
 * height 3. Sample points lie just inside or just outside an edge, so a small shift makes a test
 * fail. One test calls the SVG cutter directly, and the last feeds in faulty markup.
 */
#include "bake/bake_test.h"

#include "bake/pictures/svg.h"

namespace tests {
namespace {

using engine::Pixel;
using engine::SpriteFile;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Key;
using testing::StartsWith;

constexpr Pixel RedPaint{255, 0, 0, 255};
constexpr Pixel BluePaint{0, 0, 255, 255};

class BakePictures : public BakeTest {
protected:
    bake::Bakers MakeBakers() const override { return OnlyBaker("PictureBaker"); }

    SpriteFile Baked(const std::string& name) const { return SpriteFile::Decode(Entries().at(name + ".sprite")); }

    /// What the game shows at a point, in units from the pivot, y up.
    static Pixel ColourAt(const SpriteFile& sprite, glm::vec2 point)
    {
        // Dividing by the size and adding the pivot gives a fraction of the picture, counted from
        // the lower left. For the post below, {1.4, 2.1} gives (0.7 + 0.25, 0.525 + 0.25), which
        // at 100 by 200 is texel (95, 155). A texel outside the image counts as a default pixel.
        const glm::ivec2 texel = (point / sprite.Shape.Size + sprite.Shape.Pivot) * glm::vec2(sprite.Resolution);
        const engine::Image image = *engine::Image::Decode(sprite.Webp);
        return image.Contains(texel.x, texel.y) ? image.At(texel.x, texel.y) : Pixel();
    }
};

TEST_F(BakePictures, TheViewBoxIsTheFrameAndTheOriginThePivot)
{
    Write("assets/post.svg", R"(<svg viewBox="-50 -300 200 400" data-resolution="0.5" data-slice="10 20 30 40">
        <rect x="-50" y="-300" width="100%" height="25%" fill="red"/>
        <g opacity=".5"><rect x="-50" y="-100" width="50" height="100" fill="blue"/></g></svg>)");
    BakeCleanly();
    const SpriteFile post = Baked("post");
    // The view box of 200 by 400 gives 2 by 4, and half resolution gives 100 by 200 texels. The
    // origin lies 50 of 200 from the left and 100 of 400 from the bottom, so both pivot values are
    // 0.25.
    EXPECT_EQ(post.Shape.Size, glm::vec2(2, 4));
    EXPECT_EQ(post.Shape.Pivot, glm::vec2(0.25f, 0.25f));
    EXPECT_EQ(post.Resolution, glm::ivec2(100, 200));
    // Slice values are divided by 100, and the second and fourth change places.
    EXPECT_THAT(post.Shape.Border, testing::FieldsAre(0.1f, 0.4f, 0.3f, 0.2f));
    EXPECT_EQ(ColourAt(post, {1.4f, 2.1f}), RedPaint);
    // Half opacity of the group ends up in alpha, 0.5 * 255 rounded to 128, while the blue itself
    // stays at full strength.
    EXPECT_EQ(ColourAt(post, {-0.25f, 0.5f}), (Pixel{0, 0, 255, 128}));
    EXPECT_EQ(ColourAt(post, {1.4f, 1.9f}).A, 0);
}

TEST_F(BakePictures, ASheetGivesTrimmedPicturesThatOtherFilesCanUse)
{
    const auto writeSheet = [this](const std::string& colour) {
        // The box stands 900 to the right on the sheet, yet its sprite is measured from the box's
        // own origin. The id "paint" also occurs in the wall with another colour, so a mix-up
        // between the files would show as blue.
        Write("assets/kit.svg", R"svg(<svg data-sheet=""><linearGradient id="paint"><stop stop-color=")svg" + colour +
                                    R"svg("/></linearGradient>
            <g id="box" transform="translate(900 0)"><rect y="-100" width="200" height="100" fill="url(#paint)"/></g>
            <use id="twin" href="kit/box" x="-200"/></svg>)svg");
    };
    writeSheet("red");
    Write("assets/room/wall.svg", R"svg(<svg viewBox="0 0 400 400">
        <linearGradient id="paint"><stop stop-color="blue"/></linearGradient>
        <rect width="400" height="400" fill="url(#paint)"/><use href="kit/box" x="100" y="100" width="100"/>
        <image href="kit/box" y="200" width="200" height="200"/></svg>)svg");
    BakeCleanly();
    EXPECT_THAT(Entries(), ElementsAre(Key("kit/box.sprite"), Key("kit/twin.sprite"), Key("room/wall.sprite")));
    EXPECT_NEAR(Baked("kit/box").Shape.Size.x, 2, 0.03);
    EXPECT_EQ(ColourAt(Baked("kit/box"), {1.95f, 0.95f}), RedPaint);
    EXPECT_EQ(ColourAt(Baked("kit/twin"), {-1.95f, 0.05f}), RedPaint);

    const SpriteFile wall = Baked("room/wall");
    // The box is twice as wide as high. The use with width 100 covers x 1 to 2 and y -0.5 to -1;
    // the image fits it into a 200 square and centres it, covering y -2.5 to -3.5. The points
    // outside miss those edges by 0.05.
    for (const glm::vec2& inside : {glm::vec2(1.05f, -0.55f), {1.95f, -0.95f}, {0.05f, -2.55f}, {1.95f, -3.45f}})
        EXPECT_EQ(ColourAt(wall, inside), RedPaint);
    for (const glm::vec2& outside : {glm::vec2(1.05f, -0.45f), {2.05f, -0.95f}, {0.05f, -2.45f}, {1.95f, -3.55f}})
        EXPECT_EQ(ColourAt(wall, outside), BluePaint);

    // The wall's own file stays as it was, so it turns blue only if a change in the sheet reaches
    // the pictures that use it.
    writeSheet("blue");
    BakeCleanly();
    EXPECT_EQ(ColourAt(Baked("room/wall"), {1.5f, -0.75f}), BluePaint);
}

TEST_F(BakePictures, PropsAreBakedWhereverYamlNamesThem)
{
    // The name in the YAML comment must be passed over, or this bake would fail on an unknown
    // prop. The yarn is named three times in all but is baked once, into the common bundle.
    Write("assets/episodes/cat/scene.yaml", "Ball: {sprite: noto:yarn} # not noto:nonsense\nMore: [noto:yarn]");
    Write("tests/examples/scene.yaml", "A: noto:yarn\nB: 'noto:red-apple'");
    BakeCleanly();
    EXPECT_THAT(Entries(), ElementsAre(Key("noto/yarn.sprite")));
    EXPECT_THAT(Entries("test-bundles/examples.bundle"), ElementsAre(Key("noto/red-apple.sprite")));
    EXPECT_EQ(Baked("noto/yarn").Shape.Size, glm::vec2(1.5f));
    EXPECT_EQ(ColourAt(Baked("noto/yarn"), {0, 0}).A, 255);

    Write("assets/a.yaml", "\nA: noto:apple");
    EXPECT_THAT(Bake().Errors, ElementsAre(AllOf(StartsWith("assets/a.yaml:2: "), HasSubstr("red-apple"))));
}

TEST_F(BakePictures, ACutKeepsItsPlaceAndWhatItInheritsButNotWhatIsRefused)
{
    Write("assets/cat.svg", R"svg(<svg><rect id="body" width="900" height="900"/>
        <g fill="none" stroke="red" stroke-width="10" transform="translate(-300 -200)">
        <g id="head"><path d="M0 0h50"/><circle id="ear" r="90"/></g></g></svg>)svg");
    const bake::Sources sources(PathOf(""));
    bake::Work work(sources);
    const bake::Svg svg(sources.All().front());
    const bake::CutOptions withoutParts{.Keep = [](pugi::xml_node inner) { return !inner.attribute("id"); }};
    // The path runs 50 to the right from (-300, -200), and its inherited stroke of 10 reaches 5 to
    // either side, so the top is -205 and the height 10. The ear has an id and is refused; its
    // radius of 90 would have widened the bounds.
    EXPECT_THAT(svg.Cut(svg.Find("head"), work, withoutParts).Bounds(), testing::FieldsAre(-300, -205, 50, 10));
}

TEST_F(BakePictures, MistakesNameTheirLine)
{
    const std::pair<std::string, std::string> cases[] = {
        {"<rect width=5/>", "attribute"},
        {R"(<rect x="1" x="2"/>)", "given twice"},
        {R"svg(<rect id="a" width="5" height="5" fill="url(#lost)"/>)svg", "nothing has the id 'lost'"},
        {R"(<use id="a" href="scenery/lost"/>)", "no picture 'scenery/lost'"},
        {R"(<use id="a" href="noto:gryphon"/>)", "no 'gryphon'"},
        {R"(<use id="a" href="bad/a"/>)", "contains itself"},
        {R"(<g id="a"/>)", "paints nothing"},
        {R"(<g id="a"/><g id="a"/>)", "already"},
        {R"(<g id="a" data-box="0 0 9"/>)", "takes 4"},
        {R"(<g id="a" data-box="0 0 9 9" data-slice="5"/>)", "do not fit"},
    };
    for (const auto& [markup, reason] : cases) {
        Write("assets/bad.svg", "<svg data-sheet=''>\n" + markup + "\n</svg>");
        EXPECT_THAT(Bake().Errors, testing::Contains(AllOf(StartsWith("assets/bad.svg:2: "), HasSubstr(reason))));
    }
}

} // namespace
} // namespace tests
