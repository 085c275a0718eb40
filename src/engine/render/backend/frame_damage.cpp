/*
 * Cuts down how much of a frame is drawn again. One half hashes triangles into screen tiles,
 * compares the hashes with the last frame's, and turns the tiles that differ into rectangles, each
 * with the first triangle it must draw from; tiles whose opening triangles stay the same can start
 * from a kept picture of those. The other half runs on vertices and gives back a frame in which
 * slow pieces stay where they were last shown, so that their tiles hash the same. `Gather` reads
 * the tile tables that the latest `Compare` filled, so it needs that same frame.
 */
#include "engine/render/backend/frame_damage.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

// Every tile's hash starts here, so a tile that no triangle touches in either frame compares
// equal.
constexpr std::uint64_t Seed = 0x9e3779b97f4a7c15ULL;
/// Beyond this share of the target, drawing all of it costs no more than drawing the pieces.
constexpr float MostDamagedShare = 0.75f;
// With no picture beneath, a change that splits into more rectangles than this is drawn as one
// whole frame.
constexpr size_t MostRegions = 32;
/// Drawn whole, the picture beneath is made at most this often.
constexpr int FramesBetweenBases = 30;
/// Its changed tiles alone are drawn again sooner, for they cost little more than drawing those tiles whole.
constexpr int FramesBetweenBaseParts = 4;
/// With a picture beneath, more pieces pay, for each is drawn from it.
constexpr size_t MostRegionsBeneath = 160;

// The result depends on the order of the values, so two triangles that swap places in a tile
// change its hash. The multiplication carries bits upward only; the rotation brings the high ones
// back down for the next round.
std::uint64_t Mix(std::uint64_t hash, std::uint64_t value)
{
    hash ^= value + Seed + (hash << 6) + (hash >> 2);
    return std::rotl(hash * 0xff51afd7ed558ccdULL, 29);
}

template <class T>
std::uint64_t MixBytes(std::uint64_t hash, const T& value)
{
    // The object is hashed as raw 32-bit words, so padding inside `T` would count too; a type with
    // unset padding would make equal states look different.
    static_assert(sizeof(T) % sizeof(std::uint32_t) == 0);
    std::uint32_t words[sizeof(T) / sizeof(std::uint32_t)];
    std::memcpy(words, &value, sizeof(T));
    for (const std::uint32_t word : words)
        hash = Mix(hash, word);
    return hash;
}

/// A corner's hash, taken once for every triangle that shares it.
std::uint64_t HashVertex(const DeviceVertex& vertex)
{
    // The three copies below take 8 + 8 + 4 bytes. A field added to the vertex stops the build
    // here instead of being left out of the hash, where its changes would go undrawn.
    static_assert(sizeof(DeviceVertex) == 20);
    std::uint64_t place = 0;
    std::uint64_t uv = 0;
    std::uint32_t tint = 0;
    std::memcpy(&place, &vertex.Position, sizeof place);
    std::memcpy(&uv, &vertex.Uv, sizeof uv);
    std::memcpy(&tint, &vertex.Tint, sizeof tint);
    return Mix(Mix(Mix(Seed, place), uv), tint);
}

bool IsEmpty(const PixelRect& rect)
{
    return rect.Size.x <= 0 || rect.Size.y <= 0;
}

} // namespace

// Rectangles that do not meet would give a negative size, which is clamped: x from 0 to 32 against
// x from 40 to 50 gives origin 40 and width max(32 - 40, 0) = 0.
PixelRect Intersection(const PixelRect& a, const PixelRect& b)
{
    const glm::ivec2 min = glm::max(a.Origin, b.Origin);
    const glm::ivec2 max = glm::min(a.Origin + a.Size, b.Origin + b.Size);
    return {min, glm::max(max - min, 0)};
}

