/*
 * Draws the same frames on the offscreen graphics device and on the software device and compares
 * the pixels, then checks that the software device refuses masks and effects. FrameBuilder turns
 * quads and triangles into the vertices, indices and calls of a DeviceFrame. TexturesOn must first
 * give a device its two pictures, because a frame names textures by handles that belong to the
 * device that made them. Each case is therefore built once per device, and LargestDifference
 * reduces the two pictures to one number.
 */
#include "engine/render/backend/graphics_device.h"
#include "support/engine_test.h"

#include <functional>

namespace software_drawing_tests {

using namespace engine;

/// A level here and there where the two filter a picture differently.
constexpr int LevelsApart = 2;

// Differing sizes fail the test without ending it, so the loop stops at the shorter pixel list
// instead of reading past its end.
int LargestDifference(const Image& a, const Image& b)
{
    EXPECT_EQ(a.Width(), b.Width());
    EXPECT_EQ(a.Height(), b.Height());
    int largest = 0;
    for (std::size_t i = 0; i < std::min(a.Pixels().size(), b.Pixels().size()); ++i) {
        const Pixel x = a.Pixels()[i];
        const Pixel y = b.Pixels()[i];
        largest =
            std::max({largest, std::abs(x.R - y.R), std::abs(x.G - y.G), std::abs(x.B - y.B), std::abs(x.A - y.A)});
    }
    return largest;
}

/// Premultiplied, as the devices hold them: a gradient with a transparent corner.
Image Gradient()
{
    Image image(16, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x) {
            // Where x + y < 4 alpha is 0, and premultiplying takes the colours to 0 with it.
            // Elsewhere alpha falls by 10 a row, from 255 at the top to 185 at y = 7. At x = 8, y
            // = 5 alpha is 205 and red is 128 * 205 / 255 = 102, rounded down.
            const auto alpha = static_cast<std::uint8_t>(x + y < 4 ? 0 : 255 - 10 * y);
            const auto premultiply = [&](int level) { return static_cast<std::uint8_t>(level * alpha / 255); };
            image.At(x, y) = {premultiply(16 * x), premultiply(30 * y), premultiply(200), alpha};
        }
    return image;
}

struct Textures {
    DeviceTexture White = 0;
    DeviceTexture Gradient = 0;
};

Textures TexturesOn(GraphicsDevice& device)
{
    const Textures textures{device.CreateTexture({4, 4}), device.CreateTexture({16, 8})};
    device.WriteTexture(textures.White, {0, 0}, Image(4, 4, {255, 255, 255, 255}));
    device.WriteTexture(textures.Gradient, {0, 0}, Gradient());
    return textures;
}

class FrameBuilder {
public:
    explicit FrameBuilder(const Textures& textures) : Given(textures) {}

    // Two triangles share the diagonal from low to high. Indices are offset by the vertices
    // already in the frame, so a second quad uses 4, 5, 6, 4, 6, 7 and its call starts at index 6.
    FrameBuilder& Quad(glm::vec2 low, glm::vec2 high, DrawState state, Pixel tint = {255, 255, 255, 255},
                       glm::vec2 uvLow = {0, 0}, glm::vec2 uvHigh = {1, 1})
    {
        const auto first = static_cast<std::uint32_t>(Frame.Vertices.size());
        Frame.Vertices.push_back({low, uvLow, tint});
        Frame.Vertices.push_back({{high.x, low.y}, {uvHigh.x, uvLow.y}, tint});
        Frame.Vertices.push_back({high, uvHigh, tint});
        Frame.Vertices.push_back({{low.x, high.y}, {uvLow.x, uvHigh.y}, tint});
        const auto start = static_cast<std::uint32_t>(Frame.Indices.size());
        for (const std::uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u})
            Frame.Indices.push_back(first + corner);
        // A clip of no size counts as none given and becomes the whole frame, so a case cannot ask
        // for an empty clip here.
        if (state.Clip.Size == glm::ivec2(0))
            state.Clip = {{0, 0}, Frame.Size};
        Frame.Calls.push_back({.State = state, .FirstIndex = start, .IndexCount = 6});
        return *this;
    }

    // Texture coordinates are the corners divided by the frame size, as if the picture were
    // stretched over the whole frame and the triangle cut out of it. Any clip in the state is
    // replaced by the whole frame.
    FrameBuilder& Triangle(std::array<glm::vec2, 3> corners, std::array<Pixel, 3> tints, DrawState state)
    {
        const auto first = static_cast<std::uint32_t>(Frame.Vertices.size());
        for (int i = 0; i < 3; ++i) {
            Frame.Vertices.push_back({corners[i], corners[i] / glm::vec2(Frame.Size), tints[i]});
            Frame.Indices.push_back(first + i);
        }
        state.Clip = {{0, 0}, Frame.Size};
        Frame.Calls.push_back({.State = state, .FirstIndex = first, .IndexCount = 3});
        return *this;
    }

    const Textures Given;
    DeviceFrame Frame{.Size{96, 64}, .Background{0.2f, 0.4f, 0.6f, 1}};
};

