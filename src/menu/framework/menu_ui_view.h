#pragma once

#include "engine/platform/device.h"
#include "menu/framework/window_view.h"

namespace menu {

/// What a button does for the time being.
template <class... Args>
struct ButtonBehaviourOf {
    ButtonBehaviourOf() = default;
    ButtonBehaviourOf(std::function<void(Args...)> action) : ButtonAction(std::move(action)) {}

    std::function<void(Args...)> ButtonAction;

    void Invoke(Args... args) const
    {
        // A copy, because the action may give the button another behaviour.
        if (const auto action = ButtonAction)
            action(args...);
    }
};
using ButtonBehaviour = ButtonBehaviourOf<>;

/// The top bar's buttons, as flags. An element that is `Nun` is always shown.
ENUM(MenuUiElements, Nun = 0, SoundSettings = 2, Back = 4, CharacterSelect = 8, Home = 16, Close = 32, Settings = 64,
     Printables = 128);

constexpr MenuUiElements operator|(MenuUiElements left, MenuUiElements right)
{
    return static_cast<MenuUiElements>(static_cast<int>(left) | static_cast<int>(right));
}

/// The state of the top bar.
class MenuUiModel {
public:
    MenuUiModel() = default;
    MenuUiModel(const ButtonBehaviour& back, const ButtonBehaviour& close);

    IMenuContext* MenuContext = nullptr;
    MenuUiElements UiElements = MenuUiElements::Nun;
    /// Raised by every set, with `Back` or `Close`.
    Event<MenuUiElements> OnButtonBehaviourChanged;

    const ButtonBehaviour& BackButtonBehaviour() const { return _backButtonBehaviour; }
    const ButtonBehaviour& CloseButtonBehaviour() const { return _closeButtonBehaviour; }
    void SetBackButtonBehaviour(ButtonBehaviour behaviour);
    void SetCloseButtonBehaviour(ButtonBehaviour behaviour);
    void ResetBackButtonBehaviour() { SetBackButtonBehaviour(_defaultBackButtonBehaviour); }
    void ResetCloseButtonBehaviour() { SetCloseButtonBehaviour(_defaultCloseButtonBehaviour); }

private:
    ButtonBehaviour _backButtonBehaviour;
    ButtonBehaviour _closeButtonBehaviour;
    ButtonBehaviour _defaultBackButtonBehaviour;
    ButtonBehaviour _defaultCloseButtonBehaviour;
};

/// The top bar. It stays while the windows change, and each of them chooses its buttons.
class MenuUiView final : public WindowView {
public:
    MenuUiModel Model;

    void Show() override;

private:
    struct PlatformDependentButton {
        PlatformKind Platform = PlatformKind::Android;
        Node* Button = nullptr;

        RECORD_FIELDS(Platform, Required(Button))
    };

    struct UiElement {
        MenuUiElements Element = MenuUiElements::Nun;
        Node* _defaultElementObject = nullptr;
        std::vector<PlatformDependentButton> _platformButtons;
        Node* _elementObject = nullptr;

        /// The running platform's button, or else the default one.
        Node* ElementObject();

        RECORD_FIELDS(Element, _defaultElementObject, _platformButtons)
    };

    void OnCreate() override;
    void OnFirstFrame() override;
    /// The grown-ups' buttons, which open the gate, take no tap in the menu's first moment: one meant for the start
    /// screen's Skip, in the same corner, lands there when the screen moves on by itself just before it.
    bool TakesGrownUpsTaps() const;

    void SoundSettings_BtnClick() { Model.MenuContext->ShowNewMenuWindow(MenuWindowType::SoundSettings); }
    void Settings_BtnClick();
    void Back_BtnClick() { Model.BackButtonBehaviour().Invoke(); }
    void CharacterSelect_BtnClick() { Model.MenuContext->ShowNewMenuWindow(MenuWindowType::SkinSelection); }
    void Home_BtnClick() { Model.MenuContext->ShowNewMenuWindow(MenuWindowType::LevelSelection); }
    void Printables_BtnClick();
    void Close_BtnClick() { Model.CloseButtonBehaviour().Invoke(); }

    /// Keeps the list at exactly one entry for each element.
    bool _autoFillButtons = true;
    std::vector<UiElement> _uiElements;
    double _firstFrameAt = 0;

    FIELDS(WindowView, _autoFillButtons, _uiElements)
    METHODS(WindowView, &MenuUiView::SoundSettings_BtnClick, &MenuUiView::Settings_BtnClick, &MenuUiView::Back_BtnClick,
            &MenuUiView::CharacterSelect_BtnClick, &MenuUiView::Home_BtnClick, &MenuUiView::Printables_BtnClick,
            &MenuUiView::Close_BtnClick)
};

/// Leaves the first entry of each member of an enumeration, and appends an empty one for each member that has none.
template <class Entry, NamedEnum E>
void KeepOnePerMember(std::vector<Entry>& entries, E Entry::*key)
{
    std::vector<E> missing = ValuesOf<E>();
    std::erase_if(entries, [&](const Entry& entry) { return std::erase(missing, entry.*key) == 0; });
    for (E member : missing)
        entries.emplace_back().*key = member;
}

} // namespace menu
