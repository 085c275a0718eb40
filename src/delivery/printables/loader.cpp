#include "delivery/printables/loader.h"

#include "engine/platform/files.h"
#include "engine/platform/gallery.h"
#include "engine/render/image.h"
#include "foundation/dev_log.h"

namespace delivery {
namespace {

constexpr char LoaderTag[] = "PrintableLoader";

/// Only what decodes as a picture reaches the gallery. A PNG is kept as it came, with the size it asks to be printed
/// at.
PrintableDownloadResponse SaveToGallery(const std::string& name, const std::string& picture)
{
    constexpr std::string_view PngSignature = "\x89PNG";
    try {
        const std::optional<engine::Image> image = engine::Image::Decode(picture);
        if (!image)
            throw std::runtime_error("What the server sent for " + name + " is no picture");
        const std::string png = picture.starts_with(PngSignature) ? picture : image->EncodePng();
        return {.SavedPath = engine::Gallery::SavePng(PrintableLoader::Album, name, png)};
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
    engine::HttpResponse answer = co_await FetchShippedAddress(address, DownloadTimeout);
    if (!answer.Error.empty()) {
        _itemsProcesses.erase(item);
        callback({DownloadStatusCode::Error, answer.Error});
        co_return;
    }

    const auto saving = engine::InBackground(
        [name = item->Id(), picture = std::move(answer.Body)] { return SaveToGallery(name, picture); });
    const PrintableDownloadResponse response = co_await saving;
    engine::Guarded("a printable's download", this, [&] { callback(response); });
    _itemsProcesses.erase(item);
}

} // namespace delivery