const std::vector<PixelRect>& FrameDamage::Compare(const DeviceFrame& frame, const TextureVersions& version)
{
    // Must be worked out before the next lines overwrite the remembered size and background.
    const bool isSameTarget = _hasPrevious && frame.Size == _size && frame.Background == _background;
    _size = frame.Size;
    _background = frame.Background;
    // Rounds up, so a partial tile at the edge counts: a width of 100 gives (100 + 31) / 32 = 4
    // tiles, the last with just 4 pixels on the target.
    _tileCount = (frame.Size + TileSide - 1) / TileSide;
    // The last frame's hashes become `_previous`, and the older list's storage is filled anew for
    // this frame.
    std::swap(_tiles, _previous);
    std::swap(_sequence, _previousSequence);
    _sequence.clear();
    _triangleTiles.clear();
    _callStarts.clear();
    const size_t tileCount = static_cast<size_t>(_tileCount.x) * static_cast<size_t>(std::max(_tileCount.y, 0));
    _tiles.assign(tileCount, Seed);
    _callBounds.clear();
    // The kept picture's counts and hashes are indexed by tile, so they mean nothing once the
    // number of tiles differs.
    if (_baseTouches.size() != tileCount)
        _hasBase = false;
    if (!_hasBase) {
        _baseTouches.assign(tileCount, 0);
        _baseHash.assign(tileCount, Seed);
    }
    _touches.assign(tileCount, 0);
    _held.assign(tileCount, Seed);
    _start.assign(tileCount, 0);
    _lastHeld.assign(tileCount, 0);
    // SIZE_MAX stands for no changed triangle met so far in that tile.
    _firstChanged.assign(tileCount, SIZE_MAX);
    _stillTouches.assign(tileCount, 0);
    _stillHash.assign(tileCount, Seed);
    _key.assign(tileCount, 0);

    // `HashCall` looks vertices up in this list, so it must be complete before the calls are
    // walked.
    _vertexHashes.resize(frame.Vertices.size());
    std::ranges::transform(frame.Vertices, _vertexHashes.begin(), HashVertex);

    bool readsTarget = false;
    // A mask leaves values in the stencil that a copy of the colours would not bring back.
    std::size_t lastBeneath = SIZE_MAX;
    for (const DrawCall& call : frame.Calls) {
        const DrawState& state = call.State;
        readsTarget |= state.Program == DeviceProgram::Ripple;
        // `_sequence.size()` is the number of triangles hashed so far, hence the place of this
        // call's first one. The minimum keeps the earliest such call; nothing from there on goes
        // into the kept picture.
        if (state.Stencil != StencilUse::None || state.Program == DeviceProgram::Ripple)
            lastBeneath = std::min(lastBeneath, _sequence.size());
        std::uint64_t stateHash = Mix(Seed, state.Texture);
        // The version makes a tile differ when a texture's pixels change under the same handle.
        // Texture 0 is not asked for one.
        stateHash = Mix(stateHash, state.Texture != 0 ? version(state.Texture) : 0);
        stateHash = Mix(stateHash, static_cast<std::uint64_t>(state.Program) << 16 |
                                       static_cast<std::uint64_t>(state.Stencil) << 8 | state.StencilValue);
        stateHash = MixBytes(stateHash, state.Clip);
        stateHash = MixBytes(stateHash, state.Parameters);
        HashCall(frame, call, stateHash, lastBeneath);
    }
    // What touched a tile no more than the kept picture holds, or nothing that changed.
    for (size_t at = 0; at < tileCount; ++at) {
        // `HashCall` notes the held hash when it meets the first triangle past the kept count. A
        // tile that ends exactly on that count never meets one, so its whole hash is taken here,
        // and its start lies past the last triangle: nothing more to draw.
        if (_touches[at] == _baseTouches[at]) {
            _held[at] = _tiles[at];
            _start[at] = _sequence.size();
        }
        // The tile can still differ from the last frame, as when its last triangle was dropped.
        // All that touches it now is unchanged, so all of it may go into the kept picture.
        if (_firstChanged[at] == SIZE_MAX) {
            _stillTouches[at] = _touches[at];
            _stillHash[at] = _tiles[at];
            _firstChanged[at] = std::min(_sequence.size(), lastBeneath);
        }
    }

    _damage.clear();
    _starts.clear();
    _baseRegions.clear();
    _baseEnds.clear();
    _isBaseRedrawn = false;
    const PixelRect whole{{0, 0}, frame.Size};
    // `Forget` works through `isSameTarget`, which is false without a previous frame. The lists
    // must also be equally long, for the tiles are compared index by index.
    const bool isPartial = isSameTarget && !readsTarget && _tiles.size() == _previous.size();
    if (!isPartial) {
        _hasBase = false;
        _damage.push_back(whole);
        _starts.push_back(0);
    } else {
        // `KeepBase` has to run first: it settles `_hasBase` and each tile's start in `_key`, by
        // which `CollectDamage` groups the tiles.
        KeepBase(lastBeneath);
        CollectDamage();
    }
    _hasPrevious = true;
    return _damage;
}

