/*
 * Drives one cell: taps rise from the button through the view to the controller's event, and
 * states go down as marks switched on and off. The controller keeps the state, while the saved
 * animation covers it for a time and then brings it back. A cell needs a model before it is given
 * a state.
 */
#include "menu/printables/item_cell.h"

#include "engine/tween/tweens.h"

namespace menu {

REGISTER_TYPE(CompleteView);
REGISTER_TYPE(PrintableItemView);
REGISTER_TYPE(MenuItemsFactory);

void CompleteView::Show()
{
    // An earlier run leaves the fill and the alpha changed, so both start over.
    _fillImage->SetFillAmount(0);
    _canvasGroup->SetAlpha(1);
    GetNode()->SetActive(true);
}

void CompleteView::Hide()
{
    ResetAnimation();
    GetNode()->SetActive(false);
}

void CompleteView::PlayCompleteAnimation(Action onComplete)
{
    ResetAnimation();
    const Sequence animation(this);
    animation.Append(TweenFillAmount(_fillImage, 1, _fillDuration));
    animation.Append(TweenFade(_canvasGroup, 0, _fadeDuration));
    _animationTween = animation.OnComplete(std::move(onComplete));
}

void PrintableItemView::OnCreate()
{
    _button->OnClick.Add(this, [this] { OnClicked.Raise(); });
}

void PrintableItemView::PlayCompleteAnimation(Action onComplete)
{
    _completeView->Show();
    _completeView->PlayCompleteAnimation([this, onComplete = std::move(onComplete)] {
        onComplete();
        _completeView->Hide();
    });
}

ItemController::ItemController(PrintableItemView* view) : View(view)
{
    view->OnClicked.Add(this, [this] { OnSelected.Raise(this); });
}

void ItemController::SetModel(delivery::PrintableItem* item)
{
    // The same item keeps its state and its running animation.
    if (item == _model)
        return;
    _model = item;
    _state = PrintableItemState::None;
    View->StopCompleteAnimation();
    View->SetIcon(item->Icon());
}

void ItemController::SetState(PrintableItemState state)
{
    if (state == _state)
        return;
    _state = state;
    if (state == PrintableItemState::Loaded)
        _model->SetNew(false);
    UpdateViewToState(state);
}

void ItemController::PlayCompleteAnimation()
{
    // Only the marks are cleared; `_state` stays, and the view returns to it when the animation
    // ends.
    UpdateViewToState(PrintableItemState::None);
    View->PlayCompleteAnimation([this] { UpdateViewToState(_state); });
}

void ItemController::UpdateViewToState(PrintableItemState shown)
{
    using enum PrintableItemState;
    // While a saved cell is animated, `shown` is None and `_state` is Loaded: no marks, yet the
    // button takes taps.
    View->SetInteractiveState(shown != Loading && _state != None);
    View->EnableReadyToLoadingView(shown == ReadyToLoading);
    View->EnableLoadingView(shown == Loading);
    View->EnableLoadedView(shown == Loaded);
    View->EnableNoInternetView(shown == NoInternetConnection);
    View->EnableNewMarkView(shown != Loaded && _model->IsNew());
}

} // namespace menu
