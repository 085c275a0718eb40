#pragma once

#include "engine/render/backend/picture_decoder.h"
#include "engine/render/backend/shelf_packer.h"

#include <unordered_map>

namespace engine {

/// Where a picture lies on the device: its own coordinate uv is found at `Offset + uv * Scale`.
struct TexturePlace {
    DeviceTexture Texture = 0;
    glm::vec2 Offset{};
    glm::vec2 Scale{};
};

/// What a frame does about a picture that is still being decoded.
enum class Patience {
    /// Leaves it out.
    None,
    /// Waits, unless a neighbouring level can stand in.
    Usual,
    /// Waits, so that the frame does not depend on how fast anything was decoded.
    Exact,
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

    void BeginFrame(glm::ivec2 targetSize);
    void SetPatience(Patience patience) { _patience = patience; }
    /// Drops the pictures that have gone unused, and uploads.
    void EndFrame();
    /// Hands the device the pictures that were waited for, and a few of the others that are ready.
    void Upload();

    /// Valid for this frame. `shrink` is how many of the picture's pixels lie along one of the target's.
    TexturePlace Place(const TextureSource& source, float shrink);
    /// Starts decoding a picture that is about to come into view.
    void Prefetch(const TextureSource& source, float shrink);
    /// A white pixel in the atlas, for shapes without a picture.
    TexturePlace White() { return Place(_white, 1); }

    /// Whether this frame has left any out.
    bool LacksPictures() const { return _lacksPictures; }
    /// True once, when the atlas has outgrown its first small page and let it go: what was drawn since the frame
    /// began is then drawn again, which moves its pictures together in the main page and spares many draw calls.
    bool TakeRetiredStarterPage();
    std::size_t ResidentBytes() const;

private:
    struct Page {
        int Side = 0;
        DeviceTexture Texture = 0;
        ShelfPacker Packer;
    };

    struct Entry {
        TexturePlace Place;
        /// With the rim of repeated edge pixels that keeps neighbours in the atlas from bleeding in.
        PixelRect Slot;
        /// Null for a picture with a texture of its own.
        Page* InPage = nullptr;
        std::uint32_t Revision = 0;
        std::weak_ptr<const void> Owner;
        bool HasOwner = false;
        std::uint64_t LastWanted = 0;
        bool IsAwaited = false;
        /// Given to the decoder's threads.
        bool IsHandedOver = false;
        /// Until its pixels are on the device.
        std::shared_ptr<Decoding> Pending;
    };

    int LevelFor(const TextureSource& source, float shrink) const;
    Entry* Find(const TextureSource& source, int level);
    Entry& Want(const TextureSource& source, int level);
    /// Of the decodings that the decoder's threads were given and the device has not taken yet.
    std::size_t DecodingBytes() const;
    void HandOverDecodings();
    /// Waits for its pixels. Returns their bytes.
    std::size_t WriteDecoded(Entry& entry);
    void WriteRows(const Entry& entry, const TextureSource& source);
    void Allocate(Entry& entry, glm::ivec2 size);
    bool AllocateInAtlas(Entry& entry);
    void AddPage(int side);
    void RetireStarterPage();
    void DropUnwantedFor(std::uint64_t frames, bool inAtlas);
    /// Of textures that no longer exist, or have taken other pixels of another size.
    void DropOrphans();
    void Free(Entry& entry);

    GraphicsDevice& _device;
    PictureDecoder _decoder;
    TextureSource _white;
    TextureSource _clear;
    std::unordered_map<std::uint64_t, Entry> _entries;
    std::vector<Entry*> _decoding;
    std::deque<Page> _pages;
    /// Kept while a painting or a film is uploaded anew in every frame.
    Image _staging;
    Image _strip;
    std::uint64_t _stagingLastUsed = 0;
    std::size_t _ownTextureBytes = 0;
    std::size_t _targetBytes = 0;
    std::uint64_t _frame = 0;
    Patience _patience = Patience::Usual;
    bool _lacksPictures = false;
    bool _isStarterRetired = false;
};

} // namespace engine
