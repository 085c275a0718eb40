#pragma once

#include "engine/render/image.h"

#include <array>
#include <memory>
#include <span>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine {

/// A texture on the graphics device; 0 is none.
using DeviceTexture = std::uint32_t;

/// Pixels of a texture or of the target, origin lower left.
struct PixelRect {
    glm::ivec2 Origin{};
    glm::ivec2 Size{};

    bool operator==(const PixelRect&) const = default;
};

struct DeviceVertex {
    /// In pixels of the target.
    glm::vec2 Position;
    glm::vec2 Uv;
    /// Premultiplied.
    Pixel Tint;
};

/// What each program makes of its parameters stands beside its source, in gles_programs.cpp.
enum class DeviceProgram : std::uint8_t {
    Plain,
    Fill,
    BandShine,
    CircleShine,
    TwoColor,
    Spotlight,
    /// Reads what has been drawn so far within its clip, instead of a texture.
    Ripple,
    CutOut,
    Count,
};

enum class StencilUse : std::uint8_t {
    None,
    /// Writes the stencil value and no colour.
    Write,
    Inside,
    Outside,
};

/// Triangles can share a draw call for as long as this stays the same.
struct DrawState {
    DeviceTexture Texture = 0;
    DeviceProgram Program = DeviceProgram::Plain;
    StencilUse Stencil = StencilUse::None;
    std::uint8_t StencilValue = 0;
    PixelRect Clip{};
    std::array<glm::vec4, 3> Parameters{};

    bool operator==(const DrawState&) const = default;
};

struct DrawCall {
    DrawState State;
    std::uint32_t FirstIndex = 0;
    std::uint32_t IndexCount = 0;
};

/// All that is drawn in one frame, ready for the device.
struct DeviceFrame {
    glm::ivec2 Size{};
    glm::vec4 Background{};
    std::vector<DeviceVertex> Vertices;
    std::vector<std::uint32_t> Indices;
    std::vector<DrawCall> Calls;
};

/// How often the window shows its pictures, which tells motions that need every frame from those that can wait.
struct DrawPace {
    /// In pixels of the window a frame: a motion faster than this is fast.
    static constexpr float FastMove = 1;

    /// Frames of logic since the last picture.
    int Frames = 1;
    /// Whether slow motions may show in this picture; if not, only fast ones do, and the rest wait for one that may.
    bool ShowsSlow = true;
    /// Whether the screen rests: what creeps is then shown by longer steps.
    bool Rests = false;
};

/// The little that drawing needs of a graphics processor. Textures hold premultiplied colours and filter linearly.
class GraphicsDevice {
public:
    virtual ~GraphicsDevice() = default;

    virtual int MaxTextureSide() const = 0;
    virtual DeviceTexture CreateTexture(glm::ivec2 size) = 0;
    virtual void WriteTexture(DeviceTexture texture, glm::ivec2 origin, const Image& pixels) = 0;
    virtual void DeleteTexture(DeviceTexture texture) = 0;

    /// Draws into the window, which keeps what it showed: only where the frame differs from the last one drawn. False
    /// when nothing differs, and so the window need not be shown again.
    virtual bool Draw(const DeviceFrame& frame) = 0;
    /// For the next `Draw`, where the device holds back motions.
    virtual void SetPace(DrawPace) {}
    /// So that the next `Draw` draws all of the window again, as after it was uncovered.
    virtual void RedrawWhole() {}
    /// What the window shows after the last `Draw`, where that can be read back.
    virtual Image ReadWindow() { return {}; }
    /// The share of the window that the last `Draw` drew again, from 0 to 1.
    virtual float RedrawnShare() const { return 0; }
    /// Where the last `Draw` drew, in pixels of the window from its lower left corner; nothing when nothing changed.
    virtual std::span<const PixelRect> DrawnRegions() const { return {}; }
    /// The farthest that anything moved from the frame drawn before the last to the last, in pixels; 0 where that is
    /// not known.
    virtual float FarthestMove() const { return 0; }
    /// Draws all of the frame into a target of its own and reads that back.
    virtual Image DrawToImage(const DeviceFrame& frame) = 0;
};

/// What the window's buffer holds after its picture is shown.
enum class WindowBuffer {
    /// Nothing to count on: the device keeps the picture in a target of its own and copies all of it each time.
    Swapped,
    /// The picture, for it is shown by copying parts of it: the device draws the changes straight into it.
    Kept,
};

/// Accepts everything and draws nothing.
std::unique_ptr<GraphicsDevice> CreateNullDevice();
/// Draws on the processor what the simplest frames hold, pictures and fills without masks, into a picture that
/// `ReadWindow` gives; `Draw` is false for a frame with anything else in it. The window shows its first picture with it
/// while the graphics driver is still loading.
std::unique_ptr<GraphicsDevice> CreateSoftwareDevice();
/// Draws with the OpenGL ES 3 context that is current, which must outlive it.
std::unique_ptr<GraphicsDevice> CreateGlesDevice(WindowBuffer buffer = WindowBuffer::Swapped);
/// Draws with an OpenGL ES 3 context of its own that needs no display, into a target that stands for the window's
/// buffer. Throws when there is no such driver.
std::unique_ptr<GraphicsDevice> CreateOffscreenDevice(WindowBuffer buffer = WindowBuffer::Swapped);

} // namespace engine
