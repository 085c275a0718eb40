/*
 * Deals items out to a growing pool of pages and brings one page into focus by shifting the
 * content, fading and scaling the others. Adding and removing items both go through
 * `PreparePages`, which updates the pages and tells the indicators. Drags, page steps and direct
 * calls end in `SetPage`, which glides or jumps. A glide locks scrolling until it completes, so
 * drags and page steps are ignored meanwhile, while a direct `SetPage` cuts it short. `Initialize`
 * has to come first, as it empties `Views` and finds the indicators.
 */
#include "menu/widgets/page_scroll.h"

#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "foundation/feature.h"

namespace menu {

Tween ItemSelectionPage::Fade(float value, float duration, Ease ease)
{
    return TweenFade(Group(), value, duration).SetEase(ease);
}

void PageScroll::CheckFields() const
{
    // The number divides in `GetPagesCount` and `SetPageWithItemIndex`, so 0 must not get through.
    if (_viewsPerPage < 1)
        throw std::invalid_argument("viewsPerPage must be at least 1");
}

void PageScroll::Initialize()
{
    if (std::exchange(_isInitialized, true))
        return;
    Views.clear();
    _pageScrollViews = GetNode()->FindAllBelow<IPageScrollView>();
    for (IPageScrollView* indicator : _pageScrollViews)
        indicator->Initialize();
}

void PageScroll::AddItem(RectTransform* itemToAdd)
{
    BaseItemSelectionView::AddItem(itemToAdd);
    // The item is already in `Views`, so there is at least one page to put it on. With 8 to a
    // page, the ninth item gives (9 + 7) / 8 = 2 and opens a second page.
    PreparePages(GetPagesCount(static_cast<int>(Views.size())));
    Node* item = itemToAdd->GetNode();
    item->SetParent(_pages[_activePagesCount - 1]->GetNode(), Keep::LocalPose);
    item->SetActive(true);
    item->SetLocalScale(1);
}

void PageScroll::RemoveItem(RectTransform* itemToRemove)
{
    BaseItemSelectionView::RemoveItem(itemToRemove);
    PreparePages(GetPagesCount(static_cast<int>(Views.size())));
}

void PageScroll::PreparePages(int pagesCount)
{
    // Pages are never destroyed: surplus ones are switched off below and used again when the count
    // grows.
    while (std::ssize(_pages) < pagesCount) {
        ItemSelectionPage* page = Clone(_pageTemplate, _scrollRect->Content()->GetNode());
        page->GetNode()->SetName(fmt::format("Page_{}", _pages.size()));
        _pages.push_back(page);
    }
    for (int i = 0; i < std::ssize(_pages); ++i)
        _pages[i]->GetNode()->SetActive(i < pagesCount);

    // Listeners run before `_activePagesCount` changes, so they must use the argument;
    // `PagesCount()` still gives the old number.
    if (pagesCount != _activePagesCount)
        OnPageCountChanged.Raise(pagesCount);
    _activePagesCount = pagesCount;
    for (IPageScrollView* indicator : _pageScrollViews) {
        indicator->Enable(pagesCount > 1);
        if (pagesCount > 1)
            indicator->SetPagesCount(pagesCount);
    }
}

void PageScroll::SetPage(int focusPageIndex, float speed)
{
    // A glide cut short does not reach its completion callback, so the lock it set is lifted here.
    if (_flip.IsAlive()) {
        _flip.Kill();
        SetScrollLocked(false);
    }
    // With no active pages the upper bound is -1, and this nesting still gives 0. `std::clamp`
    // does not allow an upper bound below the lower one.
    _currentPageIndex = std::max(0, std::min(focusPageIndex, _activePagesCount - 1));
    const float targetX =
        -(_pageTemplate->Width() + _contentLayoutGroup->Spacing()) * static_cast<float>(_currentPageIndex);
    // With pages 800 wide and a spacing of 40, page 2 lies at -1680. Coming from page 1 at -840
    // with a speed of 2100 takes 0.4 seconds.
    const float duration = speed > 0 ? std::abs(_scrollRect->Content()->AnchoredPosition().x - targetX) / speed : 0;
    if (speed > 0)
        GlideToPage(targetX, duration);
    else
        JumpToPage(targetX);
    // The indicators get the same duration, so they arrive together with the page.
    for (IPageScrollView* indicator : _pageScrollViews)
        indicator->SwitchSelectedPageView(_currentPageIndex, duration);
    OnPageSwitched.Raise(_currentPageIndex);
}

void PageScroll::GlideToPage(float targetX, float duration)
{
    const Sequence flip(this);
    flip.Append(TweenAnchoredMoveX(_scrollRect->Content(), targetX, duration).SetEase(_scrollEase));
    for (int i = 0; i < _activePagesCount; ++i) {
        // During the glide no page takes input; the one in focus gets it back on completion.
        _pages[i]->SetInteractable(false);
        flip.Join(_pages[i]->Fade(AlphaOfPage(i), duration, Ease::Linear));
        flip.Join(TweenScale(_pages[i]->GetNode(), ScaleOfPage(i), duration).SetEase(Ease::Linear));
    }
    SetScrollLocked(true);
    _flip = flip.OnComplete([this] {
        SetScrollLocked(false);
        // Items may have been removed during the glide, leaving fewer pages than the index needs.
        if (_currentPageIndex < _activePagesCount)
            _pages[_currentPageIndex]->SetInteractable(true);
    });
}

void PageScroll::JumpToPage(float targetX)
{
    // Motion left over in the scroll view could carry the content off the page it is about to be
    // put on.
    ResetScrollMovement();
    _scrollRect->Content()->SetAnchoredX(targetX);
    for (int i = 0; i < _activePagesCount; ++i) {
        _pages[i]->SetInteractable(i == _currentPageIndex);
        _pages[i]->SetAlpha(AlphaOfPage(i));
        _pages[i]->GetNode()->SetLocalScale(ScaleOfPage(i));
    }
}

void PageScroll::SetPageWithItemIndex(int levelIndex)
{
    // With 8 to a page, item 17 is on page 2; a negative index stands for the first item.
    SetPage(std::max(levelIndex, 0) / _viewsPerPage, 0);
}

void PageScroll::ScrollCategoryPage(float direction)
{
    const int page = _currentPageIndex + static_cast<int>(Sign(direction));
    if (!_isScrollLocked && direction != 0 && page >= 0 && page < _activePagesCount)
        SetPage(page, _scrollSpeed);
}

void PageScroll::ResetScrollMovement()
{
    _scrollRect->SetEnabled(false);
    // The lock is read when the frame has passed, not now, so a glide begun in the meantime keeps
    // the scroll view disabled.
    foundation::Feature::Invoke(
        NextFrame(), [this] { _scrollRect->SetEnabled(!_isScrollLocked); }, this);
}

void PageScroll::SetScrollLocked(bool locked)
{
    _isScrollLocked = locked;
    _scrollRect->SetEnabled(!locked);
    if (_touchBlocker)
        _touchBlocker->SetEnabled(locked);
}

void PageScroll::OnBeginDrag(const PointerEvent& event)
{
    if (_isScrollLocked)
        return;
    _isDrag = true;
    _startDragX = event.Position.x;
}

void PageScroll::OnDrag(const PointerEvent& event)
{
    if (!_isScrollLocked && IsDragDistanceToScrollReached(event.Position.x))
        ConsumeDrag(event);
}

void PageScroll::OnEndDrag(const PointerEvent& event)
{
    // `_isDrag` is already cleared if the drag was used up on the way, so lifting the finger does
    // not act a second time.
    if (!_isScrollLocked && _isDrag)
        ConsumeDrag(event);
}

bool PageScroll::IsDragDistanceToScrollReached(float currentDragX) const
{
    return std::abs(currentDragX - _startDragX) > _dragDistanceToScroll;
}

void PageScroll::ConsumeDrag(const PointerEvent& event)
{
    _isDrag = false;
    // Distance alone is not enough, the last step must be fast too. With limits of 200 and 50, a
    // drag of 250 ending in a step of 60 turns the page, and one ending in a step of 20 returns to
    // the current page. A finger moving left leads to the next page, hence the minus.
    if (IsDragDistanceToScrollReached(event.Position.x) && std::abs(event.Delta.x) > _minDragDeltaToScroll)
        ScrollCategoryPage(-event.Delta.x);
    else
        SetPage(_currentPageIndex, _resetScrollSpeed);
    ResetScrollMovement();
}

/// A handle that slides along a bar, as long as one page's share of it.
class PageScrollView final : public Component, public IPageScrollView {
    void Initialize() override { _handleAreaSize = _viewport->Width() - _leftOffset - _rightOffset; }
    void Enable(bool enable) override { GetNode()->SetActive(enable); }

