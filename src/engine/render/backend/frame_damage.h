#pragma once

#include "engine/render/backend/graphics_device.h"

#include <functional>
#include <span>

namespace engine {

/// Finds where a frame may differ from the one before it. The target is cut into tiles, and each tile keeps a hash of
/// every triangle that may touch it, in the order of drawing, with its state and the version of its texture. A tile
/// whose hash is the same shows the same pixels, so only the others need drawing again.
class FrameDamage {
public:
    static constexpr int TileSide = 32;

    /// Gives `version` for each texture, which must change whenever its pixels do.
    using TextureVersions = std::function<std::uint64_t(DeviceTexture)>;

    /// The rectangles to draw again, in pixels of the target, and remembers this frame for the next. All of the target
    /// after a change of size or background, after `Forget`, or when a program reads what was drawn before it; none
    /// when nothing changed.
    const std::vector<PixelRect>& Compare(const DeviceFrame& frame, const TextureVersions& version);
    /// So that the next frame is drawn whole.
    void Forget() { _hasPrevious = false; }

    /// Of each call of the last frame compared: where its triangles lie, within its clip. Empty where it draws nothing.
    const std::vector<PixelRect>& CallBounds() const { return _callBounds; }

    /// Of each rectangle that `Compare` gave: how many of the first triangles of the frame, in the order of drawing,
    /// the kept picture of what lies beneath holds there. The rectangle starts from a copy of that picture and draws
    /// only the triangles from there on; where it is 0, it starts from the background and draws them all.
    const std::vector<std::size_t>& Starts() const { return _starts; }
    /// When the picture beneath is to be drawn anew before it is used: the rectangles, and how many of the first
    /// triangles each holds. Empty when the kept one serves.
    const std::vector<PixelRect>& BaseRegions() const { return _baseRegions; }
    const std::vector<std::size_t>& BaseEnds() const { return _baseEnds; }

    /// The triangles of the last frame compared that reach each of some rectangles of whole tiles, as indices of their
    /// own, call by call, so that a rectangle's drawing shades only what falls in it.
    struct Piece {
        std::uint32_t Region = 0;
        std::uint32_t Call = 0;
        std::uint32_t FirstIndex = 0;
        std::uint32_t IndexCount = 0;
    };
    struct Pieces {
        std::vector<std::uint32_t> Indices;
        /// Of each of those triangles, its place in the order of drawing.
        std::vector<std::uint32_t> Triangles;
        /// By rectangle, then by call, in the order of drawing.
        std::vector<Piece> List;
    };
    /// Of the triangles from `begins[r]` (or the first) up to `ends[r]` (or the last), counted in the order of drawing,
    /// those that may touch rectangle r. The rectangles must not overlap.
    void Gather(const DeviceFrame& frame, std::span<const PixelRect> regions, std::span<const std::size_t> begins,
                std::span<const std::size_t> ends, Pieces& pieces);

private:
    /// The tiles that a triangle may touch, last ones included; none where first exceeds last.
    struct TileBox {
        std::int16_t FirstX = 1, FirstY = 1, LastX = 0, LastY = 0;
    };

    struct Run {
        int FirstTile = 0, EndTile = 0, FirstRow = 0, EndRow = 0;
        std::size_t Key = 0;
    };

    void HashCall(const DeviceFrame& frame, const DrawCall& call, std::uint64_t stateHash, std::size_t lastBeneath);
    /// Groups the tiles for which `include` holds into rectangles of tiles with the same `key`.
    template <class Include, class Key>
    void CollectRuns(const Include& include, const Key& key);
    void CollectDamage();
    void KeepBase(std::size_t lastBeneath);

    glm::ivec2 _size{};
    glm::ivec2 _tileCount{};
    glm::vec4 _background{};
    bool _hasPrevious = false;
    std::vector<std::uint64_t> _tiles;
    std::vector<std::uint64_t> _previous;
    /// Of each vertex of the frame.
    std::vector<std::uint64_t> _vertexHashes;
    /// Of each triangle, in the order of drawing: its hash, with its call's state.
    std::vector<std::uint64_t> _sequence;
    std::vector<std::uint64_t> _previousSequence;
    /// Of each triangle, the tiles it may touch; of each call, its first triangle.
    std::vector<TileBox> _triangleTiles;
    std::vector<std::size_t> _callStarts;
    // For `Gather`, kept so that a steady frame allocates nothing.
    std::vector<std::int32_t> _tileRegion;
    std::vector<std::size_t> _lastGathered;
    std::vector<std::vector<std::size_t>> _regionTriangles;

