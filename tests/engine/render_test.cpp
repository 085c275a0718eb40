/*
 * Renders small scenes off screen and compares single pixels or whole pictures, and drives the
 * texture cache, the joining of shown parts and the hold on slow motions directly with made-up
 * input. Scene checks load a text with Show, then ExpectPixels captures the present state and
 * finds world points through the main camera. Where uploads matter, devices that record calls take
 * the place of one that draws. Graphics and Camera are global, so the order of Show, SetDevice,
 * changes to nodes and captures matters.
 */
#include "engine/assets/bundles.h"
#include "engine/core/screen.h"
#include "engine/platform/memory.h"
#include "engine/platform/window_parts.h"
#include "engine/render/backend/frame_damage.h"
#include "engine/render/backend/gles_programs.h"
#include "engine/render/backend/picture_decoder.h"
#include "engine/render/backend/texture_cache.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/line_renderer.h"
#include "engine/render/render_target.h"
#include "engine/render/sprite_renderer.h"
#include "engine/video/video_player.h"
#include "support/engine_test.h"

#include <algorithm>
#include <atomic>
#include <set>
#include <source_location>
#include <thread>

#include <GLES3/gl3.h>

namespace render_tests {

using namespace engine;

constexpr Pixel Red{255, 0, 0, 255};
constexpr Pixel Green{0, 255, 0, 255};
constexpr Pixel Blue{0, 0, 255, 255};
constexpr Pixel White{255, 255, 255, 255};
constexpr Pixel Black{0, 0, 0, 255};

/// Red, green above it, blue to its right; the upper right quarter is transparent.
Image Quarters(int side)
{
    const int half = side / 2;
    // Rows count upwards, so pasting at (0, half) puts green above red. The upper right quarter
    // stays as a new image starts, clear. An odd side would leave a clear row and column at the
    // far edges as well, since half is rounded down.
    Image image(side, side);
    image.Paste(Image(half, half, Red), 0, 0);
    image.Paste(Image(half, half, Green), 0, half);
    image.Paste(Image(half, half, Blue), half, 0);
    return image;
}

// The sprites mounted here are 2 by 2 units, so a quarter of one covers exactly one unit and a
// sample at its middle keeps half a unit away from the edges.
class Drawing : public tests::EngineTest {
protected:
    struct Sample {
        Vec2 WorldPoint;
        Pixel Expected;
    };

    Drawing()
    {
        // The corner sprite has its pivot at the lower left and a border of one unit at the left
        // and at the bottom: sliced, its red quarter keeps its size while the others stretch. The
        // quarters sprite comes with 450 pixels for its 2 units, more than the 200 texels that it
        // ends up with.
        Bundles::MountEntries(
            "test", {{"white.sprite", SpriteFile::From(Image(8, 8, White), {.Size{2, 2}}).Encode()},
                     {"quarters.sprite", SpriteFile::From(Quarters(450), {.Size{2, 2}}).Encode()},
                     {"corner.sprite",
                      SpriteFile::From(Quarters(64), {.Size{2, 2}, .Pivot{0, 0}, .Border{1, 1, 0, 0}}).Encode()}});
    }

    static void Show(const std::string& objects)
    {
        // The background is black, so a sample that nothing covers reads as Black. The camera's
        // entry and the objects become one text, so the objects have to be whole entries at the
        // top level.
        LoadScene("Camera: {at: [0, 0, -10], Camera: {background: '#000'}}\n" + objects);
    }

    /// A red backdrop and a blue one of that width, with a ground, side by side about the middle of the world.
    static void ShowTwoBackdropsSideBySide(float width)
    {
        // Braces that belong to the scene are doubled, because fmt takes single ones for its own.
        // With a width of 8 the centres lie at -4 and 4, so the two backdrops meet at x = 0.
        Show(fmt::format(R"(
West:
  Backdrop: {{width: {0}, height: 8, light: "#f00"}}
  at: [{1}, 0]
  children: {{Ground: {{strip: white, at: [0, -2], fill: Down}}}}
East:
  Backdrop: {{width: {0}, height: 8, light: "#00f"}}
  at: [{2}, 0]
  children: {{Ground: {{strip: white, at: [0, -2], fill: Down}}}}
)",
                         width, -width / 2, width / 2));
    }

    template <class T = SpriteRenderer>
    static T* The(std::string_view name)
    {
        // Inactive nodes are searched too, so a renderer can still be looked up after its node was
        // switched off.
        return FindNode(name, Inactive::Include)->Attached<T>();
    }

    // A default argument is evaluated where the function is called, so a failure names the line of
    // the check that failed. That is also why it is handed on to ExpectPixelsIn, which would
    // otherwise report the call below.
    static void ExpectPixels(std::initializer_list<Sample> samples,
                             std::source_location from = std::source_location::current())
    {
        // 16:9 shows the fixed screen's width, and no scenery beyond the edges of a backdrop.
        ExpectPixelsIn({608, 342}, samples, from);
    }

    /// In a window of that size, with the margin that its shape shows beyond the fixed screen.
    static void ExpectPixelsIn(Int2 window, std::initializer_list<Sample> samples,
                               std::source_location from = std::source_location::current())
    {
        const Image picture = Graphics::Capture(window);
        const Rect shown = Screen::ShownIn(Vec2(window));
        for (const auto& [point, expected] : samples) {
            // The point's share of the shown part of the screen, times the window's size, gives
            // the pixel, with the fraction cut off. The minimum must be subtracted because it is
            // not zero where a margin shows. With the camera at the origin, 608 pixels over 21.65
            // units are about 28 to the unit, so (-4, 0) is looked up in column 191.
            const Int2 at = (Camera::Main()->WorldToScreen(point) - shown.Min) / shown.Size() * Vec2(window);
            const Pixel seen = picture.At(at.x, at.y);
            const glm::ivec3 error =
                glm::abs(glm::ivec3(seen.R - expected.R, seen.G - expected.G, seen.B - expected.B));
            // Each colour may be off by up to 3 levels, which leaves room for rounding in blending
            // and scaling. Alpha is not compared.
            EXPECT_LE(std::max({error.r, error.g, error.b}), 3) << fmt::format(
                "line {}: ({}, {}) shows {} {} {}", from.line(), point.x, point.y, seen.R, seen.G, seen.B);
        }
    }
};

// At x = -4 the layer wins, although its order is -5 against 100. At 0, order 1 wins from a depth
// of 500 against -1 at -50. At 4 the orders are equal and the smaller z lies in front. At 8
// everything is equal and the later one lies on top: its alpha of 128 in 255 lets 127 of the
// white's green and blue through.
TEST_F(Drawing, LayersOutrankOrdersWhichOutrankDepth)
{
    Show(R"(
Over: {sprite: white, color: '#f00', layer: OverGame, order: -5, at: [-4, 0]}
Under: {sprite: white, order: 100, at: [-4, 0]}
FarButHigh: {sprite: white, color: '#0f0', order: 1, at: [0, 0, 500]}
NearButLow: {sprite: white, order: -1, at: [0, 0, -50]}
Near: {sprite: white, color: '#00f', at: [4, 0, -1]}
Far: {sprite: white, at: [4, 0, 1]}
Earlier: {sprite: white, at: [8, 0]}
Later: {sprite: white, color: '#ff000080', at: [8, 0]}
)");
    ExpectPixels({{{-4, 0}, Red}, {{0, 0}, Green}, {{4, 0}, Blue}, {{8, 0}, {255, 127, 127}}});
}

// Within the group 50 lies over -50, but as a whole the group has order 1 and goes below the
// rival's 2. At x = 2 the rival, reaching one unit to each side, is past its edge and the red
// child shows. With the group disabled the children compete for themselves, and 50 beats 2.
TEST_F(Drawing, ASortingGroupSortsAsOneThing)
{
    Show(R"(
Group:
  SortingGroup: {order: 1}
  children:
    High: {sprite: white, color: '#f00', order: 50, scale: [3, 1]}
    Low: {sprite: white, color: '#00f', order: -50, scale: [3, 1]}
Rival: {sprite: white, color: '#0f0', order: 2}
)");
    ExpectPixels({{{0, 0}, Green}, {{2, 0}, Red}});
    The<SortingGroup>("Group")->SetEnabled(false);
    ExpectPixels({{{0, 0}, Red}});
}

TEST_F(Drawing, SpritesFollowPivotFlipScaleAndDrawMode)
{
    // Flipping turns a sprite about its pivot: Flipped has its pivot at (-3, 2), so it covers -5
    // to -3 with red at the right. Plain has a z scale of 0, which must not make it vanish as a
    // scale of 0 in x and y does. Sliced is 6 by 4, yet its red corner stays one unit, so x = -7.5
    // is already blue.
    Show(R"(
Plain: {sprite: quarters, at: [-8, 3], scale: [1, 1, 0]}
Flipped: {sprite: corner, at: [-3, 2], flipX: true}
Mirrored: {sprite: quarters, at: [0, 3], scale: [1, -1]}
Vanished: {sprite: white, at: [3, 3], scale: 0}
Sliced: {sprite: corner, at: [-9, -4], mode: Sliced, size: [6, 4]}
Tiled: {sprite: corner, at: [0, -4], mode: Tiled, size: [5, 2]}
)");
    ExpectPixels({{{-8.5, 2.5}, Red}, {{-8.5, 3.5}, Green}, {{-7.5, 2.5}, Blue}, {{-7.5, 3.5}, Black}});
    ExpectPixels({{{-3.5, 2.5}, Red}, {{-4.5, 2.5}, Blue}, {{-0.5, 3.5}, Red}, {{3, 3}, Black}});
    ExpectPixels({{{-8.5, -3.5}, Red}, {{-7.5, -3.5}, Blue}, {{-3.5, -3.5}, Blue}, {{-8.5, -2.5}, Green}});
    // Tiling repeats the whole sprite every 2 units from x = 0, so 1.5 is blue and 2.5 is red
    // again. The third copy is cut at the size of 5: 4.8 is still red and 5.5 is empty.
    ExpectPixels({{{1.5, -3.5}, Blue}, {{2.5, -3.5}, Red}, {{4.8, -3.5}, Red}, {{5.5, -3.5}, Black}});

    FindNode("Flipped")->SetActive(false);
    // The bounds can still be asked for while the node is inactive, although nothing is drawn.
    EXPECT_EQ(The("Flipped")->Bounds(), (Rect{{-5, 2}, {-3, 4}}));
    ExpectPixels({{{-3.5, 2.5}, Black}});
}

