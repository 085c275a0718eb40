/*
 * Fills message boxes from a model and runs the action behind the pressed button. PopupController
 * takes the model from its arguments; ConfirmController builds one from a question and an answer
 * action and goes through the same path. A press looks its action up in the view's model, so the
 * model has to stay in place while the popup is open. The no-internet window has a view and
 * controller of its own and ignores its arguments.
 */
#include "menu/windows/popup.h"

#include "app/analytics/statistic.h"
#include "engine/scene/scene.h"

namespace menu {

REGISTER_TYPE(PopupView);
REGISTER_TYPE(NoInternetPopUpView);

Action PopupModel::ActionOf(ButtonType type) const
{
    const auto entry = std::ranges::find(ButtonActions, type, &ButtonAction::ButtonType);
    return entry != ButtonActions.end() ? entry->Action : Action();
}

void PopupView::OnCreate()
{
    KeepOnePerMember(_buttons, &Button::ButtonType);
    for (const Button& button : _buttons) {
        if (button.ButtonObject)
            button.ButtonObject->OnClick.Add(this, [this, type = button.ButtonType] { Press(type); });
    }
}

void PopupView::Show()
{
    for (const auto& [type, object] : _buttons) {
        if (object)
            object->GetNode()->SetActive(type == PopupModel::ButtonType::Close || Model.ActionOf(type));
    }
    _headerWarning->GetNode()->SetActive(Model.IsWarning);
    _header->SetText(Model.HeaderText);
    _body->SetText(Model.MessageText);
    WindowView::Show();
}

void PopupView::Press(PopupModel::ButtonType type)
{
    // Hiding comes first, so an action that shows this popup again is not undone. The action is a
    // local copy, so it may replace the model while it runs.
    Hide();
    if (const Action action = Model.ActionOf(type))
        action();
}

void PopupController::Initialize(const Arguments& args)
{
    std::optional<PopupModel> model = OnlyArgument<PopupModel>(args);
    if (!model)
        return;
    EnableView();
    _view->Model = std::move(*model);
    _view->Show();
}

void ConfirmController::Initialize(const Arguments& args)
{
    using enum PopupModel::ButtonType;

    const auto question = foundation::ArgumentsExtension::TryGetValue<std::string>(args);
    const auto answer = foundation::ArgumentsExtension::TryGetValue<AnswerAction>(args);
    if (!question || !answer)
        return;
    // Binding the flag turns the one-argument answer into two actions without arguments. Ok gets
    // no entry and stays hidden; Close gets none either and merely hides the popup.
    PopupController::Initialize({PopupModel{
        .HeaderText = "For grown-ups",
        .MessageText = *question,
        .IsWarning = true,
        .ButtonActions = {{Yes, std::bind_front(*answer, true)}, {No, std::bind_front(*answer, false)}},
    }});
}

NoInternetPopUpController::NoInternetPopUpController(NoInternetPopUpView* view, MenuUiView* menuUiView,
                                                     IMenuContext* menuContext)
    : WindowController(view, menuUiView, menuContext)
{
    view->OnPopUpClosed.Add(this, &NoInternetPopUpController::Complete);
}

void NoInternetPopUpController::Initialize(const Arguments&)
{
    EnableView();
    _view->Show();
    app::Statistic::Send("no_internet_popup_view");
}

} // namespace menu
