/*
 * Shows a sum with a set of numbers and reports whether the tapped one is its answer. The
 * controller draws a model, hands it to the view and then shows the view, in that order, because
 * showing reads the question and the numbers from the model. A tap raises the view's event after a
 * delay; the controller then completes the window and calls the action it was given.
 */
#include "menu/windows/parental_gate.h"

#include "engine/scene/scene.h"
#include "foundation/collections/collection_extensions.h"

namespace menu {
namespace {

constexpr int LargestVariant = 22;
constexpr float AnswerDelay = 1;
constexpr float WrongMarkSeconds = 0.3f;

} // namespace

REGISTER_TYPE(ParentalGateView);

ParentalGateModel ParentalGateModel::Draw(int variantsCount)
{
    RandomSource random = foundation::LumboRandom::CreateRandom();
    const int a = random.Range(1, 10);
    const int b = random.Range(1, 10);
    // The right answer goes in first, so it is present exactly once: for 4 and 7 the list starts
    // as 11, and a drawn 11 is rejected as a duplicate.
    std::vector<int> variants{a + b};
    while (std::ssize(variants) < variantsCount) {
        const int wrong = random.Range(1, LargestVariant + 1);
        if (std::ranges::count(variants, wrong) == 0)
            variants.push_back(wrong);
    }
    foundation::Feature::Shuffle(variants);
    return {.Answer = a + b, .Variants = std::move(variants), .Question = fmt::format("{0}+{1}=", a, b)};
}

void ParentalGateView::CheckFields() const
{
    WindowView::CheckFields();
    // Draw looks for different numbers from 1 to 22, so with a 23rd button its loop would never
    // end.
    if (VariantsCount() > LargestVariant)
        throw std::invalid_argument(fmt::format("The gate has numbers for {} buttons at most", LargestVariant));
}

void ParentalGateView::OnCreate()
{
    for (int index = 0; index < VariantsCount(); ++index) {
        auto* button = Variants[index]->GetNode()->FindAbove<Button>();
        button->OnClick.Add(this, [this, index] { ClickPasswordNum(index); });
    }
}

void ParentalGateView::Show()
{
    Question->SetText(Model.Question);
    for (int index = 0; index < VariantsCount(); ++index)
        Variants[index]->SetText(std::to_string(Model.Variants.at(index)));
    // A fill still running after an earlier wrong tap would overwrite the zero set next.
    KillTweens(WrongVariant);
    WrongVariant->SetFillAmount(0);
    Answer->SetText("");
    _askForHelp->Play();
    WindowView::Show();
}

void ParentalGateView::Hide()
{
    _pendingAnswer.Stop();
    _askForHelp->Stop();
    WindowView::Hide();
}

void ParentalGateView::ClickPasswordNum(int index)
{
    const bool isRight = Model.Variants.at(index) == Model.Answer;
    _pendingAnswer.Stop();
    Answer->SetText(Variants[index]->Text());
    _pendingAnswer = foundation::Feature::Invoke(
        AnswerDelay, [this, isRight] { OnAnswer.Raise(isRight); }, this);
    if (!isRight)
        TweenFillAmount(WrongVariant, 1, WrongMarkSeconds);
}

ParentalGateController::ParentalGateController(ParentalGateView* view, MenuUiView* menuUiView,
                                               IMenuContext* menuContext)
    : WindowController(view, menuUiView, menuContext)
{
    view->OnAnswer.Add(this, &ParentalGateController::OnPlayerAction);
}

void ParentalGateController::Initialize(const Arguments& args)
{
    EnableView();
    _confirmAction = FirstArgument<AnswerAction>(args).value_or(nullptr);
    _view->Model = ParentalGateModel::Draw(_view->VariantsCount());
    _view->Show();
}

void ParentalGateController::OnPlayerAction(bool passed)
{
    Complete();
    // The action is taken out before the call, so a second answer finds nothing to call, and an
    // action that opens the gate again can store a new one.
    if (const AnswerAction confirm = std::exchange(_confirmAction, nullptr))
        confirm(passed);
}

} // namespace menu