// Gives each triangle a place in the order of drawing, counted across all calls, and mixes its
// hash into every tile its bounds may touch. On the way it notes, for each tile, where the kept
// picture's triangles end and where the first change lies.
void FrameDamage::HashCall(const DeviceFrame& frame, const DrawCall& call, std::uint64_t stateHash,
                           std::size_t lastBeneath)
{
    const PixelRect clip = Intersection(call.State.Clip, {{0, 0}, frame.Size});
    // The bounds start inside out, from the clip's far corner to its near one. If no triangle
    // falls within the clip they stay so, and the clamp at the end makes the size 0.
    glm::ivec2 callMin = clip.Origin + clip.Size;
    glm::ivec2 callMax = clip.Origin;
    const std::uint32_t end = call.FirstIndex + call.IndexCount;
    _callStarts.push_back(_sequence.size());
    // One or two indices left over at the end of a call make no triangle and are passed over.
    for (std::uint32_t index = call.FirstIndex; index + 2 < end; index += 3) {
        const std::size_t ordinal = _sequence.size();
        // Both lists get an entry before any `continue`, so a triangle outside the clip still
        // takes its place, and a place means the same triangle in `_sequence` and
        // `_triangleTiles`. Its box stays the default one, which covers no tile.
        std::uint64_t& sequenced = _sequence.emplace_back(stateHash);
        TileBox& box = _triangleTiles.emplace_back();
        // Reversed to begin with, so that the first corner sets both. Comparisons with NaN are
        // false, so the test below also drops a triangle whose bounds are not numbers.
        glm::vec2 low(INFINITY);
        glm::vec2 high(-INFINITY);
        std::uint64_t hash = stateHash;
        for (std::uint32_t corner = 0; corner < 3; ++corner) {
            const std::uint32_t vertex = frame.Indices[index + corner];
            const glm::vec2 position = frame.Vertices[vertex].Position;
            low = glm::min(low, position);
            high = glm::max(high, position);
            hash = Mix(hash, _vertexHashes[vertex]);
        }
        sequenced = hash;
        // Compared by place: a triangle inserted early shifts those behind it, and they count as
        // changed wherever the hash at their new place differs. Those from `lastBeneath` on count
        // as changed regardless, which keeps them out of the picture beneath.
        const bool isChanged =
            ordinal >= lastBeneath || ordinal >= _previousSequence.size() || _previousSequence[ordinal] != hash;
        // A pixel is drawn when its centre is covered, so one beyond each side is enough.
        if (!(low.x <= high.x && low.y <= high.y))
            continue;
        // Converting a float beyond the range of int is undefined, so far-off corners are brought
        // near enough to convert; the clip then cuts them anyway.
        constexpr float Far = 1e6f;
        low = glm::clamp(low, -Far, Far);
        high = glm::clamp(high, -Far, Far);
        const glm::ivec2 min = glm::max(glm::ivec2(glm::floor(low)) - 1, clip.Origin);
        const glm::ivec2 max = glm::min(glm::ivec2(glm::ceil(high)) + 1, clip.Origin + clip.Size);
        if (min.x >= max.x || min.y >= max.y)
            continue;
        callMin = glm::min(callMin, min);
        callMax = glm::max(callMax, max);

        const glm::ivec2 firstTile = min / TileSide;
        // `max` is exclusive, hence the - 1. Bounds in x from 40.2 to 63.5 become 39 to 65, so the
        // tiles run from 39 / 32 = 1 to 64 / 32 = 2: the margin pulls in the neighbour as well.
        const glm::ivec2 lastTile = (max - 1) / TileSide;
        box = {static_cast<std::int16_t>(firstTile.x), static_cast<std::int16_t>(firstTile.y),
               static_cast<std::int16_t>(lastTile.x), static_cast<std::int16_t>(lastTile.y)};
        for (int y = firstTile.y; y <= lastTile.y; ++y) {
            const size_t rowStart = static_cast<size_t>(y) * static_cast<size_t>(_tileCount.x);
            for (int x = firstTile.x; x <= lastTile.x; ++x) {
                const size_t at = rowStart + static_cast<size_t>(x);
                std::uint32_t& touches = _touches[at];
                // Read before this triangle is counted. If the kept picture holds 2 triangles of
                // this tile and the third to touch it has place 9, the held hash is that of the
                // first two and the start is 9. While fewer have come, each overwrites
                // `_lastHeld`, which ends on the last one held.
                if (touches == _baseTouches[at]) {
                    _held[at] = _tiles[at];
                    _start[at] = ordinal;
                } else if (touches < _baseTouches[at]) {
                    _lastHeld[at] = ordinal;
                }
                // Taken before the mix below, so count and hash cover just what came ahead of the
                // first change.
                if (isChanged && _firstChanged[at] == SIZE_MAX) {
                    _firstChanged[at] = ordinal;
                    _stillTouches[at] = touches;
                    _stillHash[at] = _tiles[at];
                }
                ++touches;
                _tiles[at] = Mix(_tiles[at], hash);
            }
        }
    }
    _callBounds.push_back({callMin, glm::max(callMax - callMin, 0)});
}