TEST_F(Drawing, TheCameraMovesZoomsAndRollsAndItsRaysFollow)
{
    Show("Thing: {sprite: quarters, at: [30, 2]}");
    Camera* camera = Camera::Main();
    EXPECT_NEAR(camera->ViewSize().x, 21.65f, 0.01f);
    camera->GetNode()->SetPosition(Vec2(30, 1));
    camera->GetNode()->SetAngle(90);
    camera->SetSize(2);

    // The camera's size is half the height it shows. Rolled by 90 degrees, its up points along -x,
    // so the top middle of the screen lies 2 units to the left of (30, 1), at x = 28. The -10
    // shows that setting a flat position keeps the depth.
    const Ray ray = camera->RayThrough({Screen::Width() / 2, Screen::Height()});
    EXPECT_LT(glm::distance(ray.Origin, Vec3(28, 1, -10)), 1e-4f);
    ExpectPixels({{{29.5, 1.5}, Red}, {{29.5, 2.5}, Green}, {{30.1, 1.1}, Blue}, {{30.5, 2.5}, Black}});
}

TEST_F(Drawing, MasksCutByAlphaAndReachOnlyTheirRangeAndGroup)
{
    Show(R"(
Mask: {SpriteMask: {sprite: quarters, backOrder: 0, frontOrder: 2}, scale: 4}
Inside: {ColorRenderer: {size: [12, 1]}, at: [0, 3], order: 2, mask: VisibleInsideMask}
Outside: {ColorRenderer: {size: [12, 1]}, at: [0, 1], order: 1, mask: VisibleOutsideMask}
BehindTheRange: {ColorRenderer: {size: [12, 1]}, at: [0, -1], order: 0, mask: VisibleInsideMask}
BeforeTheRange: {ColorRenderer: {size: [12, 1]}, at: [0, -3], order: 3, mask: VisibleOutsideMask}
Group:
  SortingGroup: {}
  at: [5, 0]
  children:
    SeenMask: {ColorRenderer: {size: [1, 10]}, color: '#00f', mask: IsMask}
    Stripe: {ColorRenderer: {size: [8, 0.4]}, color: '#f00', mask: VisibleInsideMask}
)");
    // The mask covers -4 to 4, except for its clear upper right quarter, which does not count as
    // mask. Its range leaves out the back order 0 and takes in the front order 2, so it acts on
    // Inside at 2 and on Outside at 1. BehindTheRange at 0 has no mask to be inside of and stays
    // hidden; BeforeTheRange at 3 has none to be cut by and shows whole.
    ExpectPixels({{{-2, 3}, White}, {{2, 3}, Black}, {{-5, 3}, Black}, {{-2, 1}, Black}, {{2, 1}, White}});
    // The group's mask draws itself in blue and shows the stripe over its width of one unit around
    // x = 5. It does not reveal Inside, which also passes (5, 3), because it works within its
    // group. At (5, 1) Outside, with order 1 against the group's 0, lies over it.
    ExpectPixels(
        {{{-2, -1}, Black}, {{-2, -3}, White}, {{5, 0}, Red}, {{7, 0}, Black}, {{5, 3}, Blue}, {{5, 1}, White}});
}

TEST_F(Drawing, MaterialsShadeTheirOwnRendererOnly)
{
    Show(R"(
Fill: {sprite: quarters, at: [-8, 0], material: {shader: Fill, _FillColor: '#fff', _FillPhase: 0.5}}
Band: {sprite: white, color: '#f00', at: [-4, 0], material: {shader: BandShine, _Width: 0.2, _TimeController: 0.5}}
Ring: {sprite: white, color: '#f00', material: {shader: CircleShine, _CenterPosition: [-1, 0], _ExternalRadius: 1}}
Outline: {sprite: white, color: '#00f', at: [4, 0], material: {shader: Outline, _GlowColor: '#0f0', _OutlineWidth: 0.5}}
Two: {sprite: white, at: [8, 0], material: {shader: TwoColor, _Color: '#f00', _Color2: '#00f'}}
Plain: {sprite: white, color: '#0f0', at: [8, 3]}
)");
    // A fill phase of 0.5 takes red halfway to white, 128, and leaves the clear quarter clear. The
    // blue sprite ends at x = 5: its outline shows at 5.1 and is over at 5.7, beyond the width of
    // 0.5. Plain uses the same sprite as its neighbours and must keep its own colour.
    ExpectPixels({{{-8.5, -0.5}, {255, 128, 128}}, {{-7.5, 0.5}, Black}, {{-4, 0}, White}, {{-4.8, 0}, Red}});
    ExpectPixels({{{0, 0}, White}, {{-0.8, 0}, Red}, {{0.8, 0}, Red}, {{4, 0}, Blue}, {{5.1, 0}, {0, 252, 0}}});
    ExpectPixels({{{5.7, 0}, Black}, {{8, 0.9}, Red}, {{8, -0.9}, Blue}, {{8, 3}, Green}});
    // A property that the shader does not have throws, so a misspelt name cannot pass unnoticed.
    EXPECT_THROW(The("Fill")->GetMaterial().SetFloat("_Typo", 1), std::invalid_argument);
}

TEST_F(Drawing, ASharedMaterialIsResetWithTheScene)
{
    const std::string bells = "Bell: {sprite: white, sharedMaterial: Bell, each: [[-2, 0], [2, 0]]}";
    Show(bells);
    The("Bell1")->GetMaterial().SetColor({1, 0, 0});
    ExpectPixels({{{2, 0}, Red}});
    // Loading the same text again must bring back white. The red was set on a material that is
    // shared by name, and it would otherwise leak into the next scene.
    Show(bells);
    ExpectPixels({{{2, 0}, White}});
}

TEST_F(Drawing, CameraPassesStack)
{
    Show("Wall: {ColorRenderer: {size: [30, 12]}}\nSpot: {ColorRenderer: {size: [1.4, 12]}, color: '#f00'}");
    const auto addPass = [](Shader shader, float progress) {
        auto* pass = Camera::Main()->GetNode()->AddComponent<CameraPass>();
        pass->EffectMaterial = Material(shader);
        pass->EffectMaterial.SetVector("_Center", {0.5, 0.5, 0, 0});
        pass->EffectMaterial.SetFloat("_TimeFactor", progress);
        return pass;
    };
    constexpr Pixel Shaded{113, 110, 130};
    addPass(Shader::Spotlight, 1);
    // Taken with the spotlight alone, as the measure for what follows: the ripple has to change
    // this picture while it is on, and once disabled it has to leave it equal to the last pixel.
    const Image still = Graphics::Capture(0.25f);

    CameraPass* ripple = addPass(Shader::Ripple, 0.3f);
    ExpectPixels({{{0, 0}, Red}, {{2, 0}, White}, {{3.3, 3.3}, Shaded}, {{8, 0}, Shaded}});
    EXPECT_FALSE(Graphics::Capture(0.25f) == still);
    ripple->SetEnabled(false);
    EXPECT_TRUE(Graphics::Capture(0.25f) == still);
}

class ClippedPanel : public Renderer {
    bool IsOverlay() const override { return true; }

    void Draw(DrawList& list) override
    {
        // Nested clips intersect: the left half and then the lower half leave the lower left
        // quarter, although the rectangle fills the screen. Both clips are popped again, so what
        // is drawn afterwards is not cut by them.
        list.PushClip({{0, 0}, {Screen::Width() / 2, Screen::Height()}});
        list.PushClip({{0, 0}, {Screen::Width(), Screen::Height() / 2}});
        list.AddRect({{0, 0}, Screen::Size()}, Matrix(1), {0, 1, 0});
        list.PopClip();
        list.PopClip();
    }
};

TEST_F(Drawing, OverlaysLieOverTheWorldWithinTheirClipsAndTheWorldFillsAWindowOfAnyShape)
{
    Show("Wall: {ColorRenderer: {size: 100}, layer: Curtain}");
    Node::Create("Panel")->AddComponent<ClippedPanel>();
    // The sample at the lower right shows that the outer clip still holds inside the inner one;
    // the sample at the upper left shows that the inner one cuts as well.
    ExpectPixels({{{-1, -1}, Green}, {{1, -1}, White}, {{-1, 1}, White}});

    // The fixed screen spans the width, from 57.6 to 242.4 pixels up; the wall goes on above and below it.
    const Image tall = Graphics::Capture(Int2(400, 300));
    // The panel's quarter reaches from 57.6 up to the middle at 150, so row 140 is green. Row 50
    // lies in the margin: the panel ends with the fixed screen and the wall shows there.
    EXPECT_EQ(tall.At(0, 140), Green);
    EXPECT_EQ(tall.At(0, 50), White);
    EXPECT_EQ(tall.At(399, 235), White);
    EXPECT_EQ(tall.At(399, 299), White);
}

/// A green square a unit wide, which counts how often its bounds are asked for.
class CountedSquare : public Renderer {
public:
    // A rough limit offered ahead of Bounds; without a value there is none. The test sets it
    // freely, so it need not agree with where the square stands.
    std::optional<Rect> Outer;
    // Mutable, because the counting happens inside the const Bounds.
    mutable int Asked = 0;

