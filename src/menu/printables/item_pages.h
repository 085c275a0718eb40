#pragma once

#include "delivery/printables/loader.h"
#include "menu/printables/gallery_popups.h"
#include "menu/printables/item_cell.h"
#include "menu/widgets/page_scroll.h"

namespace menu {

/// What is listed of one category, in display order, and the page on which it was left.
struct ItemSelectionModel {
    delivery::Language Language = delivery::Language::English;
    std::string CategoryId{};
    std::vector<delivery::PrintableItem*> Items{};
    int SelectedPageIndex = 0;
};

/// What saving printables takes, be it one or a whole category.
struct PrintableSaving {
    delivery::IPrintablesLoader* Loader = nullptr;
    SavedToGalleryController* SavedPopup = nullptr;
    GalleryPermissionRequestController* PermissionPopup = nullptr;
    IMenuContext* MenuContext = nullptr;

    /// Logs a failure, and marks the item as saved after a success, before it calls back.
    void Download(const ItemSelectionModel& model, delivery::PrintableItem& item,
                  delivery::PrintableDownloadCallback onDone) const;
    void ShowNoInternet() const { MenuContext->ShowNewMenuWindow(MenuWindowType::NoInternetPopUp); }
};

/// The cells in pages, with a button on each side that has more.
class ItemSelectionView final : public Component {
public:
    /// Later calls do nothing.
    void Initialize();
    /// At once, and no further than the last page.
    void SetPage(int page) { _itemsScroll->SetPage(page, 0); }
    void AddItem(RectTransform* item) { _itemsScroll->AddItem(item); }
    void RemoveItem(RectTransform* item) { _itemsScroll->RemoveItem(item); }

    Event<int> OnPageSwitched;

private:
    void CheckScrollButtons(int page);

    PageScroll* _itemsScroll = nullptr;
    Button* _scrollLeftButton = nullptr;
    Button* _scrollRightButton = nullptr;
    bool _isInitialized = false;

    FIELDS(Component, Required(_itemsScroll), Required(_scrollLeftButton), Required(_scrollRightButton))
};

/// Shows a category's printables, and saves the one that is tapped.
class ItemSelectionController final : public Entity {
public:
    ItemSelectionController(ItemSelectionView* view, MenuItemsFactory* itemsFactory, const PrintableSaving& saving);

    /// Refuses a model without items. The cells have no states until `UpdateItemsBehaviour`.
    void SetModel(std::shared_ptr<ItemSelectionModel> model);
    /// Leaves the cells of running downloads as they are.
    void UpdateItemsBehaviour(bool reachable);

private:
    void PrepareItemsViews(size_t count);
    void SetItemsModels();
    void OnItemSelected_ItemSelected(ItemController* cell);
    void OnDownloaded(const delivery::PrintableItem* item, const delivery::PrintableDownloadResponse& response);

    ItemSelectionView* _view;
    MenuItemsFactory* _itemsFactory;
    PrintableSaving _saving;
    std::vector<ItemController*> _activeItems;
    std::shared_ptr<ItemSelectionModel> _model;
};

} // namespace menu
