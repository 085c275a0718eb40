#include "engine/platform/folders.h"
#include "engine/render/backend/frame_damage.h"
#include "engine/render/backend/gles_programs.h"
#include "engine/render/backend/graphics_device.h"

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <tuple>
#include <unordered_map>

#include <GLES3/gl3.h>

// Keeps the X11 headers, and their macros, out.
#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

namespace engine {
namespace {

constexpr Pixel White{255, 255, 255, 255};

/// Frames for which the target for masks stays after its last use, for a masked thing that moves now and then.
constexpr std::uint64_t MaskedTargetGrace = 600;

const void* BufferOffset(std::size_t bytes)
{
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr)
}

/// What a target of ours holds besides its colours.
enum class Stencil : std::uint8_t { With, Without };

/// Takes the place of the window for as long as it exists. A sampled one holds its colours in a texture, which a
/// draw can read back exactly.
class OffscreenTarget {
public:
    explicit OffscreenTarget(glm::ivec2 size, bool isSampled = false, Stencil stencil = Stencil::With) : _size(size)
    {
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &_previous);
        glGenFramebuffers(1, &_name);
        glGenRenderbuffers(2, _planes);
        glBindFramebuffer(GL_FRAMEBUFFER, _name);
        if (isSampled) {
            glGenTextures(1, &_colors);
            glBindTexture(GL_TEXTURE_2D, _colors);
            glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, _size.x, _size.y);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _colors, 0);
        } else {
            Attach(_planes[0], GL_RGBA8, GL_COLOR_ATTACHMENT0);
        }
        if (stencil == Stencil::With)
            Attach(_planes[1], GL_STENCIL_INDEX8, GL_STENCIL_ATTACHMENT);
    }

    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    ~OffscreenTarget()
    {
        glBindFramebuffer(GL_FRAMEBUFFER, _previous);
        glDeleteFramebuffers(1, &_name);
        glDeleteRenderbuffers(2, _planes);
        glDeleteTextures(1, &_colors);
    }

    glm::ivec2 Size() const { return _size; }
    GLuint Name() const { return _name; }
    /// Of a sampled target only.
    GLuint Colors() const { return _colors; }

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
    GLuint _colors = 0;
};

/// Of each region: which triangles, counted in the order of drawing, it draws, and what it starts from. Empty lists
/// draw them all.
struct Span {
    std::span<const std::size_t> Begins;
    std::span<const std::size_t> Ends;
    /// The colours of a target that holds the triangles before those that a region begins from, where it begins past
    /// the first, and whose copy it starts from; else it starts from the background.
    GLuint Beneath = 0;
    /// Where the target has no stencil, the regions with masks are drawn in one that has, and copied.
    bool HasStencil = true;
};

