/*
 * Saves the items of a category in turn while a popup covers the menu. DownloadAll starts one
 * routine, which awaits Download for each item and stops at the first failure. The flag _isLoading
 * both bars a second start and tells the popup when to hide, so each way out of the routine has to
 * clear it.
 */
#include "menu/printables/category_download.h"

#include "app/analytics/statistic.h"
#include "delivery/web/internet_checker.h"
#include "menu/windows/game_processing.h"

namespace menu {

using delivery::DownloadStatusCode;

void DownloadCategoryItemsController::DownloadAll()
{
    if (_isLoading || !_model || _model->Items.empty())
        return;
    app::Statistic::Send("download_all_printables_click", {{"category_name", _model->CategoryId}});
    _isLoading = true;
    const GameProcessingModel popup{.DescriptionKey = LoadingText, .HideExpression = [this] { return !_isLoading; }};
    _saving.MenuContext->ShowWindowWithoutControl(MenuWindowType::GameProcessingPopup, {popup});
    // The routine takes a copy of the model, so a later SetModel does not disturb it.
    StartRoutine(this, DownloadInTurn(*_model));
}

Routine DownloadCategoryItemsController::DownloadInTurn(ItemSelectionModel model)
{
    for (size_t index = 0; index < model.Items.size(); ++index) {
        const DownloadStatusCode status = co_await Download(model, *model.Items[index]);
        if (status != DownloadStatusCode::Success) {
            // Cleared before the report, so that the loading popup may hide when the failure's
            // popup comes up. The remaining items are not tried.
            _isLoading = false;
            ReportFailure(status);
            co_return;
        }
        // The last item is left out here, as the cells are refreshed after the pause below.
        if (index + 1 < model.Items.size())
            _itemSelectionController->UpdateItemsBehaviour(true);
    }
    _isLoading = false;
    // The loading popup goes first.
    co_await RealSeconds(PauseAfterTheLast);
    _saving.SavedPopup->Initialize({});
    _itemSelectionController->UpdateItemsBehaviour(true);
    OnAllDownloaded.Raise();
}

/// Ends when the loader has let go of the item, so that its cell can be redrawn.
Task<DownloadStatusCode> DownloadCategoryItemsController::Download(const ItemSelectionModel& model,
                                                                   delivery::PrintableItem& item)
{
    // The loader would never answer for an item that a tap has set off.
    while (_saving.Loader->IsItemInProcess(item))
        co_await NextFrame();
    // Checked after the wait, during which the connection may have gone.
    if (!delivery::InternetChecker::Game().IsInternetReachable())
        co_return DownloadStatusCode::Error;

    // The callback shares ownership, so it can still write after this coroutine has ended.
    // Starting with Error makes a missing answer count as a failure.
    const auto status = std::make_shared<DownloadStatusCode>(DownloadStatusCode::Error);
    _saving.Download(model, item,
                     [status](const delivery::PrintableDownloadResponse& response) { *status = response.StatusCode; });
    while (_saving.Loader->IsItemInProcess(item))
        co_await NextFrame();
    co_return *status;
}

void DownloadCategoryItemsController::ReportFailure(DownloadStatusCode status)
{
    // Only a refused gallery has its own popup; any other failure is shown as missing internet.
    if (status == DownloadStatusCode::GalleryAccessDenied) {
        _saving.PermissionPopup->Initialize({});
        return;
    }
    _itemSelectionController->UpdateItemsBehaviour(false);
    _saving.ShowNoInternet();
}

} // namespace menu
