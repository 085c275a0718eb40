/*
 * Carves several pumpkins in turn: a traced outline fades in the carved part at the same index,
 * and once all outlines of a pumpkin are traced the game says its line, covers the view and sets
 * up the next. CurrentDrawer ties the steps together: ToNextStep finds the pumpkin through it, and
 * GetHelpedDrawer hands it to the help. Input stays locked from a pumpkin's last outline until the
 * next one is uncovered.
 */
#include "content/holidays/halloween/cut_pumpkins.h"

#include "foundation/feature.h"

namespace content::halloween {

REGISTER_TYPE(CutPumpkins);

void CutPumpkinStep::Initialize()
{
    HideParts();
    DrawContourTask::Initialize();
}

void CutPumpkinStep::HideParts() const
{
    for (SpriteRenderer* part : _pumpkinParts)
        part->SetAlpha(0);
}

void CutPumpkinStep::OnContourDrawn(ContourDrawer* drawnContour)
{
    DrawContourTask::OnContourDrawn(drawnContour);
    // The place in Drawers() is also the place in _pumpkinParts: the third outline gives index 2
    // and fades in _pumpkinParts[2]. CheckFields demands equal lengths, which keeps the index in
    // range.
    const auto drawer = std::ranges::find(Drawers(), drawnContour);
    if (drawer != Drawers().end())
        TweenFade(_pumpkinParts[static_cast<size_t>(drawer - Drawers().begin())], 1, PartFadeSeconds);
}

ContourDrawer* CutPumpkinStep::FirstUndrawn() const
{
    const auto open =
        std::ranges::find_if(Drawers(), [](const ContourDrawer* drawer) { return !drawer->AreAllSegmentsDrawn(); });
    return open == Drawers().end() ? nullptr : *open;
}

void CutPumpkinStep::CheckFields() const
{
    if (_pumpkinParts.size() != Drawers().size())
        throw ContentError("a pumpkin needs a carved part for each of its outlines, in their order");
}

void CutPumpkins::CheckFields() const
{
    DrawContourMiniGame::CheckFields();
    for (const CutPumpkinStep& step : DrawLineTasks)
        step.CheckFields();
}

void CutPumpkins::OnInitialize()
{
    DrawContourMiniGame::OnInitialize();
    // Nothing is carved before the child traces it.
    for (const CutPumpkinStep& step : DrawLineTasks)
        step.HideParts();
    InitializeStep();
}

void CutPumpkins::OnStartScenario()
{
    DrawContourMiniGame::OnStartScenario();
    // The mother has just said what to do.
    BaseInput.IsLock = false;
}

void CutPumpkins::InitializeStep()
{
    LastDrawSegment = nullptr;
    ResetHelpers();
    CutPumpkinStep* current = CurrentStep();
    for (const CutPumpkinStep& step : DrawLineTasks)
        step.ContoursContainer()->SetActive(&step == current);
    current->Initialize();
    CurrentDrawer = foundation::Feature::Some(current->Drawers());
}

void CutPumpkins::ToNextStep()
{
    CutPumpkinStep* step = TaskOf(CurrentDrawer);
    if (!step)
        return;
    AnswerTracedContour(*step);
    if (!step->AreAllContoursDrawn()) {
        CurrentDrawer = step->FirstUndrawn();
        return;
    }
    BaseInput.IsLock = true;
    if (!GameSteps.empty())
        GameSteps.pop_front();
    // GameSteps is popped before this, so with two steps queued the first pumpkin passes false and
    // the second true.
    StartRoutine(AfterPumpkin(step->StepEndSpeech(), GameSteps.empty()));
}

Routine CutPumpkins::AfterPumpkin(AudioNames speech, bool isLast)
{
    if (isLast) {
        End({.Praise = false,
             .LastPart = [this, speech](float, Action over) { StartRoutine(SayingThen(speech, std::move(over))); }});
        co_return;
    }
    co_await Saying(Line(speech));
    Renderer* cover = Data.FadeScreen;
    if (cover)
        co_await TweenFade(cover, 1, FadeSeconds);
    // The swap happens while the cover is fully opaque; without a FadeScreen it is seen directly
    // after the speech.
    InitializeStep();
    if (cover)
        co_await TweenFade(cover, 0, FadeSeconds);
    BaseInput.IsLock = false;
}

void CutPumpkins::PulseHelp(float value)
{
    if (_isScaleLocked || !CurrentStep())
        return;
    // Held until the punch completes, so a second call meanwhile returns early instead of scaling
    // a node that is already being scaled.
    _isScaleLocked = true;
    std::vector<ContourDrawer*> noted = CurrentStep()->Drawers();
    PunchScale(_pumpkin, Vec3(value), PulseSeconds, {.Vibrato = 4, .Elasticity = 1})
        .OnUpdate([noted] {
            for (const ContourDrawer* drawer : noted) {
                if (!drawer->AreAllSegmentsDrawn())
                    drawer->UpdateContour();
            }
        })
        .OnComplete([this] { _isScaleLocked = false; });
}

} // namespace content::halloween
