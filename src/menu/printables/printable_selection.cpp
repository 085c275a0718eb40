/*
 * Turns the catalogue into lists of categories and printables, and shows the selected one. Opening
 * the window builds the models from the catalogue alone or, when the manifest is known, from what
 * it offers too; a manifest that arrives later rebuilds them. Both ways, like a choice of
 * category, end in `UpdateView`, which hands one shared model to the cells and to the download of
 * the whole category. Closing drops the subscriptions but leaves the loader alone, which `Dispose`
 * ends.
 */
#include "menu/printables/printable_selection.h"

#include "delivery/web/internet_checker.h"
#include "foundation/dev_log.h"

namespace menu {

REGISTER_TYPE(PrintableSelectionView);

void PrintableSelectionView::OnCreate()
{
    _downloadAllButton->OnClick.Add(this, [this] { OnDownloadAllSelected.Raise(); });
}

void PrintableSelectionView::Show()
{
    WindowView::Show();
    _rootCanvasGroup->SetTakesHits(true);
}

void PrintableSelectionView::Hide()
{
    WindowView::Hide();
    _rootCanvasGroup->SetTakesHits(false);
}

void PrintableSelectionView::ShowLists(bool shown)
{
    CategorySelectionView->GetNode()->SetActive(shown);
    ItemsSelectionView->GetNode()->SetActive(shown);
    _emptyNotice->SetActive(!shown);
}

// Members are initialised in the order of their declaration: `_saving` precedes the controllers
// that receive it, and the item controller precedes the category download that is given it.
PrintableSelectionController::PrintableSelectionController(
    PrintableSelectionView* view, MenuUiView* menuUiView, IMenuContext* menuContext,
    delivery::PrintablesDataStorage* catalogue, delivery::IPrintablesVersionInfoProvider* versionInfoProvider)
    : WindowController(view, menuUiView, menuContext), _printablesVersionInfoProvider(versionInfoProvider),
      _saving{.Loader = Make<delivery::PrintableLoader>(*versionInfoProvider),
              .SavedPopup = Make<SavedToGalleryController>(view->SavedToGalleryView, menuUiView, menuContext),
              .PermissionPopup =
                  Make<GalleryPermissionRequestController>(view->GalleryPermissionRequestView, menuUiView, menuContext),
              .MenuContext = menuContext},
      _categorySelectionController(
          Make<CategorySelectionController>(view->CategorySelectionView, view->CategoriesFactory)),
      _itemSelectionController(Make<ItemSelectionController>(view->ItemsSelectionView, view->ItemsFactory, _saving)),
      _downloadCategoryItemsController(Make<DownloadCategoryItemsController>(_saving, _itemSelectionController))
{
    IsRequestParentAccess = true;
    view->OnDownloadAllSelected.Add(this, [this] { _downloadCategoryItemsController->DownloadAll(); });
    _categorySelectionController->OnCategorySelectionChanged.Add(
        this, &PrintableSelectionController::OnCategorySelectionChangedHandler);

    // The first group that suits the language wins. `_categories` only refers to the group's data,
    // and the models point at its items, so the catalogue must stay alive and unmoved while they
    // are used.
    for (delivery::LocalizedCategoriesGroup& group : catalogue->LocalizedPrintablesGroups) {
        if (std::ranges::count(group.SuitableLanguages, CurrentLanguage) > 0) {
            _categories = group.PrintablesCategories;
            _mainLanguage = group.MainLanguage;
            break;
        }
    }
}

void PrintableSelectionController::Initialize(const Arguments&)
{
    ShowTopBar(MenuUiElements::Close);
    EnableView();
    _view->Show();
    if (_printablesVersionInfoProvider->IsInitialized()) {
        OnPrintableVersionInfoProviderInitialized();
    } else {
        InitializeDefaultModels();
        UpdateView();
        _printablesVersionInfoProvider->OnInitialized().Add(
            this, &PrintableSelectionController::OnPrintableVersionInfoProviderInitialized);
    }
    ShowEventSend("printables_screen_view");
}

void PrintableSelectionController::Complete()
{
    _view->Hide();
    // Opening subscribes again. The manifest may not have come yet, so its event is dropped too,
    // lest it refresh a closed window.
    delivery::InternetChecker::Game().Unsubscribe(this);
    _printablesVersionInfoProvider->OnInitialized().RemoveAll(this);
}

void PrintableSelectionController::Dispose()
{
    _printablesVersionInfoProvider->OnInitialized().RemoveAll(this);
    // The category download is given the same loader, so its routines stop before the loader is
    // disposed.
    StopRoutines(_downloadCategoryItemsController);
    _saving.Loader->Dispose();
}

void PrintableSelectionController::OnPrintableVersionInfoProviderInitialized()
{
    _printablesVersionInfoProvider->OnInitialized().RemoveAll(this);
    // Reachability is followed only from here on: before the manifest is known, a restored
    // connection must not make cells ready to download.
    delivery::InternetChecker::Game().Subscribe(
        this, [this](bool reachable) { _itemSelectionController->UpdateItemsBehaviour(reachable); });
    InitializeValidatedModels();
    UpdateView();
}

void PrintableSelectionController::InitializeDefaultModels()
{
    _categoriesModels.clear();
    _itemSelectionModels.clear();
    for (delivery::PrintablesCategory& category : _categories) {
        ItemSelectionModel model{.Language = CurrentLanguage, .CategoryId = category.Id};
        for (delivery::PrintableItem& item : category.PrintableItems)
            model.Items.push_back(&item);
        ListCategory(category, std::move(model));
    }
}

void PrintableSelectionController::InitializeValidatedModels()
{
    _categoriesModels.clear();
    const ItemModels previousModels = std::exchange(_itemSelectionModels, {});
    const auto& groups = _printablesVersionInfoProvider->VersionManifest()->VersionLocalizedGroups;
    const auto group = std::ranges::find(groups, _mainLanguage, &delivery::LocalizedGroupsData::Language);
    // Without the group both lists stay empty, and the notice is shown.
    if (group == groups.end())
        return;

    for (delivery::PrintablesCategory& category : _categories) {
        const auto offered = group->CategoriesItemsData.find(category.Id);
        if (offered == group->CategoriesItemsData.end())
            continue;
        ItemSelectionModel model{.Language = _mainLanguage, .CategoryId = category.Id};
        for (delivery::PrintableItem& item : category.PrintableItems) {
            // With A, B and C in the catalogue and C, A and X offered, A and C are listed, in the
            // catalogue's order.
            if (std::ranges::count(offered->second, item.Id()) > 0)
                model.Items.push_back(&item);
        }
        // Keeps the page when the manifest arrives or the window is opened again. The new list may
        // be shorter, and the view then stops at its last page.
        if (const auto previous = FindModel(previousModels, category.Id))
            model.SelectedPageIndex = previous->SelectedPageIndex;
        ListCategory(category, std::move(model));
    }
}

/// A category without items is not listed.
void PrintableSelectionController::ListCategory(const delivery::PrintablesCategory& category, ItemSelectionModel model)
{
    if (model.Items.empty())
        return;
    _categoriesModels.push_back({category.Id, category.Title});
    _itemSelectionModels.push_back(std::make_shared<ItemSelectionModel>(std::move(model)));
}

// Null when the category is not listed. The result shares the stored model, so changes to it are
// kept.
std::shared_ptr<ItemSelectionModel> PrintableSelectionController::FindModel(const ItemModels& models,
                                                                            const std::string& categoryId)
{
    const auto found = std::ranges::find(models, categoryId, &ItemSelectionModel::CategoryId);
    return found != models.end() ? *found : nullptr;
}

void PrintableSelectionController::OnCategorySelectionChangedHandler(const std::string& categoryId)
{
    _selectedCategoryId = categoryId;
    UpdateView();
}

void PrintableSelectionController::UpdateView()
{
    const bool hasPrintables = !_itemSelectionModels.empty();
    _view->ShowLists(hasPrintables);
    _view->EnableDownloadAllView(hasPrintables);
    if (!hasPrintables) {
        foundation::DevLog::Warning("There are no printables to list");
        return;
    }
    CheckSelectedCategory();
    _categorySelectionController->SetModel(_categoriesModels);
    _categorySelectionController->SelectCategory(_selectedCategoryId);
    UpdateItemsSelectionView();
}

void PrintableSelectionController::CheckSelectedCategory()
{
    // A rebuilt list may lack the category chosen before, and the first one then takes its place.
    // `UpdateView` has checked that there is a first one, and later steps rely on the selected
    // category having a model.
    if (!FindModel(_itemSelectionModels, _selectedCategoryId))
        _selectedCategoryId = _itemSelectionModels.front()->CategoryId;
}

void PrintableSelectionController::UpdateItemsSelectionView()
{
    const std::shared_ptr<ItemSelectionModel> model = FindModel(_itemSelectionModels, _selectedCategoryId);
    // New printables come first, and both parts keep their order: with B and D new, A B C D
    // becomes B D A C. Once B is saved the next run gives D B A C, as the shared model itself is
    // reordered.
    std::stable_partition(model->Items.begin(), model->Items.end(), std::mem_fn(&delivery::PrintableItem::IsNew));
    _itemSelectionController->SetModel(model);
    _downloadCategoryItemsController->SetModel(model);
    // Comes after the model, whose new cells have no state yet. Until the manifest is known, cells
    // without a running download count as offline even with a connection.
    _itemSelectionController->UpdateItemsBehaviour(_printablesVersionInfoProvider->IsInitialized() &&
                                                   delivery::InternetChecker::Game().IsInternetReachable());
}

} // namespace menu