class GlesDevice : public GraphicsDevice {
public:
    explicit GlesDevice(WindowBuffer buffer) : _isBufferKept(buffer == WindowBuffer::Kept)
    {
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &_maxTextureSide);
        GLint stencil = GL_NONE;
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_STENCIL, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE,
                                              &stencil);
        GLint stencilBits = 0;
        if (stencil != GL_NONE)
            glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_STENCIL, GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE,
                                                  &stencilBits);
        _windowHasStencil = stencilBits > 0;
        // The frame's triangles, and the copies from a picture of ours, each in buffers of their own, so that neither
        // is sent again for the other.
        for (Arrays& arrays : _arrays) {
            glGenVertexArrays(1, &arrays.Name);
            glBindVertexArray(arrays.Name);
            glGenBuffers(2, arrays.Buffers.data());
            glBindBuffer(GL_ARRAY_BUFFER, arrays.Buffers[0]);
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, arrays.Buffers[1]);
            constexpr GLsizei Stride = sizeof(DeviceVertex);
            glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, Stride, BufferOffset(offsetof(DeviceVertex, Position)));
            glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, Stride, BufferOffset(offsetof(DeviceVertex, Uv)));
            glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, Stride, BufferOffset(offsetof(DeviceVertex, Tint)));
            for (GLuint attribute = 0; attribute < 3; ++attribute)
                glEnableVertexAttribArray(attribute);
        }

        glDisable(GL_DITHER);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        _backdrop = GlesDevice::CreateTexture({1, 1});
        // Made like the picture kept beneath, which is copied by the same program with the same state: the software
        // renderer then compiles the code for both once, and not again in the first frame that copies from beneath.
        constexpr GLsizei WhiteSide = 3;
        const std::array<Pixel, WhiteSide* WhiteSide> white = [] {
            std::array<Pixel, WhiteSide * WhiteSide> pixels{};
            pixels.fill(White);
            return pixels;
        }();
        glGenTextures(1, &_white);
        glBindTexture(GL_TEXTURE_2D, _white);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, WhiteSide, WhiteSide);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, WhiteSide, WhiteSide, GL_RGBA, GL_UNSIGNED_BYTE, white.data());

        // Every program now, while the heap is small, and none in the middle of a story: the driver's compiler can
        // then let go of what it keeps for the next one, some 6.5 MB of tables. A driver that cannot draw says so now.
        for (std::size_t kind = 0; kind < _programs.size(); ++kind) {
            Program& program = _programs[kind];
            program.Name = BuildGlesProgram(static_cast<DeviceProgram>(kind));
            program.TargetSize = glGetUniformLocation(program.Name, "TargetSize");
            program.Parameters = glGetUniformLocation(program.Name, "Parameters");
        }
        glReleaseShaderCompiler();
    }

    ~GlesDevice() override
    {
        for (const Program& program : _programs)
            glDeleteProgram(program.Name);
        glDeleteTextures(1, &_backdrop);
        glDeleteTextures(1, &_white);
        for (Arrays& arrays : _arrays) {
            glDeleteVertexArrays(1, &arrays.Name);
            glDeleteBuffers(2, arrays.Buffers.data());
        }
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
        _versions[texture] = ++_lastVersion;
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
        _versions.erase(texture);
        glDeleteTextures(1, &texture);
    }

    /// Only what changed is drawn again, into a picture that is kept: the window's own buffer where it keeps what it
    /// showed, else a target of ours, which is then copied whole to the window.
    bool Draw(const DeviceFrame& frame) override
    {
        if (!DrawKept(_hold.Hold(frame, _pace)))
            return false;
        if (!_isBufferKept) {
            glBindFramebuffer(GL_READ_FRAMEBUFFER, _kept->Name());
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
            glDisable(GL_SCISSOR_TEST);
            glBlitFramebuffer(0, 0, frame.Size.x, frame.Size.y, 0, 0, frame.Size.x, frame.Size.y, GL_COLOR_BUFFER_BIT,
                              GL_NEAREST);
        }
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return true;
    }

    void RedrawWhole() override
    {
        _damage.Forget();
        _hold.Forget();
    }
    float RedrawnShare() const override { return _redrawnShare; }
    std::span<const PixelRect> DrawnRegions() const override { return _drawn; }
    float FarthestMove() const override { return _hold.Farthest(); }
    void SetPace(DrawPace pace) override { _pace = pace; }

    Image ReadWindow() override
    {
        if (_keptSize == glm::ivec2(0))
            return {};
        glBindFramebuffer(GL_FRAMEBUFFER, KeptTarget(_keptSize));
        Image image = ReadTarget(_keptSize);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return image;
    }

    Image DrawToImage(const DeviceFrame& frame) override
    {
        const OffscreenTarget target(frame.Size);
        _sentVertices = nullptr;
        const PixelRect whole{{0, 0}, frame.Size};
        Render(frame, std::span(&whole, 1), {});
        return ReadTarget(frame.Size);
    }