    Rect Bounds() const override
    {
        ++Asked;
        return Rect::Around(GetNode()->Position(), Vec2(1));
    }
    std::optional<Rect> OuterBounds() const override { return Outer; }

protected:
    void Draw(DrawList& list) override
    {
        list.AddRect(Rect::Around({0, 0}, Vec2(1)), GetNode()->WorldMatrix(), {0, 1, 0});
    }
};

TEST_F(Drawing, WhatLiesWhollyOutsideTheViewByItsOuterBoundsIsNotAskedForItsOwn)
{
    Show("");
    auto* square = Node::Create("Square")->AddComponent<CountedSquare>();
    const Rect farAway = Rect::Around({40, 0}, Vec2(10));
    // The far limit spans x from 35 to 45, and the view ends near 10.8. The square is then left
    // out although it stands at the origin: the limit is taken at its word, so an override of
    // OuterBounds has to contain whatever the renderer draws. A limit that overlaps the view, as
    // the last one below does, leaves the square drawn.
    for (const std::optional<Rect>& outer : {std::optional<Rect>(), std::optional(farAway)}) {
        square->Outer = outer;
        square->Asked = 0;
        ExpectPixels({{{0, 0}, outer ? Black : Green}});
        EXPECT_EQ(square->Asked > 0, !outer);
    }
    square->Outer = Rect::Around({0, 0}, Vec2(100));
    ExpectPixels({{{0, 0}, Green}});
}

TEST_F(Drawing, ALineHasWidthEndColoursAndCloses)
{
    Show("Line: {LineRenderer: {points: [[-4, 0], [-4, 0], [4, 0], [4, 4]], width: 1, startColor: '#f00', endColor: "
         "'#00f'}}");
    // The doubled first point makes a piece without length or direction, which must not disturb
    // the start. The way is 8 + 4 = 12 units long, and (2, 0) lies 6 along it, so both colours
    // stand at 128 there. The ends reach a little past their points, while 0.7 off the middle is
    // outside the half width of 0.5.
    ExpectPixels({{{-4.3, 0}, Red}, {{4, 4.3}, Blue}, {{2, 0.3}, {128, 0, 128}}, {{2, 0.7}, Black}, {{0, 2}, Black}});
    // The closing piece runs from (4, 4) back to (-4, 0) and so passes through (0, 2), which was
    // empty before. With both end colours red, the sample does not depend on the blend.
    The<LineRenderer>("Line")->Loop = true;
    The<LineRenderer>("Line")->EndColor = {1, 0, 0};
    ExpectPixels({{{0, 2}, Red}});
}

TEST_F(Drawing, TexturesAreReadWrittenAndCutAtAHundredTexelsToTheUnit)
{
    Show("Canvas: {sprite: quarters}");
    const Image& baked = The("Canvas")->GetSprite()->GetTexture().Pixels();
    // Two units at 100 texels each make 200, scaled down from the 450 pixels given. Row 190 is
    // near the top, hence green.
    ASSERT_EQ(baked.Width(), 200);
    EXPECT_EQ(baked.At(10, 190), Green);

    Texture* copy = Make<Texture>(baked);
    // The cut takes the right half, 100 by 200 texels, which is 1 by 2 units, and its pivot puts
    // the lower left corner at the origin. Blue therefore fills the first unit up, the clear
    // quarter lies above it, and nothing is left of x = 0.
    The("Canvas")->SetSprite(Make<Sprite>(*copy, SpriteCut{.Texels = Rect{{100, 0}, {200, 200}}, .Pivot{0, 0}}));
    ExpectPixels({{{0.5, 0.5}, Blue}, {{0.5, 1.5}, Black}, {{-0.5, 0.5}, Black}});
    // The paste fills the clear quarter of the copy, and Apply is what passes the edited pixels on
    // for drawing. White at alpha 128 over black comes out as 128.
    copy->EditPixels().Paste(Image(100, 100, {255, 255, 255, 128}), 100, 100);
    copy->Apply();
    ExpectPixels({{{0.5, 1.5}, {128, 128, 128}}});
}

TEST_F(Drawing, ALongWalkPastManyPicturesKeepsDrawCallsAndMemoryLow)
{
    Show("");
    constexpr int Count = 600;
    // Gives each index a colour of its own, so a wrong picture cannot pass for the right one: 256
    // has the red of 0 again but a green of 100, and 599 gets red 87 and green 200.
    const auto colorOf = [](int index) { return Pixel{uint8_t(index % 256), uint8_t(index / 256 * 100), 0, 255}; };
    // Five pictures to a column, and 2 units from one column to the next: index 599 stands at
    // (238, 4).
    const auto placeOf = [](int index) { return Vec2(index / 5 * 2, index % 5 * 2 - 4); };
    for (int index = 0; index < Count; ++index) {
        // The sides run from 90 to 179 texels, at most 1.79 units, so neighbours 2 units apart do
        // not overlap and the sample at a picture's middle sees that picture alone.
        const int side = 90 + index * 37 % 90;
        Texture* texture = Make<Texture>(Image(side, side, colorOf(index)));
        texture->SetMipmapped(false);
        Node* node = Node::Create("Picture");
        node->SetPosition(placeOf(index));
        node->AddComponent<SpriteRenderer>()->SetSprite(Make<Sprite>(*texture));
    }

    // Together they would fill three atlas pages. The first comes last again, after its place was given away.
    for (int step = 0; step <= Count; step += 12) {
        // The remainder turns the last step, 600, back into picture 0.
        const int index = step % Count;
        Camera::Main()->GetNode()->SetPosition(Vec2(placeOf(index).x, 0));
        ExpectPixels({{placeOf(index), colorOf(index)}});
        EXPECT_EQ(Graphics::Statistics().DrawCalls, 1u);
        // The view of 21.65 units takes in at most eleven columns, or 55 pictures, so 65 allows
        // for two columns more. Without leaving out what is beyond the view, the count would be
        // 600.
        EXPECT_LE(Graphics::Statistics().Renderers, 65u);
    }
    // All the pictures together come to some 45 MB, so staying within 17 MiB means that places of
    // pictures left behind are used again.
    EXPECT_LE(Graphics::Statistics().TextureBytes, 17u << 20);
}

TEST_F(Drawing, DrawsAgainOnlyWhatChangedWithTheSamePixelsAsDrawingAll)
{
    // Whether the picture is kept apart and copied whole, or kept in the window's buffer and shown a part at a time.
    for (const WindowBuffer buffer : {WindowBuffer::Swapped, WindowBuffer::Kept}) {
        SCOPED_TRACE(buffer == WindowBuffer::Kept ? "kept in the window's buffer" : "kept apart");
        Graphics::SetDevice(CreateOffscreenDevice(buffer));
        Show(R"(
Ground: {sprite: quarters, scale: 12, layer: Background}
Mover: {sprite: quarters, at: [-6, 0], scale: 0.7}
Spinner: {sprite: corner, mode: Sliced, size: [3, 2], at: [4, 2], color: '#ffffffc0'}
Hole: {SpriteMask: {sprite: white, backOrder: 0, frontOrder: 9}, at: [0, -2]}
Masked: {sprite: quarters, order: 5, mask: VisibleInsideMask, at: [0.5, -2]})");
        // Of 4:3, so that the margin beyond the fixed screen is drawn too.
        constexpr Int2 Size{480, 360};
        // Pictures may still be decoding, so the first frames can lack some. Draw runs before the
        // second question is asked, and the loop ends after a frame that drew something and left
        // nothing to wait for. A picture arriving later would enlarge the redrawn share that is
        // checked below.
        while (!Graphics::Draw(Size) || !Graphics::IsViewReady())
            std::this_thread::yield();
        Image shown = Graphics::Capture(Size);

        // Long enough for the picture beneath the moving things to be made again, after the ground beneath them
        // changed.
        for (int frame = 0; frame < 40; ++frame) {
            SCOPED_TRACE(frame);
            const bool isStill = frame == 3;
            const bool isGroundChanged = frame == 6;
            if (!isStill) {
                // Counted from 1, so that frame 0 already moves things away from where the picture
                // above shows them. Frame 3 skips the move, and Draw must then report that nothing
                // was drawn.
                const auto step = static_cast<float>(frame + 1);
                FindNode("Mover")->SetPosition({-6 + 0.37f * step, 0.1f * step});
                FindNode("Spinner")->SetAngle(7 * step);
            }
            if (frame == 5)
                FindNode("Hole")->SetPosition({0.6f, -2.3f});
            if (isGroundChanged)
                The("Ground")->SetColor({1, 0.9f, 0.8f, 1});
            // Drawn again over a mask that stays.
            if (frame >= 20)
                The("Masked")->SetColor({1, 1, 1, 1 - 0.02f * static_cast<float>(frame - 19)});
            EXPECT_EQ(Graphics::Draw(Size), !isStill);
            // The ground lies under the whole view, so the frame that recolours it has no limit;
            // the other moving frames have to stay below 0.4.
            const float share = Graphics::Statistics().RedrawnShare;
            if (isStill) {
                EXPECT_EQ(share, 0);
            } else if (!isGroundChanged) {
                EXPECT_LT(share, 0.4f);
            }
            // The window is pieced together from old and redrawn parts, and has to equal a picture
            // drawn from nothing, pixel for pixel.
            const Image window = Graphics::ReadWindow();
            EXPECT_TRUE(window == Graphics::Capture(Size));
            // Showing only the parts drawn leaves nothing of the last picture where this one differs.
            if (!isStill) {
                // Counts pixels that differ from the last picture but lie in none of the regions
                // reported as drawn. A display that is handed just those regions would go on
                // showing the old pixel there. A region ends before its origin plus its size, so
                // the upper bounds are compared with a plain less-than.
                int missed = 0;
                for (int y = 0; y < Size.y; ++y)
                    for (int x = 0; x < Size.x; ++x)
                        missed += window.At(x, y) != shown.At(x, y) &&
                                  std::ranges::none_of(Graphics::DrawnRegions(), [&](const PixelRect& part) {
                                      return x >= part.Origin.x && y >= part.Origin.y &&
                                             x < part.Origin.x + part.Size.x && y < part.Origin.y + part.Size.y;
                                  });
                EXPECT_EQ(missed, 0);
            }
            shown = window;
        }
    }
}

