#pragma once

#include "engine/render/backend/shelf_packer.h"
#include "engine/render/backend/texture_source.h"

#include <future>
#include <unordered_map>

namespace engine {

/// Where a picture lies on the device: its own coordinate uv is found at `Offset + uv * Scale`.
struct TexturePlace {
    DeviceTexture Texture = 0;
    glm::vec2 Offset{};
    glm::vec2 Scale{};
};

/// Keeps on the device the pictures that are in view, and no others for long.
///
/// A flat picture is seen at one size all over, so its mip level is chosen here, once, and only that level is uploaded:
/// a small window needs a quarter of the memory, and a software rasteriser gets away with the cheapest filter. All but
/// the largest pictures share an atlas, which is what lets a whole view go out in a few draw calls.
class TextureCache {
public:
    explicit TextureCache(GraphicsDevice& device);
    ~TextureCache();

    /// With `exact`, a neighbouring level never stands in for one that is still being decoded.
    void BeginFrame(glm::ivec2 targetSize, bool exact);
    /// Waits for the pictures that this frame needs, and drops those that have gone unused.
    void EndFrame();

    /// Valid for this frame. `shrink` is how many of the picture's pixels lie along one of the target's.
    TexturePlace Place(const TextureSource& source, float shrink);
    /// Starts decoding a picture that is about to come into view.
    void Prefetch(const TextureSource& source, float shrink);
    /// A white pixel in the atlas, for shapes without a picture.
    TexturePlace White() { return Place(_white, 1); }

    std::size_t ResidentBytes() const;

private:
    struct Entry {
        TexturePlace Place;
        /// With the rim of repeated edge pixels that keeps neighbours in the atlas from bleeding in.
        PixelRect Slot;
        /// Which page of the atlas; none for a picture with a texture of its own.
        std::optional<std::size_t> Page;
        std::uint32_t Revision = 0;
        std::uint64_t LastWanted = 0;
        bool IsAwaited = false;
        std::future<Image> Decoding;
    };

    struct Page {
        DeviceTexture Texture = 0;
        ShelfPacker Packer;
    };

    int LevelFor(const TextureSource& source, float shrink) const;
    Entry* Find(const TextureSource& source, int level);
    Entry& Want(const TextureSource& source, int level);
    void Allocate(Entry& entry, glm::ivec2 size);
    bool AllocateInAtlas(Entry& entry);
    void DropUnwantedFor(std::uint64_t frames, bool inAtlas);
    void Free(Entry& entry);

    GraphicsDevice& _device;
    TextureSource _white;
    std::unordered_map<std::uint64_t, Entry> _entries;
    std::vector<Entry*> _decoding;
    std::vector<Page> _pages;
    /// Kept, because a painting or a film is uploaded anew in every frame.
    Image _staging;
    std::size_t _ownTextureBytes = 0;
    std::size_t _targetBytes = 0;
    std::uint64_t _frame = 0;
    bool _isExact = false;
};

} // namespace engine
