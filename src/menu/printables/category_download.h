#pragma once

#include "menu/printables/item_pages.h"

namespace menu {

/// Saves all the printables of a category, one after another, behind a popup.
class DownloadCategoryItemsController final : public Entity {
public:
    static constexpr char LoadingText[] = "Loading...";
    /// Real seconds between the last save and the saved popup.
    static constexpr float PauseAfterTheLast = 0.01f;

    DownloadCategoryItemsController(const PrintableSaving& saving, ItemSelectionController* itemSelectionController)
        : _saving(saving), _itemSelectionController(itemSelectionController)
    {
    }

    /// A download that is running goes on with the items that it began with.
    void SetModel(std::shared_ptr<const ItemSelectionModel> model) { _model = std::move(model); }
    /// Does nothing while one is running, or when there are no items.
    void DownloadAll();
    bool IsLoading() const { return _isLoading; }

    Event<> OnAllDownloaded;

private:
    Routine DownloadInTurn(ItemSelectionModel model);
    Task<delivery::DownloadStatusCode> Download(const ItemSelectionModel& model, delivery::PrintableItem& item);
    void ReportFailure(delivery::DownloadStatusCode status);

    PrintableSaving _saving;
    ItemSelectionController* _itemSelectionController;
    std::shared_ptr<const ItemSelectionModel> _model;
    bool _isLoading = false;
};

} // namespace menu
