/*
 * Shows a waiting popup with a turning circle and closes it once a given condition holds.
 * Initialize fills the view and starts a routine that asks the condition frame by frame; Complete
 * ends both.
 */
#include "menu/windows/game_processing.h"

#include "engine/scene/scene.h"
#include "foundation/dev_log.h"
#include "foundation/text/string_extensions.h"

namespace menu {

REGISTER_TYPE(GameProcessingView);

void GameProcessingView::SetDescription(std::string text)
{
    if (_description)
        _description->SetText(std::move(text));
}

void GameProcessingView::Show()
{
    // A blank description hides the label, which is why the text must be set before Show.
    if (_description)
        _description->SetEnabled(!foundation::StringExtensions::IsNullOrWhiteSpace(_description->Text()));
    WindowView::Show();
}

void GameProcessingView::Hide()
{
    WindowView::Hide();
    SetDescription("");
}

void GameProcessingView::OnFrame()
{
    if (_circle)
        _circle->Rotate(_rotationSpeed * Time::UnscaledDelta());
}

void GameProcessingController::Initialize(const Arguments& args)
{
    std::optional<GameProcessingModel> model = FirstArgument<GameProcessingModel>(args);
    if (!model) {
        foundation::DevLog::Warning("Empty GameProcessing model");
        // A missing model still opens the popup, without text or condition.
        model.emplace();
    }
    _view->SetDescription(model->DescriptionKey);
    EnableView();
    _view->Show();
    if (model->HideExpression)
        _waiting = StartRoutine(this, CompleteWhen(model->HideExpression));
}

void GameProcessingController::Complete()
{
    // Without this, a popup closed early would still be polled, and a later opening could be
    // hidden by the old condition.
    _waiting.Stop();
    _view->Hide();
}

Routine GameProcessingController::CompleteWhen(std::function<bool()> condition)
{
    while (!condition())
        co_await NextFrame();
    Complete();
}

} // namespace menu