// Marks each tile with the rectangle it belongs to, then walks the triangles once and hands each
// to the rectangles its tiles belong to. A tile can name a single rectangle, which is why they
// must not overlap.
void FrameDamage::Gather(const DeviceFrame& frame, std::span<const PixelRect> regions,
                         std::span<const std::size_t> begins, std::span<const std::size_t> ends, Pieces& pieces)
{
    pieces.Indices.clear();
    pieces.Triangles.clear();
    pieces.List.clear();
    _tileRegion.assign(_tiles.size(), -1);
    // Remembers the last triangle given to each rectangle, so that one spanning several of its
    // tiles is listed once.
    _lastGathered.assign(regions.size(), SIZE_MAX);
    // The outer list only grows, so the inner lists keep their storage from frame to frame.
    if (_regionTriangles.size() < regions.size())
        _regionTriangles.resize(regions.size());
    for (size_t region = 0; region < regions.size(); ++region) {
        _regionTriangles[region].clear();
        const PixelRect& rect = regions[region];
        const glm::ivec2 first = rect.Origin / TileSide;
        const glm::ivec2 last = glm::min((rect.Origin + rect.Size - 1) / TileSide, _tileCount - 1);
        for (int y = first.y; y <= last.y; ++y)
            for (int x = first.x; x <= last.x; ++x)
                _tileRegion[static_cast<size_t>(y) * static_cast<size_t>(_tileCount.x) + static_cast<size_t>(x)] =
                    static_cast<std::int32_t>(region);
    }
    // Going up through the triangles leaves each rectangle's list in the order of drawing, on
    // which the search for the call below relies.
    for (size_t triangle = 0; triangle < _triangleTiles.size(); ++triangle) {
        const TileBox& box = _triangleTiles[triangle];
        for (int y = box.FirstY; y <= box.LastY; ++y) {
            const size_t rowStart = static_cast<size_t>(y) * static_cast<size_t>(_tileCount.x);
            for (int x = box.FirstX; x <= box.LastX; ++x) {
                const std::int32_t found = _tileRegion[rowStart + static_cast<size_t>(x)];
                if (found < 0)
                    continue;
                const auto region = static_cast<size_t>(found);
                // An empty `begins` or `ends` sets no limit on that side; otherwise the range
                // includes its begin and leaves out its end.
                if (_lastGathered[region] == triangle || (!begins.empty() && triangle < begins[region]) ||
                    (!ends.empty() && triangle >= ends[region]))
                    continue;
                _lastGathered[region] = triangle;
                _regionTriangles[region].push_back(triangle);
            }
        }
    }
    for (size_t region = 0; region < regions.size(); ++region) {
        size_t call = 0;
        for (const std::size_t triangle : _regionTriangles[region]) {
            // Calls without triangles share their start with the next one and are stepped over:
            // with starts 0, 5, 5, triangle 5 belongs to call 2.
            while (call + 1 < _callStarts.size() && _callStarts[call + 1] <= triangle)
                ++call;
            if (pieces.List.empty() || pieces.List.back().Region != region || pieces.List.back().Call != call)
                pieces.List.push_back({static_cast<std::uint32_t>(region), static_cast<std::uint32_t>(call),
                                       static_cast<std::uint32_t>(pieces.Indices.size()), 0});
            // For a call with first index 30 whose first triangle has place 5, triangle 7 begins
            // at index 30 + 2 * 3 = 36.
            const std::uint32_t at =
                frame.Calls[call].FirstIndex + static_cast<std::uint32_t>((triangle - _callStarts[call]) * 3);
            pieces.Indices.insert(pieces.Indices.end(), frame.Indices.begin() + at, frame.Indices.begin() + at + 3);
            pieces.Triangles.push_back(static_cast<std::uint32_t>(triangle));
            pieces.List.back().IndexCount += 3;
        }
    }
}

