#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_image.h"

namespace menu {

using namespace engine;

/// Shows item views that its owner hands it.
class BaseItemSelectionView : public Component {
public:
    virtual void Initialize() = 0;
    virtual void AddItem(RectTransform* itemToAdd) { Views.push_back(itemToAdd); }
    virtual void RemoveItem(RectTransform* itemToRemove) { std::erase(Views, itemToRemove); }

    std::vector<RectTransform*> Views;
};

/// One page of a `PageScroll`. A layout on the same node arranges its items.
class ItemSelectionPage final : public UiComponent {
public:
    float Width() const { return GetRect()->Width(); }
    bool IsInteractable() const { return Group()->IsInteractable(); }
    void SetInteractable(bool interactable) { Group()->SetInteractable(interactable); }
    float Alpha() const { return Group()->Alpha(); }
    void SetAlpha(float alpha) { Group()->SetAlpha(alpha); }
    Tween Fade(float value, float duration, Ease ease);

private:
    CanvasGroup* Group() const { return GetNode()->EnsureComponent<CanvasGroup>(); }
};

/// Shows how many pages there are, and which is in focus.
class IPageScrollView {
public:
    virtual void Initialize() = 0;
    virtual void Enable(bool enable) = 0;
    virtual void SetPagesCount(int pagesCount) = 0;
    virtual void SwitchSelectedPageView(int selectedPageIndex, float duration) = 0;

protected:
    ~IPageScrollView() = default;
};

/// Deals item views out to pages that stand side by side, and flips through them. It hears of drags, so it belongs on
/// the node of its scroll view, whose content begins with the first page in view.
class PageScroll final : public BaseItemSelectionView, public IDragTarget {
public:
    /// Before the first item; later calls do nothing. Finds the page indicators on and below its node.
    void Initialize() override;
    void AddItem(RectTransform* itemToAdd) override;
    /// Remove the last added first. The view is left where it is.
    void RemoveItem(RectTransform* itemToRemove) override;

    int GetPagesCount(int viewsCount) const { return (viewsCount + _viewsPerPage - 1) / _viewsPerPage; }
    void PreparePages(int pagesCount);
    int PagesCount() const { return _activePagesCount; }
    int CurrentPageIndex() const { return _currentPageIndex; }

    /// `speed` is in units a second; at 0 the page is there at once.
    void SetPage(int focusPageIndex, float speed);
    void SetPageWithItemIndex(int levelIndex);
    /// To the previous page for a negative direction, to the next for a positive one.
    void ScrollCategoryPage(float direction);
    /// Makes the scroll view let go of the content.
    void ResetScrollMovement();

    bool IsScrollLocked() const { return _isScrollLocked; }
    void SetScrollLocked(bool locked);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    /// When a switch begins.
    Event<int> OnPageSwitched;
    Event<int> OnPageCountChanged;

    void CheckFields() const override;

private:
    bool IsDragDistanceToScrollReached(float currentDragX) const;
    void ConsumeDrag(const PointerEvent& event);
    void GlideToPage(float targetX, float duration);
    void JumpToPage(float targetX);
    float AlphaOfPage(int index) const { return index == _currentPageIndex ? 1 : _unfocusedPageAlpha; }
    float ScaleOfPage(int index) const { return index == _currentPageIndex ? 1 : _unfocusedPageScale; }

    ScrollView* _scrollRect = nullptr;
    /// Enabled while scrolling is locked, to keep taps from the pages.
    Graphic* _touchBlocker = nullptr;
    RowLayout* _contentLayoutGroup = nullptr;
    ItemSelectionPage* _pageTemplate = nullptr;
    Ease _scrollEase = Ease::Linear;
    float _dragDistanceToScroll = 200;
    float _minDragDeltaToScroll = 50;
    float _scrollSpeed = 0;
    float _resetScrollSpeed = 0;
    float _unfocusedPageAlpha = 0;
    float _unfocusedPageScale = 0;
    int _viewsPerPage = 8;

    std::vector<ItemSelectionPage*> _pages;
    std::vector<IPageScrollView*> _pageScrollViews;
    Tween _flip;
    int _activePagesCount = 0;
    int _currentPageIndex = 0;
    float _startDragX = 0;
    bool _isDrag = false;
    bool _isScrollLocked = false;
    bool _isInitialized = false;

    FIELDS(BaseItemSelectionView, Required(_scrollRect), _touchBlocker, Required(_contentLayoutGroup),
           Required(_pageTemplate), _scrollEase, _dragDistanceToScroll, _minDragDeltaToScroll, _scrollSpeed,
           _resetScrollSpeed, _unfocusedPageAlpha, _unfocusedPageScale, _viewsPerPage)
    METHODS(BaseItemSelectionView, &PageScroll::ScrollCategoryPage)
};

} // namespace menu
