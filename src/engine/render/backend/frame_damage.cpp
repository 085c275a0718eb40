#include "engine/render/backend/frame_damage.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

constexpr std::uint64_t Seed = 0x9e3779b97f4a7c15ULL;
/// Beyond this share of the target, drawing all of it costs no more than drawing the pieces.
constexpr float MostDamagedShare = 0.75f;
constexpr size_t MostRegions = 32;

std::uint64_t Mix(std::uint64_t hash, std::uint64_t value)
{
    hash ^= value + Seed + (hash << 6) + (hash >> 2);
    return std::rotl(hash * 0xff51afd7ed558ccdULL, 29);
}

template <class T>
std::uint64_t MixBytes(std::uint64_t hash, const T& value)
{
    static_assert(sizeof(T) % sizeof(std::uint32_t) == 0);
    std::uint32_t words[sizeof(T) / sizeof(std::uint32_t)];
    std::memcpy(words, &value, sizeof(T));
    for (const std::uint32_t word : words)
        hash = Mix(hash, word);
    return hash;
}

bool IsEmpty(const PixelRect& rect)
{
    return rect.Size.x <= 0 || rect.Size.y <= 0;
}

} // namespace

PixelRect Intersection(const PixelRect& a, const PixelRect& b)
{
    const glm::ivec2 min = glm::max(a.Origin, b.Origin);
    const glm::ivec2 max = glm::min(a.Origin + a.Size, b.Origin + b.Size);
    return {min, glm::max(max - min, 0)};
}

const std::vector<PixelRect>& FrameDamage::Compare(const DeviceFrame& frame, const TextureVersions& version)
{
    const bool isSameTarget = _hasPrevious && frame.Size == _size && frame.Background == _background;
    _size = frame.Size;
    _background = frame.Background;
    _tileCount = (frame.Size + TileSide - 1) / TileSide;
    std::swap(_tiles, _previous);
    _tiles.assign(static_cast<size_t>(_tileCount.x) * static_cast<size_t>(std::max(_tileCount.y, 0)), Seed);
    _callBounds.clear();

    bool readsTarget = false;
    for (const DrawCall& call : frame.Calls) {
        const DrawState& state = call.State;
        readsTarget |= state.Program == DeviceProgram::Ripple;
        std::uint64_t stateHash = Mix(Seed, state.Texture);
        stateHash = Mix(stateHash, state.Texture != 0 ? version(state.Texture) : 0);
        stateHash = Mix(stateHash, static_cast<std::uint64_t>(state.Program) << 16 |
                                       static_cast<std::uint64_t>(state.Stencil) << 8 | state.StencilValue);
        stateHash = MixBytes(stateHash, state.Clip);
        stateHash = MixBytes(stateHash, state.Parameters);
        HashCall(frame, call, stateHash);
    }

    _damage.clear();
    const PixelRect whole{{0, 0}, frame.Size};
    if (!isSameTarget || readsTarget || _tiles.size() != _previous.size())
        _damage.push_back(whole);
    else
        CollectDamage();
    _hasPrevious = true;
    return _damage;
}

void FrameDamage::HashCall(const DeviceFrame& frame, const DrawCall& call, std::uint64_t stateHash)
{
    const PixelRect clip = Intersection(call.State.Clip, {{0, 0}, frame.Size});
    glm::ivec2 callMin = clip.Origin + clip.Size;
    glm::ivec2 callMax = clip.Origin;
    const std::uint32_t end = call.FirstIndex + call.IndexCount;
    for (std::uint32_t index = call.FirstIndex; index + 2 < end; index += 3) {
        const DeviceVertex* corners[3];
        glm::vec2 low(INFINITY);
        glm::vec2 high(-INFINITY);
        std::uint64_t hash = stateHash;
        for (int corner = 0; corner < 3; ++corner) {
            corners[corner] = &frame.Vertices[frame.Indices[index + static_cast<std::uint32_t>(corner)]];
            low = glm::min(low, corners[corner]->Position);
            high = glm::max(high, corners[corner]->Position);
            hash = MixBytes(hash, *corners[corner]);
        }
        // A pixel is drawn when its centre is covered, so one beyond each side is enough.
        if (!(low.x <= high.x && low.y <= high.y))
            continue;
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
        const glm::ivec2 lastTile = (max - 1) / TileSide;
        for (int y = firstTile.y; y <= lastTile.y; ++y) {
            std::uint64_t* row = &_tiles[static_cast<size_t>(y) * static_cast<size_t>(_tileCount.x)];
            for (int x = firstTile.x; x <= lastTile.x; ++x)
                row[x] = Mix(row[x], hash);
        }
    }
    _callBounds.push_back({callMin, glm::max(callMax - callMin, 0)});
}

void FrameDamage::CollectDamage()
{
    // Runs of changed tiles in each row; a run that a row below repeats grows down into it. The lists are kept, so that
    // a steady frame allocates nothing.
    std::vector<Run>& open = _open;
    std::vector<Run>& closed = _closed;
    std::vector<Run>& next = _next;
    open.clear();
    closed.clear();
    size_t changedTiles = 0;
    for (int y = 0; y < _tileCount.y; ++y) {
        next.clear();
        for (int x = 0; x < _tileCount.x;) {
            const size_t at = static_cast<size_t>(y) * static_cast<size_t>(_tileCount.x) + static_cast<size_t>(x);
            if (_tiles[at] == _previous[at]) {
                ++x;
                continue;
            }
            int end = x;
            while (end < _tileCount.x &&
                   _tiles[at + static_cast<size_t>(end - x)] != _previous[at + static_cast<size_t>(end - x)])
                ++end;
            changedTiles += static_cast<size_t>(end - x);
            const auto above = std::ranges::find_if(
                open, [&](const Run& run) { return run.FirstTile == x && run.EndTile == end && run.EndRow == y; });
            if (above != open.end()) {
                next.push_back({x, end, above->FirstRow, y + 1});
                open.erase(above);
            } else {
                next.push_back({x, end, y, y + 1});
            }
            x = end;
        }
        std::ranges::copy(open, std::back_inserter(closed));
        std::swap(open, next);
    }
    std::ranges::copy(open, std::back_inserter(closed));
    if (closed.empty())
        return;

    const PixelRect whole{{0, 0}, _size};
    const float share = static_cast<float>(changedTiles) / static_cast<float>(std::max<size_t>(_tiles.size(), 1));
    if (share > MostDamagedShare || closed.size() > MostRegions) {
        _damage.push_back(whole);
        return;
    }
    for (const Run& run : closed) {
        const PixelRect tiles{{run.FirstTile * TileSide, run.FirstRow * TileSide},
                              {(run.EndTile - run.FirstTile) * TileSide, (run.EndRow - run.FirstRow) * TileSide}};
        if (const PixelRect region = Intersection(tiles, whole); !IsEmpty(region))
            _damage.push_back(region);
    }
}

} // namespace engine
