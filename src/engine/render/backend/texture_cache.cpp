#include "engine/render/backend/texture_cache.h"

#include <algorithm>

#include <glm/common.hpp>

namespace engine {
namespace {

// The driver needs several frames' time to set up the main page of the atlas. So the game's intro makes do with a
// small page, and what overflows the main page later goes to small ones too.
constexpr int MainPageSide = 2048;
constexpr int SmallPageSide = 1024;
constexpr std::size_t MostAtlasPages = 6;
constexpr int AtlasRim = 1;
constexpr int LongestAtlasSide = SmallPageSide - 2 * AtlasRim;
constexpr int LargestAtlasArea = 420 * 420;

constexpr int CoarsestLevel = 4;
/// Beyond this much shrinking, edges begin to crawl and the next level looks better.
constexpr float MostShrink = 1.8f;

/// Frames for which an unused picture stays: when there is room, and when the atlas is full.
constexpr std::uint64_t LongGrace = 600;
constexpr std::uint64_t ShortGrace = 2;
/// Frames for which the memory of the last picture made ready here is kept, for the next of a painting or a film.
constexpr std::uint64_t StagingGrace = 60;
/// A picture given row by row goes to the device in strips of about this much.
constexpr std::size_t StripBytes = 256 << 10;
/// Room for pictures outside the atlas, in targets' worth of pixels.
constexpr std::size_t OwnTextureBudget = 4;
/// Pictures that are not needed yet go to the device over several frames, about this much in each.
constexpr std::size_t UnhurriedUploadBytes = 1 << 20;
/// No more pictures are decoded at once than this, counted in the pixels of the files read, from their start until
/// the device has them: a cut to another view would otherwise hold many at once, twice over while they are decoded.
/// One is always under way, however large.
constexpr std::size_t DecodingBudget = 8 << 20;

/// Textures count their ids upwards, and the white pixel has 0.
constexpr std::uint64_t ClearPixelId = UINT64_MAX;

std::size_t BytesOf(glm::ivec2 size)
{
    return sizeof(Pixel) * size.x * size.y;
}

bool IsOpaque(const Image& image)
{
    return std::ranges::all_of(image.Pixels(), [](Pixel pixel) { return pixel.A == UINT8_MAX; });
}

std::uint64_t KeyOf(const TextureSource& source, int level)
{
    return source.Id << 8 | static_cast<std::uint8_t>(level);
}

} // namespace

TextureCache::TextureCache(GraphicsDevice& device) : _device(device)
{
    _white.Resolution = {1, 1};
    _white.Pixels = Image(1, 1, {UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX});
    _clear.Id = ClearPixelId;
    _clear.Resolution = {1, 1};
    _clear.Pixels = Image(1, 1);
    AddPage(SmallPageSide);
}

TextureCache::~TextureCache()
{
    for (auto& [key, entry] : _entries)
        Free(entry);
    for (const Page& page : _pages)
        _device.DeleteTexture(page.Texture);
}

void TextureCache::BeginFrame(glm::ivec2 targetSize)
{
    ++_frame;
    _targetBytes = BytesOf(targetSize);
    _lacksPictures = false;
}

void TextureCache::EndFrame()
{
    // The old go before the new come, so that a cut to another view does not hold both. Behind a cover, the view
    // that it hides is gone for good.
    DropOrphans();
    const bool isOverBudget = _ownTextureBytes > OwnTextureBudget * _targetBytes;
    DropUnwantedFor(isOverBudget || _patience == Patience::None ? 1 : LongGrace, false);
    DropUnwantedFor(LongGrace, true);
    if (_frame - _stagingLastUsed > StagingGrace) {
        _staging = Image();
        _strip = Image();
    }
    Upload();
}

void TextureCache::Upload()
{
    // What the frame waits for comes first. Rather than wait for the decoder's threads, this one lends a hand, within
    // their budget, and hands each picture to the device before it takes up the next.
    for (;;) {
        HandOverDecodings();
        auto next = std::ranges::find_if(_decoding, [](const Entry* e) { return e->IsAwaited && e->IsHandedOver; });
        if (next == _decoding.end()) {
            if (std::ranges::none_of(_decoding, &Entry::IsAwaited))
                break;
            // Those under way first make room for it.
            next = std::ranges::find_if(_decoding, &Entry::IsHandedOver);
        }
        Entry* entry = *next;
        _decoding.erase(next);
        entry->Pending->Run();
        WriteDecoded(*entry);
    }

    size_t uploaded = 0;
    std::erase_if(_decoding, [&](Entry* entry) {
        if (uploaded >= UnhurriedUploadBytes || !entry->Pending->IsDone())
            return false;
        uploaded += WriteDecoded(*entry);
        return true;
    });
    HandOverDecodings();
}

std::size_t TextureCache::WriteDecoded(Entry& entry)
{
    _device.WriteTexture(entry.Place.Texture, entry.Slot.Origin, std::exchange(entry.Pending, {})->Take());
    return BytesOf(entry.Slot.Size);
}

std::size_t TextureCache::DecodingBytes() const
{
    std::size_t bytes = 0;
    for (const Entry* entry : _decoding)
        bytes += entry->IsHandedOver ? entry->Pending->FileBytes() : 0;
    return bytes;
}

void TextureCache::HandOverDecodings()
{
    // What a frame waits for goes first.
    std::size_t bytes = DecodingBytes();
    for (const bool awaited : {true, false}) {
        for (Entry* entry : _decoding) {
            if (entry->IsHandedOver || entry->IsAwaited != awaited)
                continue;
            if (bytes > 0 && bytes + entry->Pending->FileBytes() > DecodingBudget)
                return;
            entry->IsHandedOver = true;
            bytes += entry->Pending->FileBytes();
            if (awaited)
                _decoder.Hurry(entry->Pending);
            else
                _decoder.Add(entry->Pending);
        }
    }
}

TexturePlace TextureCache::Place(const TextureSource& source, float shrink)
{
    const int level = LevelFor(source, shrink);
    Entry& entry = Want(source, level);
    if (!entry.Pending)
        return entry.Place;

    // Something that grows or shrinks passes through several levels; the frame need not wait for each.
    for (const int neighbour : {level - 1, level + 1}) {
        Entry* standIn = _patience == Patience::Exact ? nullptr : Find(source, neighbour);
        if (standIn && !standIn->Pending) {
            standIn->LastWanted = _frame;
            return standIn->Place;
        }
    }
    if (_patience == Patience::None) {
        _lacksPictures = true;
        return Place(_clear, 1);
    }
    if (!std::exchange(entry.IsAwaited, true) && entry.IsHandedOver)
        _decoder.Hurry(entry.Pending);
    return entry.Place;
}

void TextureCache::Prefetch(const TextureSource& source, float shrink)
{
    if (source.ReadFile && _patience != Patience::Exact)
        Want(source, LevelFor(source, shrink));
}

bool TextureCache::TakeRetiredStarterPage()
{
    return std::exchange(_isStarterRetired, false);
}

std::size_t TextureCache::ResidentBytes() const
{
    std::size_t bytes = _ownTextureBytes;
    for (const Page& page : _pages)
        bytes += BytesOf({page.Side, page.Side});
    return bytes;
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
        entry.Owner = source.Owner;
        entry.HasOwner = source.Owner != nullptr;
        Allocate(entry, SizeAtLevel(source.Resolution, level));
        const glm::vec2 textureSize = entry.InPage ? glm::ivec2(entry.InPage->Side) : entry.Slot.Size;
        entry.Place.Offset = entry.InPage ? glm::vec2(entry.Slot.Origin + AtlasRim) / textureSize : glm::vec2(0);
        entry.Place.Scale = glm::vec2(source.Resolution) / static_cast<float>(1 << level) / textureSize;
    }

