/*
 * Drives the top bar: a window sets the flags in the model, and Show switches each button's node
 * to match. Taps either ask the menu context for a window or run the behaviour that the model
 * holds at that moment.
 */
#include "menu/framework/menu_ui_view.h"

#include "app/analytics/statistic.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"

namespace menu {

REGISTER_TYPE(MenuUiView);

// Each behaviour is stored twice, since the second copy is what a reset restores.
MenuUiModel::MenuUiModel(const ButtonBehaviour& back, const ButtonBehaviour& close)
    : _backButtonBehaviour(back), _closeButtonBehaviour(close), _defaultBackButtonBehaviour(back),
      _defaultCloseButtonBehaviour(close)
{
}

void MenuUiModel::SetBackButtonBehaviour(ButtonBehaviour behaviour)
{
    _backButtonBehaviour = std::move(behaviour);
    OnButtonBehaviourChanged.Raise(MenuUiElements::Back);
}

void MenuUiModel::SetCloseButtonBehaviour(ButtonBehaviour behaviour)
{
    _closeButtonBehaviour = std::move(behaviour);
    OnButtonBehaviourChanged.Raise(MenuUiElements::Close);
}

// The first call that finds a node keeps it, and also switches off the other platforms' buttons.
// If several variants match, the last one wins.
Node* MenuUiView::UiElement::ElementObject()
{
    if (_elementObject)
        return _elementObject;
    _elementObject = _defaultElementObject;
    for (const PlatformDependentButton& variant : _platformButtons) {
        if (variant.Platform == Device::Platform)
            _elementObject = variant.Button;
        else
            variant.Button->SetActive(false);
    }
    return _elementObject;
}

void MenuUiView::OnCreate()
{
    if (_autoFillButtons)
        KeepOnePerMember(_uiElements, &UiElement::Element);
}

void MenuUiView::Show()
{
    for (UiElement& element : _uiElements) {
        // Shown if adding its flag leaves the mask unchanged. With Back and Home the mask is 20:
        // Home gives 16 | 20 = 20 and shows, Close gives 32 | 20 = 52 and hides.
        if (Node* object = element.ElementObject())
            object->SetActive((Model.UiElements | element.Element) == Model.UiElements);
    }
    WindowView::Show();
}

void MenuUiView::OnFirstFrame()
{
    _firstFrameAt = Time::PreciseUnscaledNow();
}

bool MenuUiView::TakesGrownUpsTaps() const
{
    constexpr double FirstMoment = 0.8;
    // A tap 0.5 seconds after the first frame is dropped. Unscaled time keeps this independent of
    // the time scale.
    return Time::PreciseUnscaledNow() - _firstFrameAt >= FirstMoment;
}

void MenuUiView::Settings_BtnClick()
{
    if (!TakesGrownUpsTaps())
        return;
    app::Statistic::Send("settings_click");
    Model.MenuContext->ShowNewMenuWindow(MenuWindowType::Setting);
}

void MenuUiView::Printables_BtnClick()
{
    if (!TakesGrownUpsTaps())
        return;
    app::Statistic::Send("printables_icon_click");
    Model.MenuContext->ShowNewMenuWindow(MenuWindowType::Printables);
}

} // namespace menu