TEST(SoftwareDrawing, PaintsPicturesAndFillsAsTheGraphicsDeviceDrawsThem)
{
    using Build = std::function<void(FrameBuilder&)>;
    const struct {
        const char* What;
        Build Frame;
    } cases[] = {
        {"an opaque panel, pixel-aligned",
         [](FrameBuilder& b) {
             b.Quad({8, 8}, {40, 30}, {b.Given.White});
         }},
        {"a panel between pixels, tinted and seen through",
         [](FrameBuilder& b) {
             b.Quad({8.3f, 4.6f}, {70.7f, 50.2f}, {b.Given.White}, {120, 30, 10, 160});
         }},
        {"a picture stretched, filtered and tinted",
         [](FrameBuilder& b) {
             b.Quad({2, 3}, {90, 60}, {b.Given.Gradient}, {255, 200, 255, 230});
         }},
        {"part of a picture, shrunk",
         [](FrameBuilder& b) {
             b.Quad({10, 10}, {20, 16}, {b.Given.Gradient}, {255, 255, 255, 255}, {0.25f, 0.25f}, {0.75f, 1});
         }},
        {"a clip cuts what is drawn",
         [](FrameBuilder& b) {
             // The clip is an origin and a size, so it keeps x from 10 to 59 and y from 12 to 41
             // of a quad that covers the frame.
             b.Quad({0, 0}, {96, 64}, {.Texture = b.Given.Gradient, .Clip{{10, 12}, {50, 30}}});
         }},
        {"a fill washes a picture with a colour, and half of one",
         [](FrameBuilder& b) {
             b.Quad({0, 0}, {48, 64}, {b.Given.Gradient, DeviceProgram::Fill, {}, 0, {}, {glm::vec4(1, 0, 0, 1)}});
             b.Quad({48, 0}, {96, 64},
                    {b.Given.Gradient, DeviceProgram::Fill, {}, 0, {}, {glm::vec4(0, 1, 0.5f, 0.5f)}});
         }},
        {"see-through layers over each other, the diagonal of each drawn once",
         [](FrameBuilder& b) {
             // Both tints are see-through, so a pixel painted by both triangles of a quad would be
             // blended twice and show as a line along the diagonal.
             b.Quad({4, 4}, {92, 60}, {b.Given.White}, {0, 80, 0, 80});
             b.Quad({20, 10}, {60, 50}, {b.Given.White}, {60, 0, 0, 60});
         }},
        {"a slanted triangle whose tints differ at its corners",
         [](FrameBuilder& b) {
             b.Triangle({glm::vec2{3.2f, 5.1f}, {90.4f, 20.7f}, {30.9f, 61.3f}},
                        {Pixel{255, 0, 0, 255}, {0, 128, 0, 128}, {0, 0, 40, 40}}, {b.Given.Gradient});
         }},
    };
    const std::unique_ptr<GraphicsDevice> graphics = CreateOffscreenDevice();
    const std::unique_ptr<GraphicsDevice> software = CreateSoftwareDevice();
    const Textures onGraphics = TexturesOn(*graphics);
    const Textures onSoftware = TexturesOn(*software);
    for (const auto& [what, build] : cases) {
        SCOPED_TRACE(what);
        FrameBuilder drawn(onGraphics);
        FrameBuilder painted(onSoftware);
        // The same build runs on both frames; only the handles in Given differ.
        build(drawn);
        build(painted);
        ASSERT_TRUE(software->Draw(painted.Frame));
        const Image picture = software->ReadWindow();
        EXPECT_LE(LargestDifference(picture, graphics->DrawToImage(drawn.Frame)), LevelsApart);
        // The two ways of getting a picture from the software device must agree to the pixel, with
        // no allowance for filtering.
        EXPECT_TRUE(picture == software->DrawToImage(painted.Frame));
    }
}

// One unsupported call makes Draw refuse the whole frame. The device is shared by all three
// states, so a window painted for one would still be seen by the check of the next.
TEST(SoftwareDrawing, LeavesMasksAndEffectsToTheGraphicsDevice)
{
    const std::unique_ptr<GraphicsDevice> software = CreateSoftwareDevice();
    const Textures textures = TexturesOn(*software);
    for (const DrawState& state : {DrawState{.Texture = textures.White, .Stencil = StencilUse::Write},
                                   DrawState{.Texture = textures.White, .Program = DeviceProgram::Ripple},
                                   DrawState{.Texture = textures.White, .Program = DeviceProgram::BandShine}}) {
        FrameBuilder frame(textures);
        // The first quad is plain and could be painted by itself, which is why an empty window
        // shows that nothing of the frame was kept.
        frame.Quad({0, 0}, {10, 10}, {textures.White}).Quad({4, 4}, {30, 30}, state);
        EXPECT_FALSE(software->Draw(frame.Frame));
        EXPECT_TRUE(software->ReadWindow().IsEmpty());
    }
}

} // namespace software_drawing_tests