protected:
    /// Draws what changed into the kept picture, and leaves that target bound. False when nothing changed.
    bool DrawKept(const DeviceFrame& frame)
    {
        if (_masked && ++_frames - _maskedLastUsed > MaskedTargetGrace)
            _masked.reset();
        if (_keptSize != frame.Size) {
            _kept.reset();
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            _keptSize = frame.Size;
            _damage.Forget();
        }
        const GLuint kept = KeptTarget(frame.Size);
        _sentVertices = nullptr;
        const std::vector<PixelRect>& regions =
            _damage.Compare(frame, [this](DeviceTexture texture) { return VersionOf(texture); });
        _drawn.assign(regions.begin(), regions.end());
        glBindFramebuffer(GL_FRAMEBUFFER, kept);
        float redrawn = 0;
        for (const PixelRect& region : regions)
            redrawn += static_cast<float>(region.Size.x) * static_cast<float>(region.Size.y);
        _redrawnShare = redrawn / (static_cast<float>(frame.Size.x) * static_cast<float>(frame.Size.y));
        if (regions.empty())
            return false;
        if (!_damage.BaseRegions().empty()) {
            if (!_base || _base->Size() != frame.Size) {
                _base.reset();
                glBindFramebuffer(GL_FRAMEBUFFER, 0);
                // It holds nothing drawn with masks.
                _base.emplace(frame.Size, true, Stencil::Without);
            }
            glBindFramebuffer(GL_FRAMEBUFFER, _base->Name());
            _damage.Gather(frame, _damage.BaseRegions(), {}, _damage.BaseEnds(), _pieces);
            Render(frame, _damage.BaseRegions(), {}, {.Ends = _damage.BaseEnds()}, &_pieces);
            glBindFramebuffer(GL_FRAMEBUFFER, kept);
        }
        const Span span{.Begins = _damage.Starts(),
                        .Beneath = _base ? _base->Colors() : 0,
                        .HasStencil = !_isBufferKept || WindowHasStencil()};

        if (regions.size() == 1 && regions[0] == PixelRect{{0, 0}, frame.Size} && _damage.Starts()[0] == 0) {
            Render(frame, regions, _damage.CallBounds(), span);
        } else {
            // Each piece shades only the triangles that fall in it, not the whole frame again.
            _damage.Gather(frame, regions, _damage.Starts(), {}, _pieces);
            Render(frame, regions, {}, span, &_pieces);
        }
        return true;
    }

    /// The framebuffer that stands for the window's own buffer.
    virtual GLuint WindowTarget(glm::ivec2 /*size*/) { return 0; }
    virtual bool WindowHasStencil() const { return _windowHasStencil; }