/// Changed regions are drawn call by call across them, and a call's pieces in regions that together make a rectangle
/// as one draw: what lies over them, seen through, must still be drawn once in each pixel and in its order.
TEST(KeptPicture, ThingsSeenThroughOverManyChangedRegionsMatchAPictureDrawnWhole)
{
    const std::unique_ptr<GraphicsDevice> device = CreateOffscreenDevice(WindowBuffer::Kept);
    // With a single white texel as texture, a quad's tint alone decides its colour.
    const DeviceTexture white = device->CreateTexture({1, 1});
    device->WriteTexture(white, {0, 0}, Image(1, 1, White));
    const auto frameAt = [&](int step) {
        DeviceFrame frame{.Size{160, 96}, .Background{0, 0, 0, 1}};
        // Appends four corners and the triangles 0 1 2 and 0 2 3, shifted by the vertices already
        // there. With isCallBefore the six indices lengthen the last call instead of starting one.
        // That works because they directly follow that call's own, and it needs a call to exist;
        // the clip given is then ignored.
        const auto quad = [&](glm::vec2 low, glm::vec2 high, Pixel tint, PixelRect clip = {{0, 0}, {160, 96}},
                              bool isCallBefore = false) {
            const auto first = static_cast<std::uint32_t>(frame.Vertices.size());
            for (const glm::vec2& corner : {low, glm::vec2(high.x, low.y), high, glm::vec2(low.x, high.y)})
                frame.Vertices.push_back({corner, {0.5f, 0.5f}, tint});
            const auto start = static_cast<std::uint32_t>(frame.Indices.size());
            for (const std::uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u})
                frame.Indices.push_back(first + corner);
            if (isCallBefore)
                frame.Calls.back().IndexCount += 6;
            else
                frame.Calls.push_back({.State{.Texture = white, .Clip = clip}, .FirstIndex = start, .IndexCount = 6});
        };
        // Stays between 40 and 239 and differs from one step to the next: an offset of 140 gives
        // 180 at step 0, 204 at step 1 and, wrapped round, 52 at step 3. So the tinted quads that
        // use it change in each frame, while the rest stand still.
        const auto level = [&](int offset) { return static_cast<std::uint8_t>(40 + (step * 24 + offset) % 200); };
        quad({0, 0}, {160, 96}, {90, 90, 90, 255});
        // Within tiles of its own, and one below it.
        quad({6, 6}, {58, 26}, {level(0), 20, 20, 255});
        quad({6, 40}, {26, 90}, {20, 20, level(140), 255});
        // One call: a band seen through over the first and beyond, then a thing beside the first that changes, so
        // that the tiles there start from a picture that holds the band.
        quad({2, 2}, {150, 30}, {0, 50, 0, 100});
        quad({70, 6}, {122, 26}, {20, level(70), 20, 255}, {{0, 0}, {160, 96}}, true);
        // Seen through, over all of them and beyond; then within a clip that cuts the regions.
        quad({2.5f, 1.25f}, {150.5f, 93.75f}, {60, 30, 0, 120});
        quad({0, 0}, {160, 96}, {0, 40, 40, 80}, {{10, 11}, {100, 60}});
        return frame;
    };
    for (int step = 0; step < 12; ++step) {
        SCOPED_TRACE(step);
        const DeviceFrame frame = frameAt(step);
        EXPECT_TRUE(device->Draw(frame));
        // The first frame has no earlier picture to keep, so the share is checked from the second
        // on. It has to stay below a half although quads that are seen through cover nearly the
        // whole picture.
        if (step > 0) {
            EXPECT_LT(device->RedrawnShare(), 0.5f);
        }
        EXPECT_TRUE(device->ReadWindow() == device->DrawToImage(frame));
    }
}

TEST_F(Drawing, TheBackgroundComesOutAsAClearToItWould)
{
    const std::unique_ptr<GraphicsDevice> device = CreateOffscreenDevice();
    // 0.5 and 0.7 make 127.5 and 178.5 of 255, right between two bytes, so the device has to round
    // as the driver's clear does. The second colour adds an alpha below 1, which must come through
    // as well.
    for (const glm::vec4& background : {glm::vec4(0.2f, 0.5f, 0.7f, 1), glm::vec4(0.0f, 0.998f, 0.502f, 0.25f)}) {
        const DeviceFrame frame{.Size{40, 8}, .Background = background};
        const Image drawn = device->DrawToImage(frame);
        GLuint target = 0;
        GLuint colors = 0;
        glGenFramebuffers(1, &target);
        glGenRenderbuffers(1, &colors);
        glBindFramebuffer(GL_FRAMEBUFFER, target);
        glBindRenderbuffer(GL_RENDERBUFFER, colors);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, 40, 8);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colors);
        // glClear obeys the scissor, so one left on from drawing would keep part of the target
        // from being cleared.
        glDisable(GL_SCISSOR_TEST);
        glClearColor(background.r, background.g, background.b, background.a);
        glClear(GL_COLOR_BUFFER_BIT);
        Image cleared(40, 8);
        // A row is 40 * 4 = 160 bytes, a multiple of four, so the default pack alignment adds no
        // padding and the rows fit the image's pixels one after another.
        glReadPixels(0, 0, 40, 8, GL_RGBA, GL_UNSIGNED_BYTE, cleared.Pixels().data());
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDeleteFramebuffers(1, &target);
        glDeleteRenderbuffers(1, &colors);
        const Pixel shown = drawn.At(3, 3);
        EXPECT_TRUE(drawn == cleared) << int{shown.R} << " " << int{shown.G} << " " << int{shown.B} << " "
                                      << int{shown.A};
    }
}

/// Each part that the window shows costs the display a round trip, so parts near each other go as one.
TEST(ShownParts, NearPartsGoTogetherAndFarOnesApartCoveringEveryPixel)
{
    const auto tile = [](int x, int y) { return PixelRect{{x, y}, {32, 32}}; };
    // Joined parts become the rectangle around them: the row with gaps of 32 grows into one of 288
    // by 64. The tiles in opposite corners stay apart, since the rectangle around them would be
    // the whole 1280 by 720 window for the sake of two small tiles.
    const struct {
        const char* Name;
        std::vector<PixelRect> Parts;
        std::vector<PixelRect> Shown;
    } cases[] = {
        {"nothing", {}, {}},
        {"a part of no size", {{{5, 5}, {0, 32}}}, {}},
        {"side by side", {tile(0, 0), tile(32, 0)}, {{{0, 0}, {64, 32}}}},
        {"one within another", {{{0, 0}, {128, 128}}, tile(32, 32)}, {{{0, 0}, {128, 128}}}},
        {"a row with gaps",
         {tile(0, 0), tile(64, 0), tile(128, 0), tile(192, 0), tile(256, 32)},
         {{{0, 0}, {288, 64}}}},
        {"three close together", {tile(0, 0), tile(96, 0), tile(48, 64)}, {{{0, 0}, {128, 96}}}},
        {"opposite corners of the window", {tile(0, 0), tile(1248, 688)}, {tile(0, 0), tile(1248, 688)}},
        {"two groups",
         {tile(0, 0), tile(32, 0), tile(1000, 600), tile(1000, 632)},
         {{{0, 0}, {64, 32}}, {{1000, 600}, {32, 64}}}},
    };
    std::vector<PixelRect> shown;
    for (const auto& [name, parts, expected] : cases) {
        SCOPED_TRACE(name);
        // The same vector goes into each case, so JoinParts has to replace what the last one left
        // in it. The order of the result is left open.
        JoinParts(parts, shown);
        EXPECT_THAT(shown, testing::UnorderedElementsAreArray(expected));
        const auto holds = [](const PixelRect& outer, const PixelRect& inner) {
            return glm::all(glm::lessThanEqual(outer.Origin, inner.Origin)) &&
                   glm::all(glm::lessThanEqual(inner.Origin + inner.Size, outer.Origin + outer.Size));
        };
        // However the parts are joined, each one that has an area must lie wholly within a single
        // shown part. Parts without width or height are exempt, as there is nothing in them to
        // show.
        for (const PixelRect& part : parts)
            EXPECT_TRUE(part.Size.x <= 0 || part.Size.y <= 0 ||
                        std::ranges::any_of(shown, [&](const PixelRect& copy) { return holds(copy, part); }));
    }
}

TEST_F(Drawing, ACoveredViewLeavesOutWhatIsNotDecodedYet)
{
    // Draws one frame and tells whether anything is still to be decoded. Covered, a frame goes
    // ahead without the picture, so it takes repeated calls until the picture is in. Uncovered,
    // the frame waits for it, and the single call at the end is enough.
    const auto drawFrame = [] {
        Graphics::Draw({1280, 720});
        return Graphics::IsViewReady();
    };
    Show("");
    EXPECT_TRUE(Graphics::IsViewReady()) << "a game that is not drawn has nothing to wait for";
    drawFrame();

    Graphics::SetViewCovered(true);
    Show("Picture: {sprite: quarters}");
    EXPECT_FALSE(Graphics::IsViewReady());
    EXPECT_FALSE(drawFrame());
    while (!drawFrame())
        std::this_thread::yield();

    Graphics::SetViewCovered(false);
    Show("Picture: {sprite: corner}");
    EXPECT_TRUE(drawFrame());
}

