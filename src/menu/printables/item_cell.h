#pragma once

#include "delivery/printables/catalogue.h"
#include "engine/ui/ui.h"
#include "menu/printables/view_pool.h"

namespace menu {

ENUM(PrintableItemState, None, ReadyToLoading, Loading, NoInternetConnection, Loaded);

/// What plays over a cell when its page has been saved: it fills, and then fades. Its node is inactive otherwise.
class CompleteView final : public Component {
public:
    void Show();
    /// Cuts a running animation short, whose completion is then never called.
    void Hide();
    void ResetAnimation() { _animationTween.Kill(); }
    void PlayCompleteAnimation(Action onComplete);

private:
    float _fillDuration = 0.5f;
    float _fadeDuration = 0.3f;
    CanvasGroup* _canvasGroup = nullptr;
    UiImage* _fillImage = nullptr;
    Tween _animationTween;

    FIELDS(Component, _fillDuration, _fadeDuration, Required(_canvasGroup), Required(_fillImage))
};

/// A printable's thumbnail and its marks.
class PrintableItemView final : public UiComponent {
public:
    void SetIcon(const Sprite* icon) { _image->SetSprite(icon); }
    void SetInteractiveState(bool takesTaps) { _button->SetInteractable(takesTaps); }
    void EnableReadyToLoadingView(bool shown) { _readyToLoadingView->SetActive(shown); }
    void EnableLoadingView(bool shown) { _loadingView->SetActive(shown); }
    void EnableNoInternetView(bool shown) { _noInternetView->SetActive(shown); }
    void EnableLoadedView(bool shown) { _loadedView->SetActive(shown); }
    void EnableNewMarkView(bool shown) { _markNew->SetActive(shown); }

    void PlayCompleteAnimation(Action onComplete);
    void StopCompleteAnimation() { _completeView->Hide(); }

    Event<> OnClicked;

private:
    void OnCreate() override;

    Button* _button = nullptr;
    UiImage* _image = nullptr;
    Node* _readyToLoadingView = nullptr;
    Node* _noInternetView = nullptr;
    Node* _loadingView = nullptr;
    Node* _loadedView = nullptr;
    Node* _markNew = nullptr;
    CompleteView* _completeView = nullptr;

    FIELDS(UiComponent, Required(_button), Required(_image), Required(_readyToLoadingView), Required(_noInternetView),
           Required(_loadingView), Required(_loadedView), Required(_markNew), Required(_completeView))
};

/// One cell. It shows now one printable and now another.
class ItemController final : public Entity {
public:
    explicit ItemController(PrintableItemView* view);

    delivery::PrintableItem* Model() const { return _model; }
    /// Another item has no state until one is set.
    void SetModel(delivery::PrintableItem* item);

    PrintableItemState State() const { return _state; }
    /// `Loaded` also takes the item's new mark away, for good.
    void SetState(PrintableItemState state);
    void PlayCompleteAnimation();

    PrintableItemView* const View;
    Event<ItemController*> OnSelected;

private:
    void UpdateViewToState(PrintableItemState shown);

    delivery::PrintableItem* _model = nullptr;
    PrintableItemState _state = PrintableItemState::None;
};

class MenuItemsFactory final : public ViewPool<ItemController, PrintableItemView> {
public:
    MenuItemsFactory() : ViewPool("ItemView") {}
};

} // namespace menu