private:
    /// Where the picture that only changes are drawn into is kept.
    GLuint KeptTarget(glm::ivec2 size)
    {
        if (_isBufferKept)
            return WindowTarget(size);
        if (!_kept)
            _kept.emplace(size);
        return _kept->Name();
    }

    struct Program {
        GLuint Name = 0;
        GLint TargetSize = -1;
        GLint Parameters = -1;
    };

    /// Clears each region and draws there the calls that reach it. With no bounds of the calls, all are drawn; with
    /// pieces, each region draws only its own triangles.
    void Render(const DeviceFrame& frame, std::span<const PixelRect> regions, std::span<const PixelRect> callBounds,
                Span span = {}, const FrameDamage::Pieces* pieces = nullptr)
    {
        glViewport(0, 0, frame.Size.x, frame.Size.y);
        if (span.HasStencil || !MarkMasked(frame, regions, pieces)) {
            DrawRegions(frame, regions, callBounds, span, pieces, {});
            return;
        }

        // A window without a stencil takes a quarter of the memory that one with it takes, for this driver offers a
        // stencil only beside a depth buffer, which nothing here uses. Each region is drawn whole, so it comes out
        // the same wherever it is drawn: the regions with masks are drawn in a target of their own and copied in,
        // texel for pixel, as one batch.
        GLint target = 0;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
        DrawRegions(frame, regions, callBounds, span, pieces, _isPlain);
        if (!_masked || _masked->Size() != frame.Size) {
            _masked.reset();
            _masked.emplace(frame.Size, true);
        }
        _maskedLastUsed = _frames;
        glBindFramebuffer(GL_FRAMEBUFFER, _masked->Name());
        DrawRegions(frame, regions, callBounds, span, pieces, _isMasked);
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
        CopyRegions(frame.Size, regions, _isMasked, _masked->Colors());
    }

    /// Whether any region draws with a mask; which do is in `_isMasked`, and the others in `_isPlain`.
    bool MarkMasked(const DeviceFrame& frame, std::span<const PixelRect> regions, const FrameDamage::Pieces* pieces)
    {
        const auto masks = [&](std::size_t call) { return frame.Calls[call].State.Stencil != StencilUse::None; };
        _isMasked.assign(regions.size(), 0);
        if (pieces) {
            for (const FrameDamage::Piece& part : pieces->List)
                _isMasked[part.Region] |= static_cast<std::uint8_t>(masks(part.Call));
        } else {
            bool any = false;
            for (std::size_t call = 0; call < frame.Calls.size(); ++call)
                any |= masks(call);
            _isMasked.assign(regions.size(), static_cast<std::uint8_t>(any));
        }
        _isPlain.assign(regions.size(), 0);
        for (std::size_t index = 0; index < regions.size(); ++index)
            _isPlain[index] = _isMasked[index] ^ 1;
        return std::ranges::find(_isMasked, 1) != _isMasked.end();
    }

    /// Of the regions that `only` marks, or of all where it is empty.
    void DrawRegions(const DeviceFrame& frame, std::span<const PixelRect> regions,
                     std::span<const PixelRect> callBounds, const Span& span, const FrameDamage::Pieces* pieces,
                     std::span<const std::uint8_t> only)
    {
        const auto isDrawn = [&](std::size_t region) { return only.empty() || only[region] != 0; };
        // The copies come first, drawn as one batch of opaque rectangles: a blit of each would have the driver finish
        // all it was drawing, and wake its threads, every time.
        if (span.Beneath != 0) {
            _beginsPast.assign(regions.size(), 0);
            for (std::size_t index = 0; index < regions.size(); ++index)
                _beginsPast[index] = static_cast<std::uint8_t>(span.Begins[index] != 0 && isDrawn(index));
            CopyRegions(frame.Size, regions, _beginsPast, span.Beneath);
        }
        // The regions that start from the background are filled with it as one batch too: a clear under a scissor
        // is a rectangle that the software renderer draws with a state of its own, and then its own again.
        _startsBare.assign(regions.size(), 0);
        for (std::size_t index = 0; index < regions.size(); ++index)
            _startsBare[index] = static_cast<std::uint8_t>(
                isDrawn(index) && (span.Beneath == 0 || span.Begins.empty() || span.Begins[index] == 0));
        CopyRegions(frame.Size, regions, _startsBare, _white, Background(frame));
        Arrays& arrays = _arrays[FrameArrays];
        glBindVertexArray(arrays.Name);
        // A frame's corners are the same for all that is drawn of it.
        if (std::exchange(_sentVertices, &frame) != &frame)
            arrays.Send(GL_ARRAY_BUFFER, std::as_bytes(std::span(frame.Vertices)));
        if (pieces) {
            DrawPieces(frame, regions, *pieces, span, only);
            return;
        }
        arrays.Send(GL_ELEMENT_ARRAY_BUFFER, std::as_bytes(std::span(frame.Indices)));
        for (size_t regionIndex = 0; regionIndex < regions.size(); ++regionIndex) {
            if (!isDrawn(regionIndex))
                continue;
            const PixelRect& region = regions[regionIndex];
            const std::size_t spanBegin = span.Begins.empty() ? 0 : span.Begins[regionIndex];
            const std::size_t spanEnd = span.Ends.empty() ? SIZE_MAX : span.Ends[regionIndex];
            glEnable(GL_SCISSOR_TEST);

            _highestStencilValue = UINT8_MAX + 1;
            std::size_t first = 0;
            for (size_t index = 0; index < frame.Calls.size(); ++index) {
                const DrawCall& call = frame.Calls[index];
                // Of this call's triangles, those within the span.
                const std::size_t count = call.IndexCount / 3;
                const std::size_t begin = std::clamp(spanBegin, first, first + count) - first;
                const std::size_t end = std::clamp(spanEnd, first, first + count) - first;
                first += count;
                if (begin >= end)
                    continue;
                const PixelRect reach = callBounds.empty() ? call.State.Clip : callBounds[index];
                const PixelRect scissor = Intersection(Intersection(call.State.Clip, region), reach);
                if (scissor.Size.x <= 0 || scissor.Size.y <= 0)
                    continue;
                Apply(call.State, frame.Size, scissor);
                glDrawElements(GL_TRIANGLES, static_cast<GLsizei>((end - begin) * 3), GL_UNSIGNED_INT,
                               BufferOffset((call.FirstIndex + begin * 3) * sizeof(std::uint32_t)));
            }
        }
    }

    /// Draws each region's own triangles, call by call across all the regions rather than region by region: they do
    /// not overlap, so only the order within each matters. The software renderer stores all its state again for
    /// every draw whose state or scissor differs from the one before, some 20 microseconds each, so the pieces of a
    /// call in regions that together make a rectangle are drawn once under a scissor around them, and draws that
    /// share their state and scissor become one.
    void DrawPieces(const DeviceFrame& frame, std::span<const PixelRect> regions, const FrameDamage::Pieces& pieces,
                    const Span& span, std::span<const std::uint8_t> only)
    {
        _order.clear();
        for (std::uint32_t index = 0; index < pieces.List.size(); ++index)
            if (only.empty() || only[pieces.List[index].Region] != 0)
                _order.push_back(index);
        // Within a region the pieces are in the order of drawing already, so the key is unique.
        std::ranges::sort(_order, [&](std::uint32_t a, std::uint32_t b) {
            const FrameDamage::Piece& first = pieces.List[a];
            const FrameDamage::Piece& second = pieces.List[b];
            return std::tie(first.Call, first.Region) < std::tie(second.Call, second.Region);
        });
        _callStarts.resize(frame.Calls.size() + 1);
        _callStarts[0] = 0;
        for (std::size_t call = 0; call < frame.Calls.size(); ++call)
            _callStarts[call + 1] = _callStarts[call] + frame.Calls[call].IndexCount / 3;

        _batches.clear();
        _orderedIndices.clear();
        for (std::size_t next = 0; next < _order.size();) {
            const std::uint32_t call = pieces.List[_order[next]].Call;
            const DrawCall& drawn = frame.Calls[call];
            // A ripple reads what lies beneath its clip, so each of its draws stays a copy of its own.
            const bool isRipple = drawn.State.Program == DeviceProgram::Ripple;
            _groups.clear();
            for (; next < _order.size() && pieces.List[_order[next]].Call == call; ++next) {
                const FrameDamage::Piece& part = pieces.List[_order[next]];
                const PixelRect reach = Intersection(drawn.State.Clip, regions[part.Region]);
                if (IsEmpty(reach))
                    continue;
                // Unless the region's span cuts the call, its piece there holds every triangle of it that may reach
                // the region, and can join others like it: each pixel of their rectangle is in one of them, and
                // shows the same triangles in the same order.
                const bool isWhole = !isRipple &&
                                     (span.Begins.empty() || span.Begins[part.Region] <= _callStarts[call]) &&
                                     (span.Ends.empty() || span.Ends[part.Region] >= _callStarts[call + 1]);
                _groups.push_back({reach, _order[next], 1, isWhole});
            }
            if (_groups.size() > 1)
                JoinGroups(_groups);
            for (const Group& group : _groups) {
                const std::size_t first = _orderedIndices.size();
                if (group.Pieces == 1) {
                    const FrameDamage::Piece& part = pieces.List[group.First];
                    const auto begin = pieces.Indices.begin() + part.FirstIndex;
                    _orderedIndices.insert(_orderedIndices.end(), begin, begin + part.IndexCount);
                } else {
                    // Each triangle once, in the order of drawing.
                    _triangles.clear();
                    for (std::size_t index = group.First; index < group.First + group.Pieces; ++index) {
                        const FrameDamage::Piece& part = pieces.List[_order[_joined[index]]];
                        const auto begin = pieces.Triangles.begin() + part.FirstIndex / 3;
                        _triangles.insert(_triangles.end(), begin, begin + part.IndexCount / 3);
                    }
                    std::ranges::sort(_triangles);
                    const auto [end, last] = std::ranges::unique(_triangles);
                    _triangles.erase(end, last);
                    for (const std::uint32_t triangle : _triangles) {
                        const auto at = frame.Indices.begin() + drawn.FirstIndex +
                                        static_cast<std::ptrdiff_t>((triangle - _callStarts[call]) * 3);
                        _orderedIndices.insert(_orderedIndices.end(), at, at + 3);
                    }
                }
                const auto count = static_cast<std::uint32_t>(_orderedIndices.size() - first);
                Batch* last = _batches.empty() ? nullptr : &_batches.back();
                if (last && last->Scissor == group.Rect && !isRipple &&
                    SameBesidesClip(frame.Calls[last->Call].State, drawn.State))
                    last->IndexCount += count;
                else
                    _batches.push_back({call, group.Rect, static_cast<std::uint32_t>(first), count});
            }
        }

        _arrays[FrameArrays].Send(GL_ELEMENT_ARRAY_BUFFER, std::as_bytes(std::span(_orderedIndices)));
        glEnable(GL_SCISSOR_TEST);
        _highestStencilValue = UINT8_MAX + 1;
        for (const Batch& batch : _batches) {
            Apply(frame.Calls[batch.Call].State, frame.Size, batch.Scissor);
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.IndexCount), GL_UNSIGNED_INT,
                           BufferOffset(batch.FirstIndex * sizeof(std::uint32_t)));
        }
    }

    /// Of one call: rectangles that do not overlap, each of one piece, `First` in the order of drawing, or of
    /// `Pieces` joined ones, from `First` on in `_joined`.
    struct Group {
        PixelRect Rect;
        std::uint32_t First = 0;
        std::uint32_t Pieces = 0;
        bool IsWhole = false;
    };

    /// Joins any two whole ones whose union is the rectangle around them, until none do.
    void JoinGroups(std::vector<Group>& groups)
    {
        // Each group's pieces, as places in `_order`, kept together in `_joined`.
        _members.resize(groups.size());
        for (std::size_t index = 0; index < groups.size(); ++index) {
            _members[index].clear();
            _members[index].push_back(
                static_cast<std::uint32_t>(std::ranges::find(_order, groups[index].First) - _order.begin()));
        }
        const auto area = [](const PixelRect& rect) { return std::int64_t{rect.Size.x} * rect.Size.y; };
        for (bool isJoined = true; isJoined;) {
            isJoined = false;
            for (std::size_t first = 0; first < groups.size(); ++first)
                for (std::size_t second = first + 1; second < groups.size();) {
                    const PixelRect& a = groups[first].Rect;
                    const PixelRect& b = groups[second].Rect;
                    const glm::ivec2 low = glm::min(a.Origin, b.Origin);
                    const PixelRect around{low, glm::max(a.Origin + a.Size, b.Origin + b.Size) - low};
                    if (!groups[first].IsWhole || !groups[second].IsWhole || area(around) != area(a) + area(b)) {
                        ++second;
                        continue;
                    }
                    groups[first].Rect = around;
                    groups[first].Pieces += groups[second].Pieces;
                    _members[first].insert(_members[first].end(), _members[second].begin(), _members[second].end());
                    groups[second] = groups.back();
                    std::swap(_members[second], _members[groups.size() - 1]);
                    groups.pop_back();
                    isJoined = true;
                }
        }
        _joined.clear();
        for (std::size_t index = 0; index < groups.size(); ++index) {
            if (groups[index].Pieces > 1) {
                groups[index].First = static_cast<std::uint32_t>(_joined.size());
                _joined.insert(_joined.end(), _members[index].begin(), _members[index].end());
            }
        }
    }

    static bool IsEmpty(const PixelRect& rect) { return rect.Size.x <= 0 || rect.Size.y <= 0; }

    static bool SameBesidesClip(const DrawState& a, const DrawState& b)
    {
        return a.Texture == b.Texture && a.Program == b.Program && a.Stencil == b.Stencil &&
               a.StencilValue == b.StencilValue && a.Parameters == b.Parameters;
    }

    /// The background as a tint, rounded as a clear to it is: to the nearest level, halves to even, in floats.
    static Pixel Background(const DeviceFrame& frame)
    {
        const auto level = [](float value) -> std::uint8_t {
            if (!(value > 0.0f))
                return 0;
            if (value >= 1.0f)
                return UINT8_MAX;
            // Added to 2^15, the level lands in the lowest bits of the sum, rounded there.
            const float sum = value * (255.0f / 256.0f) + 32768.0f;
            return static_cast<std::uint8_t>(std::bit_cast<std::uint32_t>(sum));
        };
        return {level(frame.Background.r), level(frame.Background.g), level(frame.Background.b),
                level(frame.Background.a)};
    }

    /// Copies the marked regions from a texture of the target's size, texel for pixel, times `tint`.
    void CopyRegions(glm::ivec2 size, std::span<const PixelRect> regions, std::span<const std::uint8_t> marked,
                     GLuint colors, Pixel tint = {255, 255, 255, 255})
    {
        _copyVertices.clear();
        _copyIndices.clear();
        const glm::vec2 texel = 1.0f / glm::vec2(size);
        for (size_t regionIndex = 0; regionIndex < regions.size(); ++regionIndex) {
            if (marked[regionIndex] == 0)
                continue;
            const glm::vec2 low = regions[regionIndex].Origin;
            const glm::vec2 high = low + glm::vec2(regions[regionIndex].Size);
            const auto first = static_cast<std::uint32_t>(_copyVertices.size());
            for (const glm::vec2& corner : {low, glm::vec2(high.x, low.y), high, glm::vec2(low.x, high.y)})
                _copyVertices.push_back({corner, corner * texel, tint});
            for (const std::uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u})
                _copyIndices.push_back(first + corner);
        }
        if (_copyIndices.empty())
            return;
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_STENCIL_TEST);
        glDisable(GL_BLEND);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        const Program& program = Use(DeviceProgram::Plain);
        glUniform2f(program.TargetSize, static_cast<float>(size.x), static_cast<float>(size.y));
        glBindTexture(GL_TEXTURE_2D, colors);
        Arrays& arrays = _arrays[CopyArrays];
        glBindVertexArray(arrays.Name);
        arrays.Send(GL_ARRAY_BUFFER, std::as_bytes(std::span(_copyVertices)));
        arrays.Send(GL_ELEMENT_ARRAY_BUFFER, std::as_bytes(std::span(_copyIndices)));
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(_copyIndices.size()), GL_UNSIGNED_INT, BufferOffset(0));
        glEnable(GL_BLEND);
    }

    static Image ReadTarget(glm::ivec2 size)
    {
        Image image(size.x, size.y);
        glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels().data());
        return image;
    }

    std::uint64_t VersionOf(DeviceTexture texture) const
    {
        const auto found = _versions.find(texture);
        return found != _versions.end() ? found->second : 0;
    }

    /// A vertex array and its two buffers, which keep their room: storage made anew for every frame would be fresh
    /// memory, whose first touch costs more than writing it.
    struct Arrays {
        GLuint Name = 0;
        std::array<GLuint, 2> Buffers{};
        std::array<std::size_t, 2> Room{};

        /// Into the vertex buffer or the index buffer; the array must be bound.
        void Send(GLenum buffer, std::span<const std::byte> bytes)
        {
            const std::size_t which = buffer == GL_ARRAY_BUFFER ? 0 : 1;
            // Which vertex buffer is bound is not the array's to keep.
            if (which == 0)
                glBindBuffer(GL_ARRAY_BUFFER, Buffers[0]);
            std::size_t& room = Room[which];
            if (bytes.size() > room) {
                room = std::max(bytes.size(), room * 2);
                glBufferData(buffer, static_cast<GLsizeiptr>(room), nullptr, GL_STREAM_DRAW);
            }
            if (!bytes.empty())
                glBufferSubData(buffer, 0, static_cast<GLsizeiptr>(bytes.size()), bytes.data());
        }
    };
    static constexpr std::size_t FrameArrays = 0;
    static constexpr std::size_t CopyArrays = 1;

    const Program& Use(DeviceProgram kind)
    {
        const Program& program = _programs[static_cast<std::size_t>(kind)];
        glUseProgram(program.Name);
        return program;
    }

    void Apply(const DrawState& state, glm::vec2 targetSize, const PixelRect& scissor)
    {
        const Program& program = Use(state.Program);
        glUniform2f(program.TargetSize, targetSize.x, targetSize.y);
        glUniform4fv(program.Parameters, static_cast<GLsizei>(state.Parameters.size()), &state.Parameters[0].x);
        ApplyStencil(state);

        glScissor(scissor.Origin.x, scissor.Origin.y, scissor.Size.x, scissor.Size.y);
        if (state.Program == DeviceProgram::Ripple) {
            // It reads its whole clip, which the damage of a frame with a ripple always covers.
            const auto [origin, size] = state.Clip;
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
    /// Of each texture: a number that changes whenever its pixels do, for the damage of a frame.
    std::unordered_map<GLuint, std::uint64_t> _versions;
    std::uint64_t _lastVersion = 0;
    /// Whether the window's buffer keeps its picture from one frame to the next, so that changes go straight into it.
    bool _isBufferKept = false;
    glm::ivec2 _keptSize{0};
    std::optional<OffscreenTarget> _kept;
    std::vector<PixelRect> _drawn;
    /// The first triangles of a frame that stay as they are, drawn whole; see `FrameDamage::BaseTriangles`.
    std::optional<OffscreenTarget> _base;
    FrameDamage _damage;
    FrameDamage::Pieces _pieces;
    std::vector<DeviceVertex> _copyVertices;
    std::vector<std::uint32_t> _copyIndices;
    std::vector<std::uint8_t> _beginsPast;
    /// Where the window has no stencil: the regions drawn with masks, and the others.
    std::optional<OffscreenTarget> _masked;
    std::vector<std::uint8_t> _isMasked;
    std::vector<std::uint8_t> _isPlain;
    std::uint64_t _frames = 0;
    std::uint64_t _maskedLastUsed = 0;
    bool _windowHasStencil = false;
    /// Of the window only: pictures and tests that read what was drawn want every frame exactly.
    SlowMotionHold _hold;
    DrawPace _pace;
    float _redrawnShare = 0;
    std::array<Arrays, 2> _arrays{};
    /// The frame whose corners the frame's vertex buffer holds.
    const DeviceFrame* _sentVertices = nullptr;
    GLuint _backdrop = 0;
    GLint _maxTextureSide = 0;
    int _highestStencilValue = 0;
    std::vector<std::uint8_t> _startsBare;
    /// Of the pieces drawn: their order, their indices in it, and the runs of them that share a draw.
    struct Batch {
        std::size_t Call = 0;
        PixelRect Scissor;
        std::uint32_t FirstIndex = 0;
        std::uint32_t IndexCount = 0;
    };
    std::vector<std::uint32_t> _order;
    std::vector<std::uint32_t> _orderedIndices;
    std::vector<Batch> _batches;
    std::vector<Group> _groups;
    std::vector<std::vector<std::uint32_t>> _members;
    std::vector<std::uint32_t> _joined;
    std::vector<std::uint32_t> _triangles;
    /// Of each call of the frame drawn, its first triangle counted in the order of drawing; and past the last.
    std::vector<std::size_t> _callStarts;
    /// Of one texel, white: what the regions that start from the background are filled from.
    GLuint _white = 0;
};

/// Does all the work of drawing into a window but the copy, and waits for it, so that frames can be timed without a
/// display.
class WindowlessGlesDevice final : public GlesDevice {
public:
    explicit WindowlessGlesDevice(WindowBuffer buffer) : GlesDevice(buffer) {}

    bool Draw(const DeviceFrame& frame) override
    {
        const bool isDrawn = DrawKept(frame);
        glFinish();
        return isDrawn;
    }

protected:
    GLuint WindowTarget(glm::ivec2 size) override
    {
        if (!_window || _window->Size() != size) {
            _window.reset();
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            _window.emplace(size, false, Stencil::Without);
        }
        return _window->Name();
    }
    /// Like the game's window.
    bool WindowHasStencil() const override { return false; }

private:
    std::optional<OffscreenTarget> _window;
};

EGLDisplay OffscreenDisplay()
{
    static EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    return display;
}

/// Loading the driver is slow and it does not unload cleanly, so the context is made once and kept.
void MakeOffscreenContextCurrent()
{
    Folders::PlaceTheDriversCache();
    static EGLDisplay display = OffscreenDisplay();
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

std::unique_ptr<GraphicsDevice> CreateGlesDevice(WindowBuffer buffer)
{
    return std::make_unique<GlesDevice>(buffer);
}

std::unique_ptr<GraphicsDevice> CreateOffscreenDevice(WindowBuffer buffer)
{
    MakeOffscreenContextCurrent();
    return std::make_unique<WindowlessGlesDevice>(buffer);
}

} // namespace engine
