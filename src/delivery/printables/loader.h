#pragma once

#include "delivery/printables/version_provider.h"

#include <set>

namespace delivery {

ENUM(DownloadStatusCode, Success, GalleryAccessDenied, Error);

struct PrintableDownloadResponse {
    DownloadStatusCode StatusCode = DownloadStatusCode::Success;
    std::string Error = {};
    /// The file in the gallery, after a success.
    std::string SavedPath = {};
};

using PrintableDownloadCallback = std::function<void(const PrintableDownloadResponse&)>;

class IPrintablesLoader {
public:
    virtual ~IPrintablesLoader() = default;

    virtual bool IsItemInProcess(const PrintableItem& item) const = 0;
    /// For an item that is already in process nothing happens, and the callback is never called.
    virtual void DownloadPrintable(Language language, const std::string& categoryId, const PrintableItem& item,
                                   PrintableDownloadCallback callback) = 0;
    /// Stops every download without calling back.
    virtual void Dispose() = 0;
};

/// Downloads printables into the gallery, as PNG files named after them. Its downloads end with it.
class PrintableLoader final : public IPrintablesLoader, public engine::Entity {
public:
    static constexpr char Album[] = "Printables";
    static constexpr float DownloadTimeout = 60;
    /// A page to colour is a picture of some tens of kilobytes.
    static constexpr std::size_t MaxPictureBytes = std::size_t{16} << 20;

    explicit PrintableLoader(const IPrintablesVersionInfoProvider& versionInfoProvider)
        : _versionInfoProvider(versionInfoProvider)
    {
    }

    bool IsItemInProcess(const PrintableItem& item) const override { return _itemsProcesses.contains(&item); }
    void DownloadPrintable(Language language, const std::string& categoryId, const PrintableItem& item,
                           PrintableDownloadCallback callback) override;
    void Dispose() override;

private:
    engine::Routine Download(std::string address, const PrintableItem* item, PrintableDownloadCallback callback);

    const IPrintablesVersionInfoProvider& _versionInfoProvider;
    std::set<const PrintableItem*> _itemsProcesses;
};

} // namespace delivery
