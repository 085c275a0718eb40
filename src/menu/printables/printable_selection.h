#pragma once

#include "menu/printables/category_column.h"
#include "menu/printables/category_download.h"

namespace menu {

class PrintableSelectionView final : public WindowView {
public:
    void Show() override;
    void Hide() override;
    void EnableDownloadAllView(bool shown) { _downloadAllButton->GetNode()->SetActive(shown); }
    /// A notice takes the place of the column and the pages when there is nothing to list.
    void ShowLists(bool shown);

    Event<> OnDownloadAllSelected;

    MenuCategoriesFactory* CategoriesFactory = nullptr;
    MenuItemsFactory* ItemsFactory = nullptr;
    menu::CategorySelectionView* CategorySelectionView = nullptr;
    ItemSelectionView* ItemsSelectionView = nullptr;
    menu::GalleryPermissionRequestView* GalleryPermissionRequestView = nullptr;
    menu::SavedToGalleryView* SavedToGalleryView = nullptr;

private:
    void OnCreate() override;

    Button* _downloadAllButton = nullptr;
    CanvasGroup* _rootCanvasGroup = nullptr;
    Node* _emptyNotice = nullptr;

    FIELDS(WindowView, Required(CategoriesFactory), Required(ItemsFactory), Required(CategorySelectionView),
           Required(ItemsSelectionView), Required(GalleryPermissionRequestView), Required(SavedToGalleryView),
           Required(_downloadAllButton), Required(_rootCanvasGroup), Required(_emptyNotice))
};

/// The grown-ups' window of colouring pages. It lists the whole catalogue, as offline, until the server's manifest is
/// known, and from then on what both have. Downloads go on when it is closed, and end with the menu.
class PrintableSelectionController final : public WindowController<PrintableSelectionView>, public IDisposable {
public:
    PrintableSelectionController(PrintableSelectionView* view, MenuUiView* menuUiView, IMenuContext* menuContext,
                                 delivery::PrintablesDataStorage* catalogue,
                                 delivery::IPrintablesVersionInfoProvider* versionInfoProvider);

    void Initialize(const Arguments& args) override;
    void Complete() override;
    void Dispose() override;

private:
    using ItemModels = std::vector<std::shared_ptr<ItemSelectionModel>>;

    void OnPrintableVersionInfoProviderInitialized();
    void InitializeDefaultModels();
    void InitializeValidatedModels();
    void ListCategory(const delivery::PrintablesCategory& category, ItemSelectionModel model);
    static std::shared_ptr<ItemSelectionModel> FindModel(const ItemModels& models, const std::string& categoryId);

    void OnCategorySelectionChangedHandler(const std::string& categoryId);
    void UpdateView();
    void CheckSelectedCategory();
    void UpdateItemsSelectionView();

    static constexpr delivery::Language CurrentLanguage = delivery::Language::English;

    delivery::IPrintablesVersionInfoProvider* _printablesVersionInfoProvider;
    /// Without categories when the catalogue has no group for the language.
    std::span<delivery::PrintablesCategory> _categories;
    delivery::Language _mainLanguage = CurrentLanguage;

    PrintableSaving _saving;
    CategorySelectionController* _categorySelectionController;
    ItemSelectionController* _itemSelectionController;
    DownloadCategoryItemsController* _downloadCategoryItemsController;

    /// One of each for every listed category.
    std::vector<CategoryModel> _categoriesModels;
    ItemModels _itemSelectionModels;
    std::string _selectedCategoryId;
};

} // namespace menu
