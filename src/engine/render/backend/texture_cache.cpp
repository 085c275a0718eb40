#include "engine/render/backend/texture_cache.h"

#include "engine/core/log.h"

#include <algorithm>
#include <chrono>
#include <semaphore>

#include <glm/common.hpp>

namespace engine {
namespace {

constexpr int AtlasSide = 2048;
constexpr std::size_t MostAtlasPages = 3;
constexpr int AtlasRim = 1;
constexpr int LongestAtlasSide = 1024;
constexpr int LargestAtlasArea = 640 * 640;

constexpr int CoarsestLevel = 4;
/// Beyond this much shrinking, edges begin to crawl and the next level looks better.
constexpr float MostShrink = 1.8f;

/// Frames for which an unused picture stays: when there is room, and when the atlas is full.
constexpr std::uint64_t LongGrace = 600;
constexpr std::uint64_t ShortGrace = 2;
/// Room for pictures outside the atlas, in targets' worth of pixels.
constexpr std::size_t OwnTextureBudget = 4;
/// Pictures that are not needed yet go to the device over several frames, about this much in each.
constexpr std::size_t UnhurriedUploadBytes = 1 << 20;

/// Each running decoder holds a picture twice over.
std::counting_semaphore<> freeDecoders(3);

std::size_t BytesOf(glm::ivec2 size)
{
    return sizeof(Pixel) * size.x * size.y;
}

std::uint64_t KeyOf(const TextureSource& source, int level)
{
    return source.Id << 8 | static_cast<std::uint8_t>(level);
}

glm::ivec2 SizeAtLevel(glm::ivec2 size, int level)
{
    return (size + (1 << level) - 1) >> level;
}

Pixel PremultipliedPixel(Pixel pixel)
{
    if (pixel.A == UINT8_MAX)
        return pixel;
    const auto weighted = [&](int value) {
        return static_cast<std::uint8_t>((value * pixel.A + UINT8_MAX / 2) / UINT8_MAX);
    };
    return {weighted(pixel.R), weighted(pixel.G), weighted(pixel.B), pixel.A};
}

/// Shrinks, premultiplies and adds the rim. The memory of `ready` is kept when it has the right size.
void ReadyForDevice(const Image& image, int halvings, int rim, Image& ready)
{
    if (halvings > 0)
        return ReadyForDevice(image.Halved(), halvings - 1, rim, ready);

    if (ready.Width() != image.Width() + 2 * rim || ready.Height() != image.Height() + 2 * rim)
        ready = Image(image.Width() + 2 * rim, image.Height() + 2 * rim);
    for (int y = 0; y < ready.Height(); ++y) {
        const Pixel* from = &image.At(0, std::clamp(y - rim, 0, image.Height() - 1));
        Pixel* first = &ready.At(rim, y);
        Pixel* end = std::transform(from, from + image.Width(), first, PremultipliedPixel);
        std::fill_n(first - rim, rim, *first);
        std::fill_n(end, rim, end[-1]);
    }
}

Image DecodeForDevice(const TextureSource::FileReader& readFile, glm::ivec2 resolution, int level, int rim)
{
    const auto release = [](auto* decoders) { decoders->release(); };
    freeDecoders.acquire();
    const std::unique_ptr<decltype(freeDecoders), decltype(release)> turn(&freeDecoders);

    // A picture that cannot be read any more is simply not seen.
    const int storedLevel = std::min(level, 1);
    const glm::ivec2 size = SizeAtLevel(resolution, storedLevel);
    std::optional<Image> image;
    Guarded("reading a picture", {}, [&] { image = Image::Decode(readFile(storedLevel == 1)); });
    if (!image || glm::ivec2(image->Width(), image->Height()) != size)
        image = Image(size.x, size.y);
    Image ready;
    ReadyForDevice(*image, level - storedLevel, rim, ready);
    return ready;
}

} // namespace

TextureCache::TextureCache(GraphicsDevice& device) : _device(device)
{
    _white.Resolution = {1, 1};
    _white.Pixels = Image(1, 1, {UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX});
}

TextureCache::~TextureCache()
{
    for (auto& [key, entry] : _entries)
        Free(entry);
    for (const Page& page : _pages)
        _device.DeleteTexture(page.Texture);
}

void TextureCache::BeginFrame(glm::ivec2 targetSize, bool exact)
{
    ++_frame;
    _targetBytes = BytesOf(targetSize);
    _isExact = exact;
}

void TextureCache::EndFrame()
{
    // The old go before the new come, so that a cut to another view does not hold both.
    const bool isOverBudget = _ownTextureBytes > OwnTextureBudget * _targetBytes;
    DropUnwantedFor(isOverBudget ? 1 : LongGrace, false);
    DropUnwantedFor(LongGrace, true);

    size_t uploaded = 0;
    std::erase_if(_decoding, [&](Entry* entry) {
        const bool isReady = entry->Decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        if (!entry->IsAwaited && (!isReady || uploaded >= UnhurriedUploadBytes))
            return false;
        _device.WriteTexture(entry->Place.Texture, entry->Slot.Origin, entry->Decoding.get());
        uploaded += BytesOf(entry->Slot.Size);
        return true;
    });
}

TexturePlace TextureCache::Place(const TextureSource& source, float shrink)
{
    const int level = LevelFor(source, shrink);
    Entry& entry = Want(source, level);
    if (!entry.Decoding.valid())
        return entry.Place;

    // Something that grows or shrinks passes through several levels; the frame need not wait for each.
    for (const int neighbour : {level - 1, level + 1}) {
        Entry* standIn = _isExact ? nullptr : Find(source, neighbour);
        if (standIn && !standIn->Decoding.valid()) {
            standIn->LastWanted = _frame;
            return standIn->Place;
        }
    }
    entry.IsAwaited = true;
    return entry.Place;
}

void TextureCache::Prefetch(const TextureSource& source, float shrink)
{
    if (source.ReadFile && !_isExact)
        Want(source, LevelFor(source, shrink));
}

std::size_t TextureCache::ResidentBytes() const
{
    return _ownTextureBytes + _pages.size() * BytesOf({AtlasSide, AtlasSide});
}

int TextureCache::LevelFor(const TextureSource& source, float shrink) const
{
    int level = 0;
    while (source.IsMipmapped && level < CoarsestLevel && shrink > MostShrink * static_cast<float>(1 << level))
        ++level;
    while (std::max(source.Resolution.x, source.Resolution.y) > _device.MaxTextureSide() << level)
        ++level;
    return level;
}

TextureCache::Entry* TextureCache::Find(const TextureSource& source, int level)
{
    const auto found = _entries.find(KeyOf(source, level));
    return found == _entries.end() ? nullptr : &found->second;
}

TextureCache::Entry& TextureCache::Want(const TextureSource& source, int level)
{
    const auto [slot, isNew] = _entries.try_emplace(KeyOf(source, level));
    Entry& entry = slot->second;
    entry.LastWanted = _frame;
    if (!isNew && entry.Revision == source.Revision)
        return entry;

    if (isNew) {
        Allocate(entry, SizeAtLevel(source.Resolution, level));
        const glm::vec2 textureSize = entry.Page ? glm::ivec2(AtlasSide) : entry.Slot.Size;
        entry.Place.Offset = entry.Page ? glm::vec2(entry.Slot.Origin + AtlasRim) / textureSize : glm::vec2(0);
        entry.Place.Scale = glm::vec2(source.Resolution) / static_cast<float>(1 << level) / textureSize;
    }

    entry.Revision = source.Revision;
    const int rim = entry.Page ? AtlasRim : 0;
    if (source.ReadFile) {
        entry.Decoding =
            std::async(std::launch::async, DecodeForDevice, source.ReadFile, source.Resolution, level, rim);
        _decoding.push_back(&entry);
    } else {
        ReadyForDevice(source.Pixels, level, rim, _staging);
        _device.WriteTexture(entry.Place.Texture, entry.Slot.Origin, _staging);
    }
    return entry;
}

void TextureCache::Allocate(Entry& entry, glm::ivec2 size)
{
    entry.Slot.Size = size + 2 * AtlasRim;
    const bool isSmall = std::max(size.x, size.y) <= LongestAtlasSide && size.x * size.y <= LargestAtlasArea;
    if (isSmall) {
        if (AllocateInAtlas(entry))
            return;
        DropUnwantedFor(ShortGrace, true);
        if (AllocateInAtlas(entry))
            return;
        if (_pages.size() < MostAtlasPages) {
            _pages.push_back({_device.CreateTexture({AtlasSide, AtlasSide}), ShelfPacker(AtlasSide)});
            AllocateInAtlas(entry);
            return;
        }
    }

    entry.Slot.Size = size;
    entry.Place.Texture = _device.CreateTexture(size);
    _ownTextureBytes += BytesOf(size);
}

bool TextureCache::AllocateInAtlas(Entry& entry)
{
    for (std::size_t page = 0; page < _pages.size(); ++page) {
        if (const std::optional<glm::ivec2> origin = _pages[page].Packer.Take(entry.Slot.Size)) {
            entry.Page = page;
            entry.Slot.Origin = *origin;
            entry.Place.Texture = _pages[page].Texture;
            return true;
        }
    }
    return false;
}

void TextureCache::DropUnwantedFor(std::uint64_t frames, bool inAtlas)
{
    for (auto slot = _entries.begin(); slot != _entries.end();) {
        Entry& entry = slot->second;
        if (entry.Page.has_value() == inAtlas && _frame - entry.LastWanted >= frames && !entry.Decoding.valid()) {
            Free(entry);
            slot = _entries.erase(slot);
        } else {
            ++slot;
        }
    }
}

void TextureCache::Free(Entry& entry)
{
    if (entry.Page) {
        _pages[*entry.Page].Packer.GiveBack(entry.Slot);
        return;
    }
    _device.DeleteTexture(entry.Place.Texture);
    _ownTextureBytes -= BytesOf(entry.Slot.Size);
}

} // namespace engine
