#pragma once

#include "engine/ui/ui.h"
#include "menu/printables/view_pool.h"

namespace menu {

struct CategoryModel {
    std::string Id;
    std::string Title;
};

/// One button of the column.
class CategoryView final : public UiComponent {
public:
    UiText* NameView() const { return _nameView; }
    void SetNameView(std::string text) { _nameView->SetText(std::move(text)); }

    Event<> OnSelected;

private:
    void OnCreate() override;

    Button* _button = nullptr;
    UiText* _nameView = nullptr;

    FIELDS(UiComponent, Required(_button), Required(_nameView))
};

class CategoryController final : public Entity {
public:
    explicit CategoryController(CategoryView* view);

    const CategoryModel& Model() const { return _model; }
    void SetModel(CategoryModel model);

    CategoryView* const View;
    /// With the category's id.
    Event<std::string> OnSelected;

private:
    CategoryModel _model;
};

class MenuCategoriesFactory final : public ViewPool<CategoryController, CategoryView> {
public:
    MenuCategoriesFactory() : ViewPool("CategoryView") {}
};

/// Buttons of equal height with splitters between them, and a pointer on the selected one. The pointer and the
/// splitters hang from the top edge of their parent.
class CategorySelectionView final : public Component {
public:
    void AddCategory(CategoryView* view);
    void RemoveCategory(CategoryView* view) { std::erase(_activeViews, view); }
    void UpdateLayout();
    /// Unless it is immediate, the pointer glides there and the column takes no taps meanwhile.
    void SelectCategoryByIndex(int index, bool immediate);

private:
    void UpdateLayoutSplitters();
    float GetItemAnchoredPositionByIndex(int index) const;
    void PlacePointer(float y);

    /// Units a second.
    float _pointerSpeed = 1500;
    float _selectionScaleCoefficient = 1.2f;
    float _defaultScaleCoefficient = 1;
    ColumnLayout* _categoriesLayout = nullptr;
    RectTransform* _categoriesContainer = nullptr;
    RectTransform* _pointer = nullptr;
    CanvasGroup* _canvasGroup = nullptr;
    /// The first splitter, and the template of the others.
    RectTransform* _splitterPrefab = nullptr;

    std::vector<CategoryView*> _activeViews;
    std::vector<RectTransform*> _activeViewSplitters;
    float _layoutCellHeight = 0;
    Tween _glide;

    FIELDS(Component, _pointerSpeed, _selectionScaleCoefficient, _defaultScaleCoefficient, Required(_categoriesLayout),
           Required(_categoriesContainer), Required(_pointer), Required(_canvasGroup), Required(_splitterPrefab))
};

class CategorySelectionController final : public Entity {
public:
    CategorySelectionController(CategorySelectionView* view, MenuCategoriesFactory* categoriesFactory);

    /// Refuses an empty list.
    void SetModel(const std::vector<CategoryModel>& models);
    void SelectCategory(const std::string& categoryId);

    /// A button was tapped. Moving the pointer is up to the listener.
    Event<std::string> OnCategorySelectionChanged;

private:
    void PrepareCategoriesViews(size_t count);

    CategorySelectionView* _view;
    MenuCategoriesFactory* _categoriesFactory;
    std::vector<CategoryController*> _activeCategories;
};

} // namespace menu
