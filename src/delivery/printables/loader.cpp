/*
 * Takes a printable from the server to the gallery, with at most one download per item at a time.
 * `DownloadPrintable` registers the item and starts a routine, which fetches the picture and hands
 * decoding and saving to the background. The set of running items holds pointers, so an item must
 * stay at its address until its download has ended.
 */
#include "delivery/printables/loader.h"

#include "engine/platform/files.h"
#include "engine/platform/gallery.h"
#include "engine/render/image.h"
#include "foundation/dev_log.h"

namespace delivery {
namespace {

constexpr char LoaderTag[] = "PrintableLoader";

/// A PNG file up to the end of its last chunk, or none when its chunks do not lead there.
std::optional<std::string> WithoutTrailingBytes(const std::string& png)
{
    constexpr size_t SignatureSize = 8;
    constexpr size_t ChunkFrame = 12; // Length, type and checksum.
    // The condition guarantees a whole frame within the data, so the length and type can be read,
    // and the subtraction below cannot wrap.
    for (size_t chunk = SignatureSize; chunk + ChunkFrame <= png.size();) {
        // Goes through unsigned char, since a plain char may be negative and would spill ones into
        // the higher bits.
        const auto byte = [&](size_t at) { return static_cast<uint32_t>(static_cast<unsigned char>(png[at])); };
        const size_t length = byte(chunk) << 24 | byte(chunk + 1) << 16 | byte(chunk + 2) << 8 | byte(chunk + 3);
        if (length > png.size() - chunk - ChunkFrame)
            return std::nullopt;
        // A first chunk with 13 bytes of data starts at 8 and ends at 8 + 12 + 13 = 33, where the
        // next one begins.
        const size_t next = chunk + ChunkFrame + length;
        if (png.compare(chunk + 4, 4, "IEND") == 0)
            return png.substr(0, next);
        chunk = next;
    }
    return std::nullopt;
}

/// Only what decodes as a picture reaches the gallery, and nothing that follows it. A PNG keeps the size it asks to be
/// printed at.
PrintableDownloadResponse SaveToGallery(const std::string& name, const std::string& address, const std::string& picture)
{
    constexpr std::string_view PngSignature = "\x89PNG\r\n\x1a\n";
    const std::optional<engine::Image> image = engine::Image::Decode(picture);
    if (!image)
        return {DownloadStatusCode::Error, "What the server sent for " + address + " is no picture"};
    // Any other format, and a PNG whose chunks do not add up, leaves this empty and is encoded
    // anew from the decoded image.
    const std::optional<std::string> png =
        picture.starts_with(PngSignature) ? WithoutTrailingBytes(picture) : std::nullopt;
    try {
        return {.SavedPath = engine::Gallery::SavePng(PrintableLoader::Album, name, png ? *png : image->EncodePng())};
    } catch (const std::exception& error) {
        foundation::DevLog::Warning(LoaderTag, error);
        return {DownloadStatusCode::Error, "Image saving failed"};
    }
}

} // namespace

void PrintableLoader::DownloadPrintable(Language language, const std::string& categoryId, const PrintableItem& item,
                                        PrintableDownloadCallback callback)
{
    if (IsItemInProcess(item)) {
        foundation::DevLog::Warning(LoaderTag, "Item " + item.Id() + " is already in download process");
        return;
    }
    if (!engine::Gallery::RequestWriteAccess(Album)) {
        callback({DownloadStatusCode::GalleryAccessDenied});
        return;
    }
    // Registered before the routine starts, so that its `erase` finds the entry however early it
    // ends.
    _itemsProcesses.insert(&item);
    const std::string address = _versionInfoProvider.GetItemDownloadUrl(categoryId, item, language);
    engine::StartRoutine(this, Download(address, &item, std::move(callback)));
}

void PrintableLoader::Dispose()
{
    engine::StopRoutines(this);
    _itemsProcesses.clear();
}

engine::Routine PrintableLoader::Download(std::string address, const PrintableItem* item,
                                          PrintableDownloadCallback callback)
{
    foundation::DevLog::Log(LoaderTag, "Start printable downloading: " + address);
    // Named, for a braced temporary in a co_await is destroyed twice by some compilers.
    engine::HttpRequest request{.Url = address, .Timeout = DownloadTimeout, .MaxBodyBytes = MaxPictureBytes};
    engine::HttpResponse answer = co_await FetchShippedAddress(std::move(request));
    if (!answer.Error.empty()) {
        // Here the item is released before the callback, which may therefore ask for it again at
        // once.
        _itemsProcesses.erase(item);
        callback({DownloadStatusCode::Error, answer.Error});
        co_return;
    }

    // The id is copied and the body moved in, so the background work does not touch the item.
    const auto saving = engine::InBackground([name = item->Id(), address, picture = std::move(answer.Body)] {
        return SaveToGallery(name, address, picture);
    });
    const PrintableDownloadResponse response = co_await saving;
    engine::Guarded("a printable's download", this, [&] { callback(response); });
    // After a save attempt the item is released last, so a request for it from inside the callback
    // is turned away.
    _itemsProcesses.erase(item);
}

} // namespace delivery