// Follows parents up to the corner that stands for the piece, pointing each corner passed at its
// grandparent so that later searches are shorter.
std::uint32_t SlowMotionHold::Root(std::uint32_t vertex)
{
    while (_parent[vertex] != vertex)
        vertex = _parent[vertex] = _parent[_parent[vertex]];
    return vertex;
}

// Sorting by x lets each corner be compared just with those following it within `Meeting`, in
// place of all pairs. Joining carries on from corner to corner, so a row of touching copies ends
// up as one piece.
void SlowMotionHold::JoinMeetingCorners(const DeviceFrame& frame)
{
    // Far closer than a pixel, and far wider than the rounding of two copies' shared edge.
    constexpr float Meeting = 1.0f / 16;
    _byX.resize(frame.Vertices.size());
    for (std::uint32_t vertex = 0; vertex < _byX.size(); ++vertex)
        _byX[vertex] = vertex;
    std::ranges::sort(_byX, {}, [&frame](std::uint32_t vertex) { return frame.Vertices[vertex].Position.x; });
    for (size_t at = 0; at < _byX.size(); ++at) {
        const glm::vec2 corner = frame.Vertices[_byX[at]].Position;
        for (size_t next = at + 1; next < _byX.size() && frame.Vertices[_byX[next]].Position.x - corner.x <= Meeting;
             ++next) {
            if (std::abs(frame.Vertices[_byX[next]].Position.y - corner.y) > Meeting)
                continue;
            const std::uint32_t a = Root(_byX[at]);
            const std::uint32_t b = Root(_byX[next]);
            // The larger root goes under the smaller, here as in `Hold`, so a piece's root is its
            // lowest-numbered corner. The bounds in `Hold` depend on that.
            if (a != b)
                _parent[std::max(a, b)] = std::min(a, b);
        }
    }
}