    entry.Revision = source.Revision;
    const int rim = entry.InPage ? AtlasRim : 0;
    if (source.ReadFile) {
        entry.Pending = std::make_shared<Decoding>(source, level, rim);
        entry.IsHandedOver = false;
        _decoding.push_back(&entry);
        HandOverDecodings();
    } else if (source.ReadRows && source.Pixels.IsEmpty() && level == 0 && rim == 0) {
        WriteRows(entry, source);
    } else if (source.Pixels.IsEmpty() && source.ReadRows) {
        Image whole(source.Resolution.x, source.Resolution.y);
        source.ReadRows(0, whole);
        ReadyForDevice(whole, level, rim, _staging);
        _device.WriteTexture(entry.Place.Texture, entry.Slot.Origin, _staging);
        _stagingLastUsed = _frame;
    } else if (level == 0 && rim == 0 && IsOpaque(source.Pixels)) {
        _device.WriteTexture(entry.Place.Texture, entry.Slot.Origin, source.Pixels);
    } else {
        ReadyForDevice(source.Pixels, level, rim, _staging);
        _device.WriteTexture(entry.Place.Texture, entry.Slot.Origin, _staging);
        _stagingLastUsed = _frame;
    }
    return entry;
}

void TextureCache::WriteRows(const Entry& entry, const TextureSource& source)
{
    const glm::ivec2 size = source.Resolution;
    const int rows = std::clamp(static_cast<int>(StripBytes / BytesOf({size.x, 1})), 1, size.y);
    if (_strip.Width() != size.x || _strip.Height() != rows)
        _strip = Image(size.x, rows);
    // The last strip goes over some rows again rather than take memory of another size.
    for (int first = 0; first < size.y; first += rows) {
        const int at = std::min(first, size.y - rows);
        source.ReadRows(at, _strip);
        _device.WriteTexture(entry.Place.Texture, entry.Slot.Origin + glm::ivec2(0, at), _strip);
    }
    _stagingLastUsed = _frame;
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
            // The starter page goes before the main page takes its memory, rather than beside it.
            const bool hasOnlyStarter = _pages.size() == 1 && _pages.front().Side == SmallPageSide;
            if (hasOnlyStarter)
                RetireStarterPage();
            AddPage(hasOnlyStarter ? MainPageSide : SmallPageSide);
            if (AllocateInAtlas(entry))
                return;
        }
    }

    entry.Slot.Size = size;
    entry.Place.Texture = _device.CreateTexture(size);
    _ownTextureBytes += BytesOf(size);
}

