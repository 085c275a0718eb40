#include "engine/render/backend/gles_programs.h"
#include "engine/render/backend/graphics_device.h"

#include <stdexcept>
#include <unordered_map>

#include <GLES3/gl3.h>

// Keeps the X11 headers, and their macros, out.
#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

namespace engine {
namespace {

const void* BufferOffset(std::size_t bytes)
{
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr)
}

/// Takes the place of the window for as long as it exists.
class OffscreenTarget {
public:
    explicit OffscreenTarget(glm::ivec2 size) : _size(size)
    {
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &_previous);
        glGenFramebuffers(1, &_name);
        glGenRenderbuffers(2, _planes);
        glBindFramebuffer(GL_FRAMEBUFFER, _name);
        Attach(_planes[0], GL_RGBA8, GL_COLOR_ATTACHMENT0);
        Attach(_planes[1], GL_STENCIL_INDEX8, GL_STENCIL_ATTACHMENT);
    }

    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    ~OffscreenTarget()
    {
        glBindFramebuffer(GL_FRAMEBUFFER, _previous);
        glDeleteFramebuffers(1, &_name);
        glDeleteRenderbuffers(2, _planes);
    }

    glm::ivec2 Size() const { return _size; }

private:
    void Attach(GLuint plane, GLenum format, GLenum attachment) const
    {
        glBindRenderbuffer(GL_RENDERBUFFER, plane);
        glRenderbufferStorage(GL_RENDERBUFFER, format, _size.x, _size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, plane);
    }

    glm::ivec2 _size;
    GLint _previous = 0;
    GLuint _name = 0;
    GLuint _planes[2] = {};
};

class GlesDevice : public GraphicsDevice {
public:
    GlesDevice()
    {
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &_maxTextureSide);
        glGenBuffers(2, _buffers);
        glBindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _buffers[1]);

        constexpr GLsizei Stride = sizeof(DeviceVertex);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, Stride, BufferOffset(offsetof(DeviceVertex, Position)));
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, Stride, BufferOffset(offsetof(DeviceVertex, Uv)));
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, Stride, BufferOffset(offsetof(DeviceVertex, Tint)));
        for (GLuint attribute = 0; attribute < 3; ++attribute)
            glEnableVertexAttribArray(attribute);

        glDisable(GL_DITHER);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        _backdrop = GlesDevice::CreateTexture({1, 1});

        // A driver that cannot draw should say so now, not in the middle of a story.
        Use(DeviceProgram::Plain);
    }

    ~GlesDevice() override
    {
        for (const Program& program : _programs)
            glDeleteProgram(program.Name);
        glDeleteTextures(1, &_backdrop);
        glDeleteBuffers(2, _buffers);
    }

    int MaxTextureSide() const override { return _maxTextureSide; }

    DeviceTexture CreateTexture(glm::ivec2 size) override
    {
        GLuint texture = 0;
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        _unwritten[texture] = size;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        return texture;
    }

    void WriteTexture(DeviceTexture texture, glm::ivec2 origin, const Image& pixels) override
    {
        glBindTexture(GL_TEXTURE_2D, texture);
        if (const auto unwritten = _unwritten.extract(texture)) {
            const glm::ivec2 size = unwritten.mapped();
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        }
        glTexSubImage2D(GL_TEXTURE_2D, 0, origin.x, origin.y, pixels.Width(), pixels.Height(), GL_RGBA,
                        GL_UNSIGNED_BYTE, pixels.Pixels().data());
    }

    void DeleteTexture(DeviceTexture texture) override
    {
        _unwritten.erase(texture);
        glDeleteTextures(1, &texture);
    }

    void Draw(const DeviceFrame& frame) override
    {
        glViewport(0, 0, frame.Size.x, frame.Size.y);
        glDisable(GL_SCISSOR_TEST);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glClearColor(frame.Background.r, frame.Background.g, frame.Background.b, frame.Background.a);
        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_SCISSOR_TEST);

        Upload(GL_ARRAY_BUFFER, std::as_bytes(std::span(frame.Vertices)));
        Upload(GL_ELEMENT_ARRAY_BUFFER, std::as_bytes(std::span(frame.Indices)));
        _highestStencilValue = UINT8_MAX + 1;
        for (const DrawCall& call : frame.Calls) {
            Apply(call.State, frame.Size);
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(call.IndexCount), GL_UNSIGNED_INT,
                           BufferOffset(call.FirstIndex * sizeof(std::uint32_t)));
        }
    }

    Image DrawToImage(const DeviceFrame& frame) override
    {
        const OffscreenTarget target(frame.Size);
        GlesDevice::Draw(frame);
        Image image(frame.Size.x, frame.Size.y);
        glReadPixels(0, 0, frame.Size.x, frame.Size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels().data());
        return image;
    }