// Measures motion in two ways: speed against the frame given last, and what would be seen against
// the corners last shown. Held motion therefore adds up: at 0.6 pixels a frame, the first frame is
// held and the second, 1.2 away, is shown.
const DeviceFrame& SlowMotionHold::Hold(const DeviceFrame& frame, DrawPace pace)
{
    const auto isSameCall = [](const DrawCall& a, const DrawCall& b) {
        return a.State == b.State && a.FirstIndex == b.FirstIndex && a.IndexCount == b.IndexCount;
    };
    const bool isSameShape = _hasShown && frame.Size == _shown.Size && frame.Background == _shown.Background &&
                             frame.Vertices.size() == _shown.Vertices.size() && frame.Indices == _shown.Indices &&
                             std::ranges::equal(frame.Calls, _shown.Calls, isSameCall);
    // How far each corner moved since the last frame, whatever was shown of it.
    const bool isMeasured = isSameShape && _previous.size() == frame.Vertices.size();
    _moves.assign(frame.Vertices.size(), 0.0f);
    if (isMeasured)
        for (size_t vertex = 0; vertex < _previous.size(); ++vertex)
            _moves[vertex] = glm::length(frame.Vertices[vertex].Position - _previous[vertex]);
    // The maximum of an empty range is undefined, so a frame without vertices gives 0.
    _farthest = _moves.empty() ? 0 : std::ranges::max(_moves);
    // Updated before the early return below, so that the frame after a change of shape can be
    // measured against this one.
    _previous.resize(frame.Vertices.size());
    std::ranges::transform(frame.Vertices, _previous.begin(), &DeviceVertex::Position);
    if (!isSameShape) {
        // Copied into kept lists, so that a steady frame allocates nothing.
        _shown.Size = frame.Size;
        _shown.Background = frame.Background;
        _shown.Vertices.assign(frame.Vertices.begin(), frame.Vertices.end());
        _shown.Indices.assign(frame.Indices.begin(), frame.Indices.end());
        _shown.Calls.assign(frame.Calls.begin(), frame.Calls.end());
        _hasShown = true;
        _hasPieces = false;
        return _shown;
    }

    // The pieces: corners joined by triangles. They follow from the indices alone, which are those last taken.
    const auto count = static_cast<std::uint32_t>(frame.Vertices.size());
    // Built in the first frame that repeats a shape, so frames that change shape every time do not
    // pay for it. Corners that meet are judged by their positions in that frame, and the pieces
    // stay until the shape changes.
    if (!_hasPieces) {
        _parent.resize(count);
        for (std::uint32_t vertex = 0; vertex < count; ++vertex)
            _parent[vertex] = vertex;
        for (size_t at = 0; at + 2 < frame.Indices.size(); at += 3)
            for (size_t corner = 1; corner < 3; ++corner) {
                const std::uint32_t a = Root(frame.Indices[at]);
                const std::uint32_t b = Root(frame.Indices[at + corner]);
                if (a != b)
                    _parent[std::max(a, b)] = std::min(a, b);
            }
        JoinMeetingCorners(frame);
        _root.resize(count);
        for (std::uint32_t vertex = 0; vertex < count; ++vertex)
            _root[vertex] = Root(vertex);
        _hasPieces = true;
    }

    // Where the screen rests, a piece that creeps is shown by longer steps.
    _speed.assign(count, 0.0f);
    // The speed of a piece is that of its fastest corner, stored under its root.
    for (std::uint32_t vertex = 0; vertex < count; ++vertex)
        _speed[_root[vertex]] = std::max(_speed[_root[vertex]], _moves[vertex]);
    // A call may stand for several frames, so the limit grows with them: 2 frames give 0.5 * 2 = 1
    // pixel.
    const float creep = CreepMove * static_cast<float>(std::max(pace.Frames, 1));
    const bool isRestful = pace.Rests;
    const auto isSeen = [&](const DeviceVertex& now, const DeviceVertex& then, std::uint32_t root) {
        const glm::vec2 moved = glm::abs(now.Position - then.Position);
        const auto differs = [](std::uint8_t a, std::uint8_t b) { return std::abs(int{a} - int{b}) >= LeastTint; };
        // The longer step applies while the piece is still creeping. Once it stops, its speed is 0
        // and the shorter step returns, so a piece left 1.2 pixels behind is shown then instead of
        // staying there.
        const float least = isRestful && _speed[root] > 0 && _speed[root] < creep ? LeastCreep : LeastMove;
        return moved.x >= least || moved.y >= least || now.Uv != then.Uv || differs(now.Tint.R, then.Tint.R) ||
               differs(now.Tint.G, then.Tint.G) || differs(now.Tint.B, then.Tint.B) || differs(now.Tint.A, then.Tint.A);
    };
    // Each piece's bounds cover where it was shown and where it is now: what drawing it again would touch.
    _isChanged.assign(count, false);
    _isMoved.assign(count, false);
    _isFast.assign(count, false);
    _bounds.resize(count);
    const float fast = DrawPace::FastMove * static_cast<float>(std::max(pace.Frames, 1));
    for (std::uint32_t vertex = 0; vertex < count; ++vertex) {
        const std::uint32_t root = _root[vertex];
        const DeviceVertex& now = frame.Vertices[vertex];
        const DeviceVertex& then = _shown.Vertices[vertex];
        const glm::vec2 low = glm::min(now.Position, then.Position);
        const glm::vec2 high = glm::max(now.Position, then.Position);
        // The root is the lowest corner of its piece, so it comes first and replaces the bounds
        // left from the last call before the others widen them.
        _bounds[root] = root == vertex ? Bounds{low, high}
                                       : Bounds{glm::min(_bounds[root].Low, low), glm::max(_bounds[root].High, high)};
        // One fast corner marks the whole piece, and likewise one visible change below, so that a
        // piece is taken whole and never torn.
        if (_moves[vertex] > fast)
            _isFast[root] = true;
        if (isSeen(now, then, root))
            _isChanged[root] = true;
        else if (now.Position != then.Position || now.Tint != then.Tint)
            _isMoved[root] = true;
    }
    // Between the pictures that show slow motions, those wait.
    if (!pace.ShowsSlow)
        for (std::uint32_t vertex = 0; vertex < count; ++vertex)
            if (_isChanged[vertex] && !_isFast[vertex]) {
                // Marked as moved, not forgotten, so that a slow piece can still be taken along by
                // a fast one around it. Flags are set under roots alone, so other corners are
                // passed over here.
                _isChanged[vertex] = false;
                _isMoved[vertex] = true;
            }
    // A piece that is drawn again anyway takes along the changes, however small, of those that lie within it: the
    // parts of a card that rocks are shown with it, not each in a picture of its own, which would draw the card again.
    _taken.clear();
    for (std::uint32_t vertex = 0; vertex < count; ++vertex)
        if (_isChanged[vertex] && _root[vertex] == vertex)
            _taken.push_back(vertex);
    // Goes by bounding boxes, not outlines. The list is complete before the loop below, so a piece
    // taken along does not bring in others by its own bounds.
    const auto isWithinTaken = [this](const Bounds& piece) {
        return std::ranges::any_of(_taken, [&](std::uint32_t taken) {
            const Bounds& around = _bounds[taken];
            return glm::all(glm::greaterThanEqual(piece.Low, around.Low)) &&
                   glm::all(glm::lessThanEqual(piece.High, around.High));
        });
    };
    for (std::uint32_t vertex = 0; vertex < count; ++vertex)
        if (_isMoved[vertex] && _root[vertex] == vertex && isWithinTaken(_bounds[vertex]))
            _isChanged[vertex] = true;
    for (std::uint32_t vertex = 0; vertex < count; ++vertex)
        if (_isChanged[_root[vertex]])
            _shown.Vertices[vertex] = frame.Vertices[vertex];
    return _shown;
}