/// Knows which textures hold pixels.
class WrittenTextures final : public GraphicsDevice {
public:
    int MaxTextureSide() const override { return 4096; }
    // Handles count up from 1 and are not used twice, so a deleted texture cannot be mistaken for
    // a later one. A texture enters Written with its pixels, not with its creation, and as the set
    // holds it once, writing it in several strips does not count double.
    DeviceTexture CreateTexture(glm::ivec2) override { return ++_last; }
    void WriteTexture(DeviceTexture texture, glm::ivec2, const Image&) override { Written.insert(texture); }
    void DeleteTexture(DeviceTexture texture) override { Written.erase(texture); }
    bool Draw(const DeviceFrame&) override { return false; }
    Image DrawToImage(const DeviceFrame& frame) override { return {frame.Size.x, frame.Size.y}; }

    std::set<DeviceTexture> Written;

private:
    DeviceTexture _last = 0;
};

/// Too large for the atlas, and 4 MB each once decoded. Each takes a while to read, and the most read at once is
/// counted.
struct LargePictures {
    explicit LargePictures(int count)
    {
        for (int index = 0; index < count; ++index) {
            TextureSource& source = Sources.emplace_back();
            source.Id = static_cast<std::uint64_t>(index) + 1;
            source.Resolution = {1000, 1000};
            source.IsMipmapped = false;
            // The reader captures this, so the object must stay in place for as long as its
            // sources can be read. Several readers may run at once, which is why both counters are
            // atomic.
            source.ReadFile = [this](bool) {
                const int reading = ++Reading;
                int most = Most;
                // Raises Most to this reading unless it is already as high. A failed exchange
                // loads the present value into most, so the loop ends once this thread has stored
                // its number or another has stored one at least as large.
                while (reading > most && !Most.compare_exchange_weak(most, reading)) {
                }
                // Dwelling here makes reads overlap if they are allowed to; quick ones could pass
                // one after another and hide that too many were let in.
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                --Reading;
                return File;
            };
        }
    }

    // Members are initialised before the constructor's body runs, so the file is encoded once and
    // ready before a source can ask for it.
    const std::string File = Image(1000, 1000, Red).EncodePng();
    std::vector<TextureSource> Sources;
    std::atomic<int> Reading = 0;
    std::atomic<int> Most = 0;
};

TEST_F(Drawing, PicturesAreDecodedOnlyAFewAtATimeWhetherTheFrameWaitsForThemOrNot)
{
    // Two of them fit the decoders' budget together.
    LargePictures pictures(16);
    WrittenTextures device;
    TextureCache cache(device);
    // The first eight are placed and the last eight prefetched. No picture is in both, so the
    // second half starts with nothing decoded.
    const std::span<const TextureSource> waitedFor = std::span(pictures.Sources).first(8);
    const std::span<const TextureSource> prefetched = std::span(pictures.Sources).last(8);

    cache.BeginFrame({1280, 720});
    for (const TextureSource& source : waitedFor)
        cache.Place(source, 1);
    cache.EndFrame();
    EXPECT_EQ(device.Written.size(), 8u) << "a frame has what it waited for";
    EXPECT_LE(pictures.Most, 2);

    // The waiting frame has finished its reads, so the high mark can start anew for the prefetched
    // ones.
    pictures.Most = 0;
    cache.SetPatience(Patience::None);
    int frames = 0;
    // The eight pictures of the first part may still be on the device here, so the size alone
    // could end the loop before anything was prefetched; hence the two frames at least. The limit
    // of 1000 turns a wait without end into a failure.
    for (; device.Written.size() < 8 || frames < 2; ++frames) {
        ASSERT_LT(frames, 1000);
        cache.BeginFrame({1280, 720});
        for (const TextureSource& source : prefetched)
            cache.Prefetch(source, 1);
        cache.EndFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(device.Written.size(), 8u) << "those of the view before are gone";
    EXPECT_LE(pictures.Most, 2);
}

TEST_F(Drawing, APictureThatLeftTheViewStaysForAWhileButNotBehindACover)
{
    LargePictures pictures(1);
    WrittenTextures device;
    TextureCache cache(device);
    cache.BeginFrame({1280, 720});
    cache.Place(pictures.Sources[0], 1);
    cache.EndFrame();
    ASSERT_EQ(device.Written.size(), 1u);

    // Well within the room for large pictures, it may be back soon.
    for (int frame = 0; frame < 10; ++frame) {
        // A frame that places nothing stands for a view that the picture has left. Ten of them
        // keep it under the default patience; with Patience::None a single one drops it.
        cache.BeginFrame({1280, 720});
        cache.EndFrame();
    }
    EXPECT_EQ(device.Written.size(), 1u);

    cache.SetPatience(Patience::None);
    cache.BeginFrame({1280, 720});
    cache.EndFrame();
    EXPECT_TRUE(device.Written.empty());
}

TEST_F(Drawing, APictureWhoseTextureIsGoneLeavesTheDeviceAtOnce)
{
    // Too large for the atlas, and well within the room for large pictures.
    auto dropped = std::make_unique<Texture>(Image(1000, 1000, Red));
    Texture resized(Image(1000, 1000, Red));
    Texture kept(Image(1000, 1000, Red));
    WrittenTextures device;
    // Declared after the textures and the device, the cache is destroyed before them.
    TextureCache cache(device);
    cache.BeginFrame({1280, 720});
    for (const Texture* texture : {dropped.get(), &resized, &kept})
        cache.Place(texture->Source(), 1);
    cache.EndFrame();
    ASSERT_EQ(device.Written.size(), 3u);

    dropped.reset();
    // New pixels retire the old device texture just as destroying the owner does. The 2 by 2
    // picture is not placed in the next frame, so it is not written either, and of the three
    // textures one is left.
    resized.SetPixels(Image(2, 2, Red));
    cache.BeginFrame({1280, 720});
    cache.EndFrame();
    EXPECT_EQ(device.Written.size(), 1u) << "the one still there may be back soon";
}

TEST_F(Drawing, APictureGivenRowByRowGoesToTheDeviceAStripAtATime)
{
    /// Puts together what it is given.
    class Strips final : public GraphicsDevice {
    public:
        int MaxTextureSide() const override { return 4096; }
        // Made for one texture: the handle is always 1, and a second call would replace what was
        // put together so far.
        DeviceTexture CreateTexture(glm::ivec2 size) override
        {
            Whole = Image(size.x, size.y);
            return 1;
        }
        void WriteTexture(DeviceTexture, glm::ivec2 origin, const Image& pixels) override
        {
            // The largest single upload, in bytes, tells whether the picture really came in
            // strips.
            Largest = std::max(Largest, pixels.Pixels().size_bytes());
            Whole.Paste(pixels, origin.x, origin.y);
        }
        void DeleteTexture(DeviceTexture) override {}
        bool Draw(const DeviceFrame&) override { return false; }
        Image DrawToImage(const DeviceFrame& frame) override { return {frame.Size.x, frame.Size.y}; }

        Image Whole;
        std::size_t Largest = 0;
    };

    // Too large for the atlas, like a film's frame.
    constexpr Int2 Size{1000, 601};
    // Green alone repeats after 256 rows, so blue takes the rest of the row number: rows 0 and 256
    // differ there. A strip put in the wrong place then shows.
    const auto colorAt = [](int x, int y) { return Pixel{uint8_t(x), uint8_t(y), uint8_t(y / 256), 255}; };
    Image expected(Size.x, Size.y);
    for (int y = 0; y < Size.y; ++y)
        for (int x = 0; x < Size.x; ++x)
            expected.At(x, y) = colorAt(x, y);
    Texture film(1, 1);
    film.SetMipmapped(false);
    // The rows are asked for in pieces: first is the row at which a piece starts and its height
    // may vary, so the colour is taken at first + y. The callback refers to colorAt, which is
    // declared before film and so outlives it.
    film.SetRows(Size, [&](int first, Image& rows) {
        for (int y = 0; y < rows.Height(); ++y)
            for (int x = 0; x < rows.Width(); ++x)
                rows.At(x, y) = colorAt(x, first + y);
    });

    Strips device;
    TextureCache cache(device);
    cache.BeginFrame({1280, 720});
    cache.Place(film.Source(), 1);
    cache.EndFrame();
    EXPECT_TRUE(device.Whole == expected);
    // The whole picture has 1000 * 601 * 4 = 2,404,000 bytes. The limit of 307,200 holds 76 rows,
    // so it takes at least eight strips.
    EXPECT_LE(device.Largest, 300u << 10) << "nothing but the device holds all of it";
    EXPECT_TRUE(film.Source().Pixels.IsEmpty());
    EXPECT_TRUE(film.Pixels() == expected) << "reading it reads every row";
}

TEST_F(Drawing, ARenderTargetIsBlittedIntoDrawnOverReadBackAndShown)
{
    Show("Picture: {sprite: white}");
    RenderTarget* target = Make<RenderTarget>(40, 40);
    target->Blit(Texture(Quarters(200)));
    // An alpha of 0.2 is 51 of 255. Drawn onto a clear pixel, the result keeps full white and
    // takes the alpha of 51, where a white darkened by its alpha would be wrong.
    target->Draw([](DrawList& list) { list.AddRect({{30, 30}, {40, 40}}, Matrix(1), {1, 1, 1, 0.2f}); });

    const Image& pixels = target->Pixels();
    EXPECT_EQ(pixels.At(5, 35), Green);
    EXPECT_EQ(pixels.At(25, 25), Pixel());
    EXPECT_EQ(pixels.At(35, 35), (Pixel{255, 255, 255, 51}));

    // 40 texels at 10 to the unit make a sprite of 4 units, from -2 to 2, so the samples one unit
    // from the middle lie at the centres of the quarters.
    The("Picture")->SetSprite(Make<Sprite>(*target, SpriteCut{.TexelsPerUnit = 10}));
    ExpectPixels({{{-1, -1}, Red}, {{1, -1}, Blue}});
}

TEST_F(Drawing, ADeviceBuildsEveryProgramAtOnceAndThenLetsTheShaderCompilerGo)
{
    Graphics::SetDevice(CreateOffscreenDevice());
    // Counts the names below 1000 that GL knows as programs. This needs a current context, so a
    // device is set first, and the programs found at that point are subtracted as before.
    const auto programs = [] {
        int count = 0;
        for (GLuint name = 1; name < 1000; ++name)
            count += glIsProgram(name) ? 1 : 0;
        return count;
    };
    const int before = programs();
    const std::unique_ptr<GraphicsDevice> device = CreateOffscreenDevice();
    EXPECT_EQ(programs() - before, static_cast<int>(DeviceProgram::Count));

    // So the next program makes the compiler's tables, some 6 MB, afresh; the one after finds them.
    long growth[2] = {};
    GLuint built[2] = {};
    for (int index = 0; index < 2; ++index) {
        // Both rounds build the same program, so subtracting their growths cancels the program
        // itself and leaves what just the first had to set up. The programs are deleted after both
        // measurements, so that freed memory does not blur the second.
        const long heap = Memory::AllocatedKilobytes();
        built[index] = BuildGlesProgram(DeviceProgram::Fill);
        growth[index] = Memory::AllocatedKilobytes() - heap;
    }
    for (const GLuint name : built)
        glDeleteProgram(name);
    EXPECT_GT(growth[0] - growth[1], 4000) << "kilobytes: the compiler's tables were kept";
}

TEST(PicturesForTheDevice, AreWeightedByAlphaRoundingToNearestForEveryValueAndKeepTheirRim)
{
    // Every colour value at every alpha, in rows whose length is no multiple of four.
    constexpr int Width = 259;
    Image image(Width, 256);
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < Width; ++x) {
            // The casts wrap, so columns 256 to 258 repeat the values 0 to 2. Alpha is the row
            // number, which brings each value together with each alpha.
            const auto value = static_cast<std::uint8_t>(x);
            image.At(x, y) = {value, static_cast<std::uint8_t>(255 - value), static_cast<std::uint8_t>(x * 7),
                              static_cast<std::uint8_t>(y)};
        }
    }
    Image ready;
    ReadyForDevice(image, 0, 1, ready);
    ASSERT_EQ(ready.Width(), Width + 2);
    ASSERT_EQ(ready.Height(), image.Height() + 2);
    // Adding 127 before the division rounds to nearest: 3 at alpha 128 is 384 / 255, just over
    // 1.5, and gives 2, while 200 at alpha 100 is 78.4 and gives 78.
    const auto weighted = [](int value, int alpha) { return static_cast<std::uint8_t>((value * alpha + 127) / 255); };
    int wrong = 0;
    for (int y = 0; y < ready.Height(); ++y) {
        for (int x = 0; x < ready.Width(); ++x) {
            // The result is one pixel larger on each side, and clamping fills that rim from the
            // nearest edge pixel: columns 0 and 1 both come from column 0, and column 260 comes
            // from 258.
            const Pixel from = image.At(std::clamp(x - 1, 0, Width - 1), std::clamp(y - 1, 0, image.Height() - 1));
            const Pixel expected{weighted(from.R, from.A), weighted(from.G, from.A), weighted(from.B, from.A), from.A};
            wrong += ready.At(x, y) == expected ? 0 : 1;
        }
    }
    EXPECT_EQ(wrong, 0);
}

