/*
 * Fills a column with category buttons taken from a pool, sizes them to share its height, and
 * keeps a pointer and splitters aligned with them. A tap travels from CategoryView to
 * CategoryController, which adds the category's id, and on to OnCategorySelectionChanged. The
 * pointer moves only through SelectCategoryByIndex. Its places depend on the cell height that
 * UpdateLayout works out, so SetModel has to come before SelectCategory.
 */
#include "menu/printables/category_column.h"

#include "foundation/dev_log.h"

namespace menu {

REGISTER_TYPE(CategoryView);
REGISTER_TYPE(MenuCategoriesFactory);
REGISTER_TYPE(CategorySelectionView);

void CategoryView::OnCreate()
{
    _button->OnClick.Add(this, [this] { OnSelected.Raise(); });
}

CategoryController::CategoryController(CategoryView* view) : View(view)
{
    // The id is read at the time of the tap, so a controller that is given another model reports
    // the new one.
    view->OnSelected.Add(this, [this] { OnSelected.Raise(_model.Id); });
}

void CategoryController::SetModel(CategoryModel model)
{
    _model = std::move(model);
    View->SetNameView(_model.Title);
}

void CategorySelectionView::AddCategory(CategoryView* view)
{
    _activeViews.push_back(view);
    view->GetNode()->SetParent(_categoriesContainer->GetNode(), Keep::LocalPose);
}

void CategorySelectionView::UpdateLayout()
{
    if (_activeViews.empty())
        return;
    const auto count = static_cast<float>(_activeViews.size());
    // Four buttons in a height of 620 with a spacing of 20 get (620 - 60) / 4 = 140 each. The
    // check above keeps the count from being zero.
    _layoutCellHeight = (_categoriesContainer->Height() - _categoriesLayout->Spacing() * (count - 1)) / count;
    _pointer->SetLength(Axis::Vertical, _layoutCellHeight);
    UpdateLayoutSplitters();
}

void CategorySelectionView::UpdateLayoutSplitters()
{
    // The template itself serves as splitter 0, so clones are made from the second one on.
    if (_activeViewSplitters.empty())
        _activeViewSplitters.push_back(_splitterPrefab);
    // One fewer than the buttons. Splitters beyond this number are kept for a longer list and only
    // switched off.
    const int needed = static_cast<int>(_activeViews.size()) - 1;
    while (std::ssize(_activeViewSplitters) < needed) {
        RectTransform* splitter = Clone(_splitterPrefab, _splitterPrefab->GetNode()->Parent());
        splitter->GetNode()->SetName(fmt::format("Splitter_{}", _activeViewSplitters.size()));
        _activeViewSplitters.push_back(splitter);
    }
    for (int index = 0; index < std::ssize(_activeViewSplitters); ++index) {
        RectTransform* splitter = _activeViewSplitters[index];
        splitter->GetNode()->SetActive(index < needed);
        splitter->SetLength(Axis::Vertical, _categoriesLayout->Spacing());
        // A splitter starts at the bottom edge of its cell. With cells of 140, a spacing of 20 and
        // no top padding, cell 1 starts at -160, its splitter at -300 and cell 2 at -320.
        splitter->SetAnchoredY(GetItemAnchoredPositionByIndex(index) - _layoutCellHeight);
    }
}

float CategorySelectionView::GetItemAnchoredPositionByIndex(int index) const
{
    const float pitch = _layoutCellHeight + _categoriesLayout->Spacing();
    // Positions are negative because they count downwards from the top edge.
    return -_categoriesLayout->Padding().Top - pitch * static_cast<float>(index);
}

void CategorySelectionView::SelectCategoryByIndex(int index, bool immediate)
{
    const float from = _pointer->AnchoredPosition().y;
    const float to = GetItemAnchoredPositionByIndex(index);
    _glide.Kill();
    // An immediate move also gives back the taps that a glide, killed just before, had switched
    // off.
    _canvasGroup->SetInteractable(immediate);
    if (immediate) {
        PlacePointer(to);
        return;
    }
    // The speed is constant, so the time follows the distance: 300 units at 1500 a second take 0.2
    // seconds.
    _glide = TweenValue(this, from, to, std::abs(to - from) / _pointerSpeed, [this](float y) { PlacePointer(y); })
                 .SetEase(Ease::Linear)
                 .OnComplete([this] { _canvasGroup->SetInteractable(true); });
}

void CategorySelectionView::PlacePointer(float y)
{
    _pointer->SetAnchoredY(y);
    for (int index = 0; index < std::ssize(_activeViews); ++index) {
        // Counted in cell heights and capped at one. With the pointer half a cell away, 0.5 gives
        // a scale of 1.1 between the defaults 1.2 and 1; from a full cell on, the label has its
        // default size.
        const float distance = Clamp01(std::abs(GetItemAnchoredPositionByIndex(index) - y) / _layoutCellHeight);
        const float scale = std::lerp(_selectionScaleCoefficient, _defaultScaleCoefficient, distance);
        _activeViews[index]->NameView()->GetNode()->SetLocalScale(scale);
    }
}

CategorySelectionController::CategorySelectionController(CategorySelectionView* view,
                                                         MenuCategoriesFactory* categoriesFactory)
    : _view(view), _categoriesFactory(categoriesFactory)
{
    // Done here so that the pool is set up before PrepareCategoriesViews first draws from it.
    categoriesFactory->Initialize();
}

void CategorySelectionController::SetModel(const std::vector<CategoryModel>& models)
{
    // The buttons of the previous list stay as they are.
    if (models.empty()) {
        foundation::DevLog::Error("You are trying to set empty category selection model");
        return;
    }
    PrepareCategoriesViews(models.size());
    for (size_t index = 0; index < models.size(); ++index)
        _activeCategories[index]->SetModel(models[index]);
}

void CategorySelectionController::SelectCategory(const std::string& categoryId)
{
    const auto found = std::ranges::find_if(
        _activeCategories, [&](const CategoryController* category) { return category->Model().Id == categoryId; });
    // The index also holds for the view, because both lists grow and shrink at the back together.
    // An unknown id leaves the pointer where it is.
    if (found != _activeCategories.end())
        _view->SelectCategoryByIndex(static_cast<int>(found - _activeCategories.begin()), /*immediate=*/true);
}

void CategorySelectionController::PrepareCategoriesViews(size_t count)
{
    while (_activeCategories.size() < count) {
        CategoryController* category = _categoriesFactory->GetFreeObject();
        category->OnSelected.Add(this, [this](const std::string& id) { OnCategorySelectionChanged.Raise(id); });
        _activeCategories.push_back(category);
        _view->AddCategory(category->View);
    }
    while (_activeCategories.size() > count) {
        CategoryController* category = _activeCategories.back();
        _activeCategories.pop_back();
        // A controller that went back with this subscription would raise the event twice for each
        // tap after its next use.
        category->OnSelected.RemoveAll(this);
        _view->RemoveCategory(category->View);
        _categoriesFactory->ReturnObject(category);
    }
    _view->UpdateLayout();
}

} // namespace menu
