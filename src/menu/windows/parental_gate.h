#pragma once

#include "engine/audio/audio_source.h"
#include "menu/framework/window_controller.h"

namespace menu {

struct ParentalGateModel {
    int Answer = 0;
    /// All different, in the order of the buttons.
    std::vector<int> Variants;
    std::string Question;

    /// A new sum of two digits.
    static ParentalGateModel Draw(int variantsCount);
};

class ParentalGateView final : public WindowView {
public:
    ParentalGateModel Model;
    /// False for a wrong number, and for closing.
    Event<bool> OnAnswer;

    int VariantsCount() const { return static_cast<int>(Variants.size()); }
    void Show() override;
    /// Drops an answer that is still pending.
    void Hide() override;

    void CheckFields() const override;

private:
    void OnCreate() override;
    /// Answers a second later, unless another number is tapped meanwhile.
    void ClickPasswordNum(int index);
    void OnClose_BtnClick() { OnAnswer.Raise(false); }

    UiText* Question = nullptr;
    UiText* Answer = nullptr;
    /// Each is the label of a button.
    std::vector<UiText*> Variants;
    UiImage* WrongVariant = nullptr;
    /// Tells a child who cannot read why the way is barred.
    AudioSource* _askForHelp = nullptr;
    RoutineHandle _pendingAnswer;

    FIELDS(WindowView, Required(Question), Required(Answer), Required(Variants), Required(WrongVariant),
           Required(_askForHelp))
    METHODS(WindowView, &ParentalGateView::OnClose_BtnClick)
};

/// Keeps the child out of the grown-ups' windows. Its argument is an `AnswerAction`, which is called at most once.
class ParentalGateController final : public WindowController<ParentalGateView> {
public:
    ParentalGateController(ParentalGateView* view, MenuUiView* menuUiView, IMenuContext* menuContext);

    void Initialize(const Arguments& args) override;

private:
    void OnPlayerAction(bool passed);

    AnswerAction _confirmAction;
};

} // namespace menu
