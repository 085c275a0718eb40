/*
 * Fills a paged list with cells for one category and saves the printable whose cell is tapped.
 * Setting a model takes cells from the pool or gives them back, hands each its item and restores
 * the page; most states come in a separate step, from reachability and from what is already saved.
 * A tap goes through `PrintableSaving`, which updates the item before the controller updates the
 * cell. The model is shared with its owner, and page switches are written into it.
 */
#include "menu/printables/item_pages.h"

#include "app/analytics/statistic.h"
#include "delivery/web/internet_checker.h"
#include "foundation/dev_log.h"

namespace menu {

REGISTER_TYPE(ItemSelectionView);

void PrintableSaving::Download(const ItemSelectionModel& model, delivery::PrintableItem& item,
                               delivery::PrintableDownloadCallback onDone) const
{
    // The item is held by reference, so it must outlive the download. Its flags change before
    // `onDone`, so that the caller finds them up to date.
    const auto record = [&item, onDone = std::move(onDone)](const delivery::PrintableDownloadResponse& response) {
        switch (response.StatusCode) {
        case delivery::DownloadStatusCode::Error: foundation::DevLog::Error(response.Error); break;
        case delivery::DownloadStatusCode::GalleryAccessDenied:
            foundation::DevLog::Error("Gallery access denied");
            break;
        case delivery::DownloadStatusCode::Success:
            foundation::DevLog::Log(item.Id() + " - loaded");
            item.SetLoaded(true);
            item.SetNew(false);
            break;
        }
        onDone(response);
    };
    Loader->DownloadPrintable(model.Language, model.CategoryId, item, record);
}

void ItemSelectionView::Initialize()
{
    if (std::exchange(_isInitialized, true))
        return;
    _scrollLeftButton->OnClick.Add(this, [this] { _itemsScroll->ScrollCategoryPage(-1); });
    _scrollRightButton->OnClick.Add(this, [this] { _itemsScroll->ScrollCategoryPage(1); });
    // Connected before the scroll is initialised, so that a page reported meanwhile is not missed.
    _itemsScroll->OnPageSwitched.Add(this, &ItemSelectionView::CheckScrollButtons);
    _itemsScroll->Initialize();
}

void ItemSelectionView::CheckScrollButtons(int page)
{
    // With three pages, page 0 shows only the right button, page 1 both and page 2 only the left;
    // a single page shows neither.
    _scrollLeftButton->GetNode()->SetActive(page > 0);
    _scrollRightButton->GetNode()->SetActive(page < _itemsScroll->PagesCount() - 1);
    OnPageSwitched.Raise(page);
}

ItemSelectionController::ItemSelectionController(ItemSelectionView* view, MenuItemsFactory* itemsFactory,
                                                 const PrintableSaving& saving)
    : _view(view), _itemsFactory(itemsFactory), _saving(saving)
{
    view->Initialize();
    view->OnPageSwitched.Add(this, [this](int page) {
        // A page may be reported before there is a model to keep it.
        if (_model)
            _model->SelectedPageIndex = page;
    });
    itemsFactory->Initialize();
}

void ItemSelectionController::SetModel(std::shared_ptr<ItemSelectionModel> model)
{
    if (!model || model->Items.empty()) {
        foundation::DevLog::Error("You are trying to set empty printable items selection model");
        return;
    }
    _model = std::move(model);
    PrepareItemsViews(_model->Items.size());
    SetItemsModels();
    _view->SetPage(_model->SelectedPageIndex);
}

// Cells in use are kept and only the difference is moved: going from 12 items to 8 returns the
// last four cells to the pool.
void ItemSelectionController::PrepareItemsViews(size_t count)
{
    while (_activeItems.size() < count) {
        ItemController* cell = _itemsFactory->GetFreeObject();
        cell->OnSelected.Add(this, &ItemSelectionController::OnItemSelected_ItemSelected);
        _activeItems.push_back(cell);
        _view->AddItem(cell->View->GetRect());
    }
    while (_activeItems.size() > count) {
        ItemController* cell = _activeItems.back();
        _activeItems.pop_back();
        // The pool hands the same cell out again, and a handler left on it would then run twice
        // for one tap.
        cell->OnSelected.RemoveAll(this);
        _view->RemoveItem(cell->View->GetRect());
        _itemsFactory->ReturnObject(cell);
    }
}

void ItemSelectionController::SetItemsModels()
{
    for (size_t index = 0; index < _activeItems.size(); ++index) {
        delivery::PrintableItem* item = _model->Items[index];
        _activeItems[index]->SetModel(item);
        // `UpdateItemsBehaviour` passes over running downloads, so their cells must get their
        // state here.
        if (_saving.Loader->IsItemInProcess(*item))
            _activeItems[index]->SetState(PrintableItemState::Loading);
    }
}

void ItemSelectionController::UpdateItemsBehaviour(bool reachable)
{
    using enum PrintableItemState;
    for (ItemController* cell : _activeItems) {
        if (_saving.Loader->IsItemInProcess(*cell->Model()))
            continue;
        if (reachable)
            cell->SetState(cell->Model()->IsLoaded() ? Loaded : ReadyToLoading);
        else
            cell->SetState(NoInternetConnection);
    }
}

void ItemSelectionController::OnItemSelected_ItemSelected(ItemController* cell)
{
    delivery::PrintableItem* item = cell->Model();
    app::Statistic::Send("download_printables_click",
                         {{"category_name", _model->CategoryId}, {"item_name", item->Id()}});

    const bool isReachable = delivery::InternetChecker::Game().IsInternetReachable();
    // The state shown decides here, not the present reachability: an offline cell opens the notice
    // even if the connection has just returned.
    if (cell->State() == PrintableItemState::NoInternetConnection) {
        _saving.ShowNoInternet();
    } else if (cell->State() == PrintableItemState::ReadyToLoading && isReachable) {
        // Set before the download starts, so that an answer given at once would not be overwritten
        // by Loading.
        cell->SetState(PrintableItemState::Loading);
        _saving.Download(*_model, *item, std::bind_front(&ItemSelectionController::OnDownloaded, this, item));
    }
}

void ItemSelectionController::OnDownloaded(const delivery::PrintableItem* item,
                                           const delivery::PrintableDownloadResponse& response)
{
    // The cell that was tapped may show another item by now, and this item may be in another cell, or in none.
    const auto found = std::ranges::find(_activeItems, item, &ItemController::Model);
    ItemController* cell = found != _activeItems.end() ? *found : nullptr;

    switch (response.StatusCode) {
    case delivery::DownloadStatusCode::Error:
        if (cell)
            cell->SetState(PrintableItemState::NoInternetConnection);
        _saving.ShowNoInternet();
        break;
    case delivery::DownloadStatusCode::GalleryAccessDenied:
        _saving.PermissionPopup->Initialize({});
        // Ready again, so that another tap can retry once access is granted.
        if (cell)
            cell->SetState(PrintableItemState::ReadyToLoading);
        break;
    case delivery::DownloadStatusCode::Success:
        if (cell) {
            // The state comes first, because the animation ends by showing whatever state the cell
            // then has.
            cell->SetState(PrintableItemState::Loaded);
            cell->PlayCompleteAnimation();
        }
        _saving.SavedPopup->Initialize({response.SavedPath});
        break;
    }
}

} // namespace menu