TEST(ImageFile, SurvivesEncodingAndRefusesDamage)
{
    const Image image = Quarters(16);
    for (const std::string& file : {image.EncodePng(), image.EncodeWebp()}) {
        const std::optional<Image> read = Image::Decode(file);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->At(0, 0), Red);
        EXPECT_EQ(read->At(0, 15), Green);
        EXPECT_EQ(read->At(15, 15).A, 0);
        // A file cut in half yields an empty optional, not a partial picture. SpriteFile::Decode
        // below throws instead, even for a sound PNG, as that is a picture but not a sprite.
        EXPECT_FALSE(Image::Decode(file.substr(0, file.size() / 2)));
    }
    EXPECT_FALSE(Image::Decode("\xFF\xD8\xFF not a photograph"));
    EXPECT_FALSE(Image::Decode("<html>"));
    EXPECT_THROW(SpriteFile::Decode(image.EncodePng()), std::runtime_error);
}

TEST_F(Drawing, StripsRepeatAcrossTheirBackdropAndLagBehindTheCamera)
{
    Show(R"(
Lane:
  Backdrop: {width: 15, height: 8, light: "#f00"}
  children:
    Ground: {strip: white, at: [0, -2], fill: Down}
    Trees: {strip: white, at: [0, 2], every: 5, depth: 0.5, lit: false}
)");
    // The backdrop spans -7.5 to 7.5 and, 8 high, ends at y = -4, so the ground stops short of 7.8
    // and of -4.5. White under the red light comes out red, while the unlit trees stay white. They
    // stand at -5, 0 and 5, and the next one, at 10, would be beyond the edge.
    ExpectPixels({{{-7, -2}, Red}, {{7, -3.5f}, Red}, {{7.8f, -2}, Black}, {{0, -4.5f}, Black}});
    ExpectPixels({{{-5, 2}, White}, {{2.5f, 2}, Black}, {{5, 2}, White}, {{10, 2}, Black}});

    Camera::Main()->GetNode()->SetPosition(Vec2(5, 0));
    // At a depth of 0.5 the trees follow the camera by half of its 5 units and now stand at 2.5
    // and 7.5, with a gap at 5. The one at 7.5 is cut at the backdrop's edge, so 7.8 stays black.
    // The ground has not moved.
    ExpectPixels({{{2.5f, 2}, White}, {{5, 2}, Black}, {{7, -2}, Red}, {{7.8f, 2}, Black}});
}

TEST_F(Drawing, BackdropsSideBySideEachShowTheirOwnStripsUpToTheirEdgeInOneDrawCall)
{
    Show(R"(
West:
  Backdrop: {width: 8, height: 8, light: "#f00"}
  at: [-4, 0]
  children:
    Ground: {strip: white, at: [0, -2], fill: Down}
    Trees: {strip: white, at: [0, 2], depth: 0.5}
East:
  Backdrop: {width: 8, height: 8, light: "#00f"}
  at: [4, 0]
  children:
    Ground: {strip: white, at: [0, -2], fill: Down}
    Trees: {strip: white, at: [0, 2], depth: 0.5}
)");
    ExpectPixels({{{-0.3f, -2}, Red}, {{0.3f, -2}, Blue}, {{-0.3f, -3.5f}, Red}, {{0.3f, -3.5f}, Blue}});
    // The ground's top is at -1 and the trees start at 1, so the middle of the view stays empty.
    ExpectPixels({{{-7.5f, -2}, Red}, {{7.5f, -3.5f}, Blue}, {{0, 0}, Black}});
    EXPECT_EQ(Graphics::Statistics().DrawCalls, 1u);

    // The trees lag behind the camera, and still stop at the edge.
    Camera::Main()->GetNode()->SetPosition(Vec2(-2, 0));
    // The camera's 2 units shift the trees by one, but each row still changes colour at x = 0: a
    // strip is cut at its own backdrop, not where its last copy happens to end.
    ExpectPixels({{{-0.3f, 2}, Red}, {{0.3f, 2}, Blue}, {{-0.3f, -2}, Red}, {{0.3f, -2}, Blue}});
    EXPECT_EQ(Graphics::Statistics().DrawCalls, 1u);
}

TEST_F(Drawing, AWindowWiderThanSixteenToNineShowsTheSceneryGoingOnAtTheSidesButNotOverABackdropBesideIt)
{
    ShowTwoBackdropsSideBySide(8);
    // 16:9 shows 21.65 units across, as the fixed screen does; 21:9 the same height and 28.4 units across.
    const Int2 sixteenToNine{640, 360};
    const Int2 twentyOneToNine{840, 360};
    ExpectPixelsIn(sixteenToNine, {{{-8.3f, -3}, Black}, {{8.3f, -3}, Black}});
    // The backdrops end at -8 and 8. The wider window shows about 3.4 units more on each side than
    // the fixed screen, and the scenery goes on by as much, to about 11.4: red at -11, black at
    // -11.7. At x = 0, where the two touch, neither runs over the other.
    ExpectPixelsIn(twentyOneToNine,
                   {{{-11, -3}, Red}, {{-11.7f, -3}, Black}, {{11, -3}, Blue}, {{-0.3f, -3}, Red}, {{0.3f, -3}, Blue}});

    // One that stands higher up, only overlapping a little, is not beside it.
    FindNode("East")->SetPosition(Vec2(4, 6));
    // With the east one raised by 6, they share just the heights from 2 to 4. Each now goes on
    // past x = 0 by the same 3.4 units, the west one to the right and the east one to the left.
    ExpectPixelsIn(twentyOneToNine, {{{3, -3}, Red}, {{3.7f, -3}, Black}, {{-3, 3}, Blue}, {{-3.7f, 3}, Black}});
}

TEST_F(Drawing, CopiesOfASeeThroughStripMeetWithoutASeamWhereverTheyFall)
{
    Show(R"(
Sea:
  Backdrop: {width: 30, height: 8}
  children: {Front: {strip: white, color: "#ffffff80", at: [0.013, 0], fill: Down}}
)");
    // Wherever the copies meet, as the camera comes by a little at a time, the row is one shade from edge to edge.
    for (const float x : {0.0f, 0.037f, 0.41f, 0.5f, 0.77f}) {
        // A copy is 2 units wide, about 56.2 pixels, so the places where copies meet fall on
        // fractions of a pixel. As the strip is half seen through, an overlap would come out
        // lighter and a gap darker than the rest. The backdrop's 15 units to each side reach past
        // the view at every offset tried, so no edge of it comes into the picture.
        Camera::Main()->GetNode()->SetPosition(Vec2(x, 0));
        const Image picture = Graphics::Capture(Int2{608, 342}, Ground::Background, Margin::None);
        for (const int y : {171, 300}) {
            for (int column = 1; column < picture.Width(); ++column)
                ASSERT_EQ(picture.At(column, y).R, picture.At(0, y).R) << fmt::format("x {}: column {}", x, column);
        }
    }
}

