#pragma once

#include "menu/framework/window_controller.h"

namespace menu {

/// A message box, as its caller wants it.
struct PopupModel {
    NESTED_ENUM(ButtonType, Yes, Ok, No, Close);

    struct ButtonAction {
        PopupModel::ButtonType ButtonType = PopupModel::ButtonType::Close;
        engine::Action Action{};
    };

    std::string HeaderText{};
    std::string MessageText{};
    bool IsWarning = false;
    /// A button without an action is not offered, except `Close`, which always is.
    std::vector<ButtonAction> ButtonActions{};

    /// That of the first entry of the type; may be empty.
    Action ActionOf(ButtonType type) const;
};

class PopupView final : public WindowView {
public:
    PopupModel Model;

    void Show() override;

private:
    struct Button {
        PopupModel::ButtonType ButtonType = PopupModel::ButtonType::Close;
        engine::Button* ButtonObject = nullptr;

        RECORD_FIELDS(ButtonType, ButtonObject)
    };

    void OnCreate() override;
    /// Hides the popup, then runs the button's action.
    void Press(PopupModel::ButtonType type);

    UiText* _header = nullptr;
    UiImage* _headerWarning = nullptr;
    UiText* _body = nullptr;
    std::vector<Button> _buttons;

    FIELDS(WindowView, Required(_header), Required(_headerWarning), Required(_body), _buttons)
};

/// Takes a `PopupModel` as its only argument, and shows nothing without one.
class PopupController : public WindowController<PopupView> {
public:
    using WindowController::WindowController;

    void Initialize(const Arguments& args) override;
};

/// Asks its text, and tells its `AnswerAction` yes or no. Closing it gives no answer.
class ConfirmController final : public PopupController {
public:
    using PopupController::PopupController;

    void Initialize(const Arguments& args) override;
};

class NoInternetPopUpView final : public WindowView {
public:
    Event<> OnPopUpClosed;

private:
    void ClosePopUp() { OnPopUpClosed.Raise(); }

    METHODS(WindowView, &NoInternetPopUpView::ClosePopUp)
};

class NoInternetPopUpController final : public WindowController<NoInternetPopUpView> {
public:
    NoInternetPopUpController(NoInternetPopUpView* view, MenuUiView* menuUiView, IMenuContext* menuContext);

    void Initialize(const Arguments& args) override;
};

} // namespace menu