bool TextureCache::AllocateInAtlas(Entry& entry)
{
    for (Page& page : _pages) {
        if (const std::optional<glm::ivec2> origin = page.Packer.Take(entry.Slot.Size)) {
            entry.InPage = &page;
            entry.Slot.Origin = *origin;
            entry.Place.Texture = page.Texture;
            return true;
        }
    }
    return false;
}

void TextureCache::AddPage(int side)
{
    _pages.push_back({side, _device.CreateTexture({side, side}), ShelfPacker(side)});
}

/// Its pictures find a place in the main page when they are next wanted, and so share draw calls with the rest.
void TextureCache::RetireStarterPage()
{
    const Page* starter = &_pages.front();
    std::erase_if(_decoding, [&](const Entry* entry) { return entry->InPage == starter; });
    std::erase_if(_entries, [&](const auto& slot) { return slot.second.InPage == starter; });
    _device.DeleteTexture(starter->Texture);
    _pages.pop_front();
    _isStarterRetired = true;
}

void TextureCache::DropUnwantedFor(std::uint64_t frames, bool inAtlas)
{
    for (auto slot = _entries.begin(); slot != _entries.end();) {
        Entry& entry = slot->second;
        if ((entry.InPage != nullptr) == inAtlas && _frame - entry.LastWanted >= frames && !entry.Pending) {
            Free(entry);
            slot = _entries.erase(slot);
        } else {
            ++slot;
        }
    }
}

void TextureCache::DropOrphans()
{
    // Such an id is never asked for again; a picture still on its way goes once it has arrived.
    for (auto slot = _entries.begin(); slot != _entries.end();) {
        Entry& entry = slot->second;
        if (entry.HasOwner && entry.Owner.expired() && !entry.Pending) {
            Free(entry);
            slot = _entries.erase(slot);
        } else {
            ++slot;
        }
    }
}

void TextureCache::Free(Entry& entry)
{
    if (entry.InPage) {
        entry.InPage->Packer.GiveBack(entry.Slot);
        return;
    }
    _device.DeleteTexture(entry.Place.Texture);
    _ownTextureBytes -= BytesOf(entry.Slot.Size);
}

} // namespace engine