    void SetPagesCount(int pagesCount) override
    {
        _handle->SetLength(Axis::Horizontal, _handleAreaSize / static_cast<float>(pagesCount));
    }

    void SwitchSelectedPageView(int selectedPageIndex, float duration) override
    {
        // Uses the width that `SetPagesCount` gave the handle, so that has to come first. With an
        // area of 600, 3 pages and both pivots at 0.5, the handle is 200 wide and stands at -200,
        // 0 and 200.
        const float x = _handle->Width() * (static_cast<float>(selectedPageIndex) + _handle->Pivot().x) -
                        _handleAreaSize * _viewport->Pivot().x;
        // An earlier slide that is still running would go on pulling the handle to its old target.
        KillTweens(_handle);
        if (duration > 0)
            TweenAnchoredMoveX(_handle, x, duration);
        else
            _handle->SetAnchoredX(x);
    }

    RectTransform* _viewport = nullptr;
    RectTransform* _handle = nullptr;
    float _leftOffset = 0;
    float _rightOffset = 0;
    float _handleAreaSize = 0;

    FIELDS(Component, Required(_viewport), Required(_handle), _leftOffset, _rightOffset)
};

REGISTER_TYPE(ItemSelectionPage);
REGISTER_TYPE(PageScroll);
REGISTER_TYPE(PageScrollView);

} // namespace menu