    // Of each tile, for the picture beneath: how many triangles that touch it the kept picture holds, and their hash;
    // in this frame, how many touched it, their hash as far as the kept picture goes, the triangle after that, and the
    // last that it holds; how many came before the first that changed since the last frame, their hash, and where that
    // one is.
    bool _hasBase = false;
    bool _isBaseRedrawn = false;
    int _framesSinceBaseDrawn = 1 << 20;
    std::vector<std::uint32_t> _baseTouches;
    std::vector<std::uint64_t> _baseHash;
    std::vector<std::uint32_t> _touches;
    std::vector<std::uint64_t> _held;
    std::vector<std::size_t> _start;
    std::vector<std::size_t> _lastHeld;
    std::vector<std::uint32_t> _stillTouches;
    std::vector<std::uint64_t> _stillHash;
    std::vector<std::size_t> _firstChanged;
    std::vector<std::size_t> _key;
    std::vector<std::uint8_t> _isBaseTileDrawn;

    std::vector<PixelRect> _callBounds;
    std::vector<PixelRect> _damage;
    std::vector<std::size_t> _starts;
    std::vector<PixelRect> _baseRegions;
    std::vector<std::size_t> _baseEnds;
    std::vector<Run> _open;
    std::vector<Run> _closed;
    std::vector<Run> _next;
};

/// Holds back motions too small to see. Moves of less than a pixel and changes of colour of a level or two do not
/// show on a screen, yet where things move slowly (a card that rocks a degree in two seconds) they would have the
/// tiles beneath them drawn again in every frame. So each connected piece of a frame (a sprite, a limb) keeps the
/// corners with which it was last shown until it has moved or changed enough to be seen; then it takes its new ones,
/// all together. Pieces that meet corner to corner (the copies of a strip of scenery, side by side) are one piece, or
/// a slow zoom would open a seam between two of them while one waits and the other moves. A frame that adds, drops or
/// reorders anything is taken as it is.
class SlowMotionHold {
public:
    /// How far a corner may move, in pixels, and a colour channel change, in levels of 255, and still be held.
    static constexpr float LeastMove = 1.0f;
    static constexpr int LeastTint = 2;
    /// Where the screen rests, a piece that moves slower than this, in pixels a frame (the rays turning behind a
    /// badge, a card rocking), creeps, and is held until it has moved `LeastCreep`: half as many pictures of it.
    static constexpr float CreepMove = 0.5f;
    static constexpr float LeastCreep = 1.5f;

    /// The frame to show in place of `frame`; valid until the next call. Where the pace shows no slow motions, only
    /// the pieces that moved fast since the last call are taken.
    const DeviceFrame& Hold(const DeviceFrame& frame, DrawPace pace = {});
    /// So that the next frame is taken as it is.
    void Forget() { _hasShown = false; }
    /// The farthest that a corner moved from the frame before the last one held to the last, in pixels; 0 when
    /// anything was added, dropped or reordered.
    float Farthest() const { return _farthest; }

private:
    std::uint32_t Root(std::uint32_t vertex);
    void JoinMeetingCorners(const DeviceFrame& frame);

    bool _hasShown = false;
    DeviceFrame _shown;
    // Kept, so that a steady frame allocates nothing.
    struct Bounds {
        glm::vec2 Low, High;
    };
    std::vector<std::uint32_t> _parent;
    /// Of each corner, the first of its piece; known while the frames keep their shape.
    std::vector<std::uint32_t> _root;
    std::vector<std::uint32_t> _byX;
    bool _hasPieces = false;
    std::vector<bool> _isChanged;
    std::vector<bool> _isMoved;
    std::vector<bool> _isFast;
    std::vector<float> _moves;
    std::vector<float> _speed;
    std::vector<Bounds> _bounds;
    std::vector<std::uint32_t> _taken;
    std::vector<glm::vec2> _previous;
    float _farthest = 0;
};

/// The overlap of two rectangles; of no size when they do not meet.
PixelRect Intersection(const PixelRect& a, const PixelRect& b);

} // namespace engine