private:
    struct Program {
        GLuint Name = 0;
        GLint TargetSize = -1;
        GLint Parameters = -1;
    };

    static void Upload(GLenum buffer, std::span<const std::byte> bytes)
    {
        glBufferData(buffer, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), GL_STREAM_DRAW);
    }

    const Program& Use(DeviceProgram kind)
    {
        Program& program = _programs[static_cast<std::size_t>(kind)];
        if (program.Name == 0) {
            program.Name = BuildGlesProgram(kind);
            program.TargetSize = glGetUniformLocation(program.Name, "TargetSize");
            program.Parameters = glGetUniformLocation(program.Name, "Parameters");
        }
        glUseProgram(program.Name);
        return program;
    }

    void Apply(const DrawState& state, glm::vec2 targetSize)
    {
        const Program& program = Use(state.Program);
        glUniform2f(program.TargetSize, targetSize.x, targetSize.y);
        glUniform4fv(program.Parameters, static_cast<GLsizei>(state.Parameters.size()), &state.Parameters[0].x);
        ApplyStencil(state);

        const auto [origin, size] = state.Clip;
        glScissor(origin.x, origin.y, size.x, size.y);
        if (state.Program == DeviceProgram::Ripple) {
            glBindTexture(GL_TEXTURE_2D, _backdrop);
            glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, origin.x, origin.y, size.x, size.y, 0);
        } else {
            glBindTexture(GL_TEXTURE_2D, state.Texture);
        }
    }

    void ApplyStencil(const DrawState& state)
    {
        const bool writes = state.Stencil == StencilUse::Write;
        const GLboolean paints = writes ? GL_FALSE : GL_TRUE;
        glColorMask(paints, paints, paints, paints);
        if (state.Stencil == StencilUse::None) {
            glDisable(GL_STENCIL_TEST);
            return;
        }

        // Each set of masks writes a higher value than the last, so a frame clears only at first use and on wrapping.
        if (state.StencilValue < _highestStencilValue) {
            glDisable(GL_SCISSOR_TEST);
            glClear(GL_STENCIL_BUFFER_BIT);
            glEnable(GL_SCISSOR_TEST);
        }
        _highestStencilValue = state.StencilValue;

        const GLenum test = state.Stencil == StencilUse::Inside ? GL_EQUAL : GL_NOTEQUAL;
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(writes ? GL_ALWAYS : test, state.StencilValue, UINT8_MAX);
        glStencilOp(GL_KEEP, GL_KEEP, writes ? GL_REPLACE : GL_KEEP);
    }

    std::array<Program, static_cast<std::size_t>(DeviceProgram::Count)> _programs{};
    /// The sizes of textures that take no memory yet.
    std::unordered_map<GLuint, glm::ivec2> _unwritten;
    GLuint _buffers[2] = {};
    GLuint _backdrop = 0;
    GLint _maxTextureSide = 0;
    int _highestStencilValue = 0;
};

/// Does all the work of drawing into a window, and waits for it, so that frames can be timed without a display.
class WindowlessGlesDevice final : public GlesDevice {
public:
    void Draw(const DeviceFrame& frame) override
    {
        if (!_target || _target->Size() != frame.Size)
            _target.emplace(frame.Size);
        GlesDevice::Draw(frame);
        glFinish();
    }

private:
    std::optional<OffscreenTarget> _target;
};

/// Loading the driver is slow and it does not unload cleanly, so the context is made once and kept.
void MakeOffscreenContextCurrent()
{
    static EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    static EGLContext context = [] {
        const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
        if (!eglInitialize(display, nullptr, nullptr) || !eglBindAPI(EGL_OPENGL_ES_API))
            return EGL_NO_CONTEXT;
        return eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    }();
    if (context == EGL_NO_CONTEXT || !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context))
        throw std::runtime_error("No graphics driver offers OpenGL ES 3 without a display");
}

} // namespace

std::unique_ptr<GraphicsDevice> CreateGlesDevice()
{
    return std::make_unique<GlesDevice>();
}

std::unique_ptr<GraphicsDevice> CreateOffscreenDevice()
{
    MakeOffscreenContextCurrent();
    return std::make_unique<WindowlessGlesDevice>();
}

} // namespace engine