TEST_F(Drawing, TheSidesOfAWideWindowShowTheSceneryThatTheCameraStandsInGoingOnOverTheOneBesideIt)
{
    ShowTwoBackdropsSideBySide(24);
    // From the middle of the west one, 21:9 shows 3.4 units beyond the fixed screen at each side: on the right, where
    // the east one stands, the west one goes on, and the east one ends at the fixed screen's edge.
    Camera::Main()->GetNode()->SetPosition(Vec2(-12, 0));
    const Int2 twentyOneToNine{840, 360};
    // The fixed screen ends at -12 + 10.8 = -1.2 and the window at about 2.2. Both 1 and 2 would
    // be blue if the east backdrop were shown in its own place there. At the left, -25.5 lies
    // beyond the west one's edge at -24.
    ExpectPixelsIn(twentyOneToNine, {{{-1.5f, -3}, Red}, {{1, -3}, Red}, {{2, -3}, Red}, {{-25.5f, -3}, Red}});
    // 16:9 shows no margin at the sides, and nothing changes there.
    ExpectPixelsIn({640, 360}, {{{-1.5f, -3}, Red}, {{-10, -3}, Red}});
    // From the east one, the east one goes on.
    Camera::Main()->GetNode()->SetPosition(Vec2(12, 0));
    // The mirror of the case above: the fixed screen ends at 1.2 and the window at about -2.2, so
    // the east one's blue covers ground that belongs to the west one.
    ExpectPixelsIn(twentyOneToNine, {{{-1, -3}, Blue}, {{-2, -3}, Blue}, {{1.5f, -3}, Blue}});
}

TEST_F(Drawing, AFarLandThatTravelsWithTheCameraOverTwoBackdropsLetsTheOneItStandsInGoOn)
{
    // Two fields of a ride, side by side, under a sky that the camera carries along.
    Show(R"(
West:
  Backdrop: {width: 24, height: 8, light: "#f00"}
  at: [-12, 0]
  children: {Ground: {strip: white, at: [0, -2], fill: Down}}
East:
  Backdrop: {width: 24, height: 8, light: "#00f"}
  at: [12, 0]
  children: {Ground: {strip: white, at: [0, -2], fill: Down}}
Far:
  Backdrop: {width: 30, height: 8, light: "#0f0"}
  at: [-10, 0]
  children: {Sky: {strip: white, at: [0, 2]}}
)");
    Camera::Main()->GetNode()->SetPosition(Vec2(-10, 0));
    // The fixed screen ends at 0.8: beyond it the west field's ground goes on, under the sky, which goes on too.
    ExpectPixelsIn({840, 360}, {{{2, -3}, Red}, {{3.8f, -3}, Red}, {{3.8f, 2}, Green}});
}

} // namespace render_tests

namespace render_tests {

/// A window holds back motions too small to see, piece by piece, until they add up to something that shows.
TEST(SlowMotions, APieceKeepsTheCornersItWasShownWithUntilItsChangesCouldBeSeen)
{
    // Two pieces: a quad of two triangles, and a triangle of its own.
    const auto frame = [](glm::vec2 quad, glm::vec2 triangle, Pixel tint = White, DeviceTexture texture = 1) {
        DeviceFrame made{.Size{64, 64}, .Background{0, 0, 0, 1}};
        // The corners end up at (0, 0), (10, 0), (10, 19) and (0, 20) from the quad's place, so it
        // is not a rectangle. Its triangles share corners 0 and 2, which makes them one piece; the
        // triangle at corners 4 to 6 shares none with them.
        for (const glm::vec2& uv : {glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1), glm::vec2(0, 1)})
            made.Vertices.push_back({quad + uv * glm::vec2(10, 20 - uv.x), uv, tint});
        for (const glm::vec2& uv : {glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(0, 1)})
            made.Vertices.push_back({triangle + uv * 8.0f, uv, White});
        made.Indices = {0, 1, 2, 0, 2, 3, 4, 5, 6};
        made.Calls.push_back({.State{.Texture = texture, .Clip{{0, 0}, {64, 64}}}, .FirstIndex = 0, .IndexCount = 9});
        return made;
    };
    struct Case {
        const char* What;
        DeviceFrame Frame;
        glm::vec2 QuadShownAt, TriangleShownAt;
    };
    // Changes are measured from what is shown, not from the frame before, so small steps add up:
    // 10.33, 10.66 and 10.9 wait at 10, and 11 shows. Colours wait likewise: one level, 254
    // against 255, is held back, while two levels show and bring the piece's present place, 11.5,
    // along.
    const Case cases[] = {
        {"the first frame", frame({10, 10}, {40, 40}), {10, 10}, {40, 40}},
        {"a third of a pixel on, each", frame({10.33f, 10}, {40, 40.33f}), {10, 10}, {40, 40}},
        {"two thirds from where they were shown", frame({10.66f, 10}, {40, 40.66f}), {10, 10}, {40, 40}},
        {"the triangle a whole pixel on", frame({10.9f, 10}, {40, 41}), {10, 10}, {40, 41}},
        {"the quad a whole pixel on, all its corners with it", frame({11, 10}, {40, 41.2f}), {11, 10}, {40, 41}},
        {"the quad a level lighter", frame({11, 10}, {40, 41.2f}, {254, 255, 255, 255}), {11, 10}, {40, 41}},
        {"two levels darker than shown", frame({11.5f, 10}, {40, 41.2f}, {253, 255, 255, 255}), {11.5f, 10}, {40, 41}},
    };
    // One hold lives through all the rows, so each case builds on what the ones before it left
    // shown, and their order matters.
    SlowMotionHold hold;
    for (const Case& row : cases) {
        const DeviceFrame& shown = hold.Hold(row.Frame);
        // Corners are compared relative to the first one: a piece is held or moved as a whole, as
        // corners held back one by one would bend it.
        for (int corner = 0; corner < 4; ++corner)
            EXPECT_EQ(shown.Vertices[corner].Position - shown.Vertices[0].Position,
                      row.Frame.Vertices[corner].Position - row.Frame.Vertices[0].Position)
                << row.What << ": the quad keeps its shape";
        EXPECT_EQ(shown.Vertices[0].Position, row.QuadShownAt) << row.What;
        EXPECT_EQ(shown.Vertices[4].Position, row.TriangleShownAt) << row.What;
    }
    // Those below have one case each: any other change of shape is taken as it is.
    const DeviceFrame& retextured = hold.Hold(frame({11.5f, 10}, {40, 41.5f}, White, 2));
    EXPECT_EQ(retextured.Vertices[0].Position, glm::vec2(11.5f, 10)) << "another texture";
    // The triangle has moved by just 0.2 since the last frame, which would normally wait. One call
    // more makes the frame a different one, so it is taken as it stands.
    DeviceFrame more = frame({11.7f, 10}, {40, 41.7f}, White, 2);
    more.Calls.push_back(more.Calls.back());
    EXPECT_EQ(hold.Hold(more).Vertices[4].Position, glm::vec2(40, 41.7f)) << "one call more";
    hold.Forget();
    EXPECT_EQ(hold.Hold(frame({11.8f, 10}, {40, 41.8f}, White, 2)).Vertices[4].Position, glm::vec2(40, 41.8f))
        << "after forgetting";
}

/// What is drawn again anyway brings along what lies within it; between the pictures that show slow motions, only fast
/// ones are taken.
TEST(SlowMotions, APieceTakesAlongThoseWithinItAndOnlyFastOnesShowBetweenSlowPictures)
{
    // A card of two triangles, a badge on it, and a dot apart from both.
    const auto frame = [](float card, float badge, float dot) {
        DeviceFrame made{.Size{64, 64}, .Background{0, 0, 0, 1}};
        for (const glm::vec2& corner : {glm::vec2(0, 0), glm::vec2(20, 0), glm::vec2(20, 20), glm::vec2(0, 20)})
            made.Vertices.push_back({glm::vec2(card, 2) + corner, {}, White});
        for (const glm::vec2& corner : {glm::vec2(0, 0), glm::vec2(4, 0), glm::vec2(0, 4)})
            made.Vertices.push_back({glm::vec2(badge, 8) + corner, {}, White});
        for (const glm::vec2& corner : {glm::vec2(0, 0), glm::vec2(4, 0), glm::vec2(0, 4)})
            made.Vertices.push_back({glm::vec2(dot, 40) + corner, {}, White});
        made.Indices = {0, 1, 2, 0, 2, 3, 4, 5, 6, 7, 8, 9};
        made.Calls.push_back({.State{.Texture = 1, .Clip{{0, 0}, {64, 64}}}, .FirstIndex = 0, .IndexCount = 12});
        return made;
    };
    struct Case {
        const char* What;
        DeviceFrame Frame;
        DrawPace Pace;
        float CardShownAt, BadgeShownAt, DotShownAt;
    };
    // The badge lies within the card, so when the card moves from 2 to 3 the badge shows its 8.6
    // too, although that is just 0.6 on; the dot, also 0.6 on, stays. Between slow pictures the
    // speed decides: the dot's step from 2.6 to 3.6 in one frame waits, 3.6 to 6 does not, and the
    // card's 1.5 over two frames is 0.75 a frame and waits.
    const Case cases[] = {
        {"the first frame", frame(2, 8, 2), {}, 2, 8, 2},
        {"all a little on", frame(2.5f, 8.5f, 2.5f), {}, 2, 8, 2},
        {"the card a pixel on takes the badge on it along", frame(3, 8.6f, 2.6f), {}, 3, 8.6f, 2},
        {"a slow pixel waits between slow pictures",
         frame(3, 8.6f, 3.6f),
         {.Frames = 1, .ShowsSlow = false},
         3,
         8.6f,
         2},
        {"a fast one does not", frame(3, 8.6f, 6), {.Frames = 1, .ShowsSlow = false}, 3, 8.6f, 6},
        {"two frames of a slow one are still slow",
         frame(4.5f, 8.6f, 6),
         {.Frames = 2, .ShowsSlow = false},
         3,
         8.6f,
         6},
        {"and show in a slow picture", frame(4.5f, 8.6f, 6), {.Frames = 1}, 4.5f, 8.6f, 6},
    };
    SlowMotionHold hold;
    for (const Case& row : cases) {
        const DeviceFrame& shown = hold.Hold(row.Frame, row.Pace);
        EXPECT_EQ(shown.Vertices[0].Position.x, row.CardShownAt) << row.What;
        EXPECT_EQ(shown.Vertices[4].Position.x, row.BadgeShownAt) << row.What;
        EXPECT_EQ(shown.Vertices[7].Position.x, row.DotShownAt) << row.What;
    }
    // The last two frames are the same, so the distance is 0, even though the last one did change
    // what is shown.
    EXPECT_EQ(hold.Farthest(), 0) << "nothing moved since the frame before";
}