// Settles from which triangle each tile may start, and now and then plans a new picture beneath,
// which must be drawn before the rectangles that start from it.
void FrameDamage::KeepBase(std::size_t lastBeneath)
{
    // Stops at the longest wait so that it cannot overflow. It starts out far above that, so the
    // first picture need not wait.
    _framesSinceBaseDrawn = std::min(_framesSinceBaseDrawn + 1, FramesBetweenBases);
    // Where the kept picture holds what this frame draws first, a tile starts from it; else from the background.
    bool isWorthRedrawing = false;
    for (size_t at = 0; at < _tiles.size(); ++at) {
        // The kept picture serves a tile if this frame's first triangles there are the ones it
        // holds, none of them from `lastBeneath` on. A tile holding none has no last triangle to
        // test, and would fail wrongly if `lastBeneath` were 0.
        const bool isHeld = _hasBase && _touches[at] >= _baseTouches[at] && _held[at] == _baseHash[at] &&
                            (_baseTouches[at] == 0 || _lastHeld[at] < lastBeneath);
        _key[at] = isHeld ? _start[at] : 0;
        // Worth it when a changed tile could start later than it does now: starting at 4 with the
        // first change at 20, a new picture would spare it triangles 4 to 19.
        if (_tiles[at] != _previous[at] && _key[at] < _firstChanged[at])
            isWorthRedrawing = true;
    }
    if (!isWorthRedrawing || _framesSinceBaseDrawn < (_hasBase ? FramesBetweenBaseParts : FramesBetweenBases))
        return;

    // Each tile drawn again keeps what came before the first triangle in it that changed since the last frame. The
    // first picture is drawn whole; then only the tiles that changed and could start from more than it holds.
    _framesSinceBaseDrawn = 0;
    _isBaseRedrawn = true;
    const bool isWhole = !_hasBase;
    _hasBase = true;
    _isBaseTileDrawn.assign(_tiles.size(), 0);
    for (size_t at = 0; at < _tiles.size(); ++at) {
        if (!isWhole && (_tiles[at] == _previous[at] || _key[at] >= _firstChanged[at]))
            continue;
        _isBaseTileDrawn[at] = 1;
        _baseTouches[at] = _stillTouches[at];
        _baseHash[at] = _stillHash[at];
        // The tile now starts where the new picture ends, already in this frame.
        _key[at] = _firstChanged[at];
    }
    CollectRuns([this](size_t at) { return _isBaseTileDrawn[at] != 0; }, [this](size_t at) { return _key[at]; });
    // `_closed` is shared, and `CollectDamage` fills it again, so the runs are copied out here.
    for (const Run& run : _closed) {
        _baseRegions.push_back(
            Intersection({{run.FirstTile * TileSide, run.FirstRow * TileSide},
                          {(run.EndTile - run.FirstTile) * TileSide, (run.EndRow - run.FirstRow) * TileSide}},
                         {{0, 0}, _size}));
        _baseEnds.push_back(run.Key);
    }
}

// Leaves its result in `_closed`. Tiles 2 to 4 included in rows 0 and 1 with the same key give one
// run, with tiles from 2 to 5 and rows from 0 to 2, ends exclusive.
template <class Include, class Key>
void FrameDamage::CollectRuns(const Include& include, const Key& key)
{
    // Runs of tiles in each row; a run that a row below repeats grows down into it. The lists are kept, so that a
    // steady frame allocates nothing.
    std::vector<Run>& open = _open;
    std::vector<Run>& closed = _closed;
    std::vector<Run>& next = _next;
    open.clear();
    closed.clear();
    for (int y = 0; y < _tileCount.y; ++y) {
        next.clear();
        const size_t rowStart = static_cast<size_t>(y) * static_cast<size_t>(_tileCount.x);
        for (int x = 0; x < _tileCount.x;) {
            const size_t at = rowStart + static_cast<size_t>(x);
            if (!include(at)) {
                ++x;
                continue;
            }
            const std::size_t runKey = key(at);
            int end = x + 1;
            while (end < _tileCount.x && include(rowStart + static_cast<size_t>(end)) &&
                   key(rowStart + static_cast<size_t>(end)) == runKey)
                ++end;
            // Just a run with the same columns and key can grow down; one wider or narrower starts
            // a new rectangle, so no two overlap, as `Gather` requires.
            const auto above = std::ranges::find_if(open, [&](const Run& run) {
                return run.FirstTile == x && run.EndTile == end && run.EndRow == y && run.Key == runKey;
            });
            if (above != open.end()) {
                next.push_back({x, end, above->FirstRow, y + 1, runKey});
                open.erase(above);
            } else {
                next.push_back({x, end, y, y + 1, runKey});
            }
            x = end;
        }
        // Runs that grew were taken out of `open`, so those left ended in the row above and are
        // finished.
        std::ranges::copy(open, std::back_inserter(closed));
        std::swap(open, next);
    }
    // Runs that reach the last row have no row below to close them.
    std::ranges::copy(open, std::back_inserter(closed));
}

void FrameDamage::CollectDamage()
{
    size_t changedTiles = 0;
    for (size_t at = 0; at < _tiles.size(); ++at)
        changedTiles += _tiles[at] != _previous[at] ? 1 : 0;
    // Leaves the list of damage empty, which tells the caller that nothing needs drawing.
    if (changedTiles == 0)
        return;
    const PixelRect whole{{0, 0}, _size};
    const float share = static_cast<float>(changedTiles) / static_cast<float>(std::max<size_t>(_tiles.size(), 1));
    // Where a picture beneath serves, drawing all again would not start from it.
    if (!_hasBase && share > MostDamagedShare) {
        _damage.push_back(whole);
        _starts.push_back(0);
        return;
    }
    const auto isChanged = [this](size_t at) { return _tiles[at] != _previous[at]; };
    // Tiles with different starts cannot share a rectangle, as each has a single start. With no
    // picture beneath all start at 0, and the runs are not split.
    if (_hasBase)
        CollectRuns(isChanged, [this](size_t at) { return _key[at]; });
    else
        CollectRuns(isChanged, [](size_t) { return std::size_t{0}; });
    if (_closed.size() > (_hasBase ? MostRegionsBeneath : MostRegions)) {
        _damage.push_back(whole);
        _starts.push_back(0);
        return;
    }
    for (const Run& run : _closed) {
        const PixelRect tiles{{run.FirstTile * TileSide, run.FirstRow * TileSide},
                              {(run.EndTile - run.FirstTile) * TileSide, (run.EndRow - run.FirstRow) * TileSide}};
        // Trims tiles that reach past the target: at a width of 100, the tile from 96 to 128
        // becomes 4 pixels wide. Region and start are added together, so the two lists stay in
        // step.
        if (const PixelRect region = Intersection(tiles, whole); !IsEmpty(region)) {
            _damage.push_back(region);
            _starts.push_back(run.Key);
        }
    }
}

} // namespace engine