/// The pieces follow the triangles of the frame: where those join what was apart, the pieces join too.
TEST(SlowMotions, PiecesAreTakenAnewWhenTheTrianglesChange)
{
    const auto frame = [](std::vector<std::uint32_t> indices, float left, float right) {
        DeviceFrame made{.Size{64, 64}, .Background{0, 0, 0, 1}};
        for (const glm::vec2& at : {glm::vec2(left, 2), glm::vec2(right, 40)})
            for (const glm::vec2& corner : {glm::vec2(0, 0), glm::vec2(4, 0), glm::vec2(0, 4)})
                made.Vertices.push_back({at + corner, {}, White});
        // The count is read here, before the indices are moved out below; the other way round it
        // would be taken from a vector already given away.
        made.Calls.push_back({.State{.Texture = 1, .Clip{{0, 0}, {64, 64}}},
                              .FirstIndex = 0,
                              .IndexCount = static_cast<std::uint32_t>(indices.size())});
        made.Indices = std::move(indices);
        return made;
    };
    const std::vector<std::uint32_t> apart = {0, 1, 2, 3, 4, 5};
    // The second triangle uses corner 2 in place of corner 3, which ties it to the first and makes
    // one piece of both.
    const std::vector<std::uint32_t> joined = {0, 1, 2, 2, 4, 5};
    SlowMotionHold hold;
    hold.Hold(frame(apart, 10, 30));
    EXPECT_EQ(hold.Hold(frame(apart, 11.2f, 30.3f)).Vertices[5].Position.x, 30) << "apart, a third of a pixel waits";
    hold.Hold(frame(joined, 11.2f, 30.3f));
    // The left part is 1.2 pixels on and the right one 0.3. As one piece they are shown together,
    // so corner 5 stands at 30.6 and does not wait at 30.3.
    EXPECT_EQ(hold.Hold(frame(joined, 12.4f, 30.6f)).Vertices[5].Position.x, 30.6f)
        << "joined, it comes along with the pixel of the other";
}

/// Two copies of a strip of scenery side by side, each a piece of its own, meet at an edge. In a zoom the far copy
/// moves more than the near one; shown apart, the near one would wait while the far one moved, and a seam would open.
TEST(SlowMotions, PiecesThatMeetCornerToCornerMoveAsOne)
{
    const auto frame = [](float left, float middle, float right) {
        DeviceFrame made{.Size{64, 64}, .Background{0, 0, 0, 1}};
        for (const auto& [from, to] : {std::pair{left, middle}, std::pair{middle, right}})
            for (const glm::vec2& corner :
                 {glm::vec2(from, 2), glm::vec2(to, 2), glm::vec2(to, 20), glm::vec2(from, 20)})
                made.Vertices.push_back({corner, {}, White});
        made.Indices = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7};
        made.Calls.push_back({.State{.Texture = 1, .Clip{{0, 0}, {64, 64}}}, .FirstIndex = 0, .IndexCount = 12});
        return made;
    };
    SlowMotionHold hold;
    hold.Hold(frame(10, 30, 50));
    // The far copy moves a pixel and the near one half of one. Each copy places the edge that they share for itself,
    // not to the bit the same.
    DeviceFrame zoomed = frame(10, 30.5f, 51);
    // Corners 4 and 7 are the far copy's side of the shared edge, and 1 and 2 are the near one's.
    // They now lie 0.001 apart, so corners have to count as meeting when they are close, not just
    // when they are equal.
    zoomed.Vertices[4].Position.x += 0.001f;
    zoomed.Vertices[7].Position.x += 0.001f;
    const DeviceFrame& shown = hold.Hold(zoomed);
    EXPECT_EQ(shown.Vertices[5].Position.x, 51) << "the far copy";
    // Half a pixel would wait if the near copy were on its own, and the edge would be torn open
    // between 30 and 30.5.
    EXPECT_EQ(shown.Vertices[1].Position.x, 30.5f) << "the near copy comes along: no seam between them";
}

/// Where the screen rests, what creeps (a ray that turns, a card that rocks) waits for a longer step than what moves
/// steadily; what stops is shown where it stopped.
TEST(SlowMotions, WhereTheScreenRestsWhatCreepsIsShownByLongerSteps)
{
    // A creeper and a walker, apart: a triangle each.
    const auto frame = [](float creeper, float walker) {
        DeviceFrame made{.Size{64, 64}, .Background{0, 0, 0, 1}};
        for (const glm::vec2& at : {glm::vec2(creeper, 2), glm::vec2(walker, 40)})
            for (const glm::vec2& corner : {glm::vec2(0, 0), glm::vec2(4, 0), glm::vec2(0, 4)})
                made.Vertices.push_back({at + corner, {}, White});
        made.Indices = {0, 1, 2, 3, 4, 5};
        made.Calls.push_back({.State{.Texture = 1, .Clip{{0, 0}, {64, 64}}}, .FirstIndex = 0, .IndexCount = 6});
        return made;
    };
    // Three frames pass between these pictures, so a creeper's 1.2 pixels are 0.4 a frame and a
    // walker's 1.8 are 0.6.
    constexpr DrawPace Resting{.Frames = 3, .Rests = true};
    struct Case {
        const char* What;
        DeviceFrame Frame;
        DrawPace Pace;
        float CreeperShownAt, WalkerShownAt;
    };
    // At rest the creeper waits at 1.2 pixels and shows at 2.4. Awake, 1.2 is enough, which takes
    // it to 13.6. In the last row the frame is the same as the one before, so the creeper has
    // stopped and is shown at 14.8, though that is no further away than what waited a moment ago.
    const Case cases[] = {
        {"the first frame", frame(10, 30), Resting, 10, 30},
        {"a creeper's pixel and more waits, a walker's does not", frame(11.2f, 31.8f), Resting, 10, 31.8f},
        {"the creeper's longer step", frame(12.4f, 33.6f), Resting, 12.4f, 33.6f},
        {"awake, a pixel is enough", frame(13.6f, 33.6f), {.Frames = 3}, 13.6f, 33.6f},
        {"resting again", frame(14.8f, 33.6f), Resting, 13.6f, 33.6f},
        {"stopped a pixel from where it is shown", frame(14.8f, 33.6f), Resting, 14.8f, 33.6f},
    };
    SlowMotionHold hold;
    for (const Case& row : cases) {
        const DeviceFrame& shown = hold.Hold(row.Frame, row.Pace);
        EXPECT_EQ(shown.Vertices[0].Position.x, row.CreeperShownAt) << row.What;
        EXPECT_EQ(shown.Vertices[3].Position.x, row.WalkerShownAt) << row.What;
    }
}

} // namespace render_tests

namespace tests::video_fit {

using namespace engine;

// A clip is never stretched: cut at its long sides where it is about the window's shape, shown whole between bars
// where it is not.
TEST(PictureFit, KeepsTheClipsShape)
{
    // Place is where the picture goes within the window's rectangle, in that rectangle's units.
    // Shown is the part of the picture used, as shares from 0 to 1.
    struct Case {
        const char* What;
        Int2 Picture;
        Rect Place, Shown;
    };
    const Rect wide{{0, 0}, {16, 9}};
    // The second clip is 2.167 to 1 against the window's 1.778, so 0.82 of its width fits and 0.09
    // goes at each side. The upright one is shown whole: 9 high makes it 6.75 wide, with (16 -
    // 6.75) / 2 = 4.625 for each bar. The last, twice as wide as the window's shape, fills 4.5 of
    // the 9 and leaves 2.25 above and below.
    const Case cases[] = {
        {"the same shape", {1600, 900}, wide, {{0, 0}, {1, 1}}},
        {"a little wider: its sides are cut", {1664, 768}, wide, {{0.0898f, 0}, {0.9102f, 1}}},
        {"a little taller: its top and bottom are cut", {1400, 900}, wide, {{0, 0.0625f}, {1, 0.9375f}}},
        {"upright in a wide window: whole, between bars", {768, 1024}, {{4.625f, 0}, {11.375f, 9}}, {{0, 0}, {1, 1}}},
        {"far wider: whole, between bars", {3200, 900}, {{0, 2.25f}, {16, 6.75f}}, {{0, 0}, {1, 1}}},
    };
    for (const Case& c : cases) {
        const PictureFit fit = FitPicture(c.Picture, wide);
        for (const auto& [got, wanted] : {std::pair(fit.Place, c.Place), std::pair(fit.Shown, c.Shown)}) {
            EXPECT_NEAR(got.Min.x, wanted.Min.x, 1e-3f) << c.What;
            EXPECT_NEAR(got.Min.y, wanted.Min.y, 1e-3f) << c.What;
            EXPECT_NEAR(got.Max.x, wanted.Max.x, 1e-3f) << c.What;
            EXPECT_NEAR(got.Max.y, wanted.Max.y, 1e-3f) << c.What;
        }
    }
}

} // namespace tests::video_fit
