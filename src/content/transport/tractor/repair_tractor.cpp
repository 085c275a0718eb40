/*
 * Runs a drag-and-drop repair, one lost part at a time. OnStartScenario prepares the parts, and
 * InitializeStep then has the current one asked for and shows its ghost. OnFingerDown picks a part
 * up, OnDrag moves it and calls Install as soon as the asked part is close enough, and OnFingerUp
 * turns any other release into a miss. BaseInput.IsLock and _draggedDetail gate the touch
 * handlers, so each change of phase has to leave both in order.
 */
#include "content/transport/tractor/repair_tractor.h"

namespace content::tractor {

REGISTER_TYPE(RepairTractor);

namespace {

constexpr float PrepareDelay = 0.01f;
constexpr float FirstStepDelay = 1;

} // namespace

void TractorRepairStep::PrepareDetail() const
{
    // Scale and place are set before SaveDefaultData, so what gets saved is the waiting state.
    _detail->GetNode()->SetLocalScale(WaitingScale);
    _detail->SetAttachment(_detailScreenPoint, true);
    _detail->SetInteractive(true);
    _targetRenderer->Fade(0);
    _detail->SaveDefaultData();
}

void TractorRepairStep::ShowDetailContour() const
{
    _targetRenderer->Fade(ContourAlpha, FadeSeconds);
}

void TractorRepairStep::InstallDetail() const
{
    _detail->SetVisibility(false, 0);
    // Hidden, it is still where it was let go: it must not be found there by a touch.
    _detail->SetInteractive(false);
    _targetRenderer->Fade(1, FadeSeconds);
}

void RepairTractor::OnStartScenario()
{
    BaseInput.IsLock = true;
    _draggedDetail = nullptr;
    ListenTo(&RepairTractor::OnFingerDown, &RepairTractor::OnDrag, &RepairTractor::OnFingerUp);
    After(PrepareDelay, [this] {
        // Every part is prepared, not just the first, so a part that has not been asked for yet
        // can be picked up too.
        for (const TractorRepairStep& step : Steps)
            step.PrepareDetail();
    });
    After(FirstStepDelay, [this] { InitializeStep(); });
}

void RepairTractor::InitializeStep()
{
    const TractorRepairStep* step = CurrentStep();
    if (!step)
        return GameOver();
    BaseInput.IsLock = true;
    CurrentTaskSound = ClipOf(step->TaskPhraseName());
    // Input stays locked while the mother speaks, and the ghost appears only after the request has
    // been said.
    PlayTaskSound(true, [this, step] {
        step->ShowDetailContour();
        CurrentTaskSound = ClipOf(step->HelperPhraseName());
        // A step whose two phrases are the same says its line once and opens at once.
        if (step->HelperPhraseName() == step->TaskPhraseName()) {
            BaseInput.IsLock = false;
            return;
        }
        PlayTaskSound(true, [this] { BaseInput.IsLock = false; });
    });
}

void RepairTractor::OnFingerDown(const FingerHit& hit)
{
    if (BaseInput.IsLock)
        return;
    if (!hit.Hit2D)
        return MisTap();
    TimeHelpInvoker.Reset();
    auto* detail = hit.Hit2D.GetNode()->Attached<toolkit::DraggableSpineSlot>();
    if (!detail)
        return MisTap();
    // Any part may be held; whether it is the asked one is decided in OnDrag.
    _draggedDetail = detail;
    _draggedDetail->ChangeOrder(HeldOrder);
    _previousDragPosition = hit.Point();
}

void RepairTractor::OnDrag(const FingerHit& hit)
{
    if (BaseInput.IsLock || !_draggedDetail)
        return;
    TimeHelpInvoker.Reset();
    const Vec2 point = hit.Point();
    // Moving by the difference keeps the part's offset from the finger: from (2, 3) to (2.5, 3) it
    // shifts by 0.5 and does not jump to the touch.
    _draggedDetail->GetNode()->Translate(point - _previousDragPosition);
    _previousDragPosition = point;
    TractorRepairStep* step = CurrentStep();
    if (!step || _draggedDetail != step->Detail())
        return;
    // Depth is left out. With the default limit of 1, a gap of (0.6, 0.7) gives 0.85 and installs,
    // while (0.8, 0.7) gives 1.13 and does not. A limit of 4 would reach 2 units.
    const Vec2 gap = Vec2(step->Target()->Position() - _draggedDetail->GetNode()->Position());
    if (glm::dot(gap, gap) < _minValidDistToRepair)
        Install(step);
}

void RepairTractor::Install(TractorRepairStep* step)
{
    ResetHelpers();
    step->InstallDetail();
    PlayShortParticlesAtPoint(step->Target()->Position());
    PlayActionSound(ActionSound::RightAction, true);
    CurrentTaskSound = ClipOf(step->SuccessPhraseName());
    // The last detail's praise is the game's end, with confetti; its line follows.
    After(PraiseOrEnd(GameSteps.size() == 1, {}), [this] { PlayTaskSound(true, [this] { ToNextStep(); }); });
    BaseInput.IsLock = true;
    // The finger is still down here. With nothing held and input locked, its release returns early
    // in OnFingerUp and is not taken for a miss.
    _draggedDetail = nullptr;
}

void RepairTractor::OnFingerUp(const FingerHit&)
{
    if (BaseInput.IsLock || !_draggedDetail)
        return;
    toolkit::DraggableSpineSlot* detail = std::exchange(_draggedDetail, nullptr);
    // Away from its place it always flies back, also when a pulse of its scale still runs.
    if (detail->HasLeftStartPosition())
        detail->ShakeAndReturn(ShakeSeconds, ShakeStrength);
    else
        detail->ShakeScale(ShakeSeconds, ShakeStrength);
    // Reached by the asked part as well, when it is let go short of its target.
    MisTap();
}

void RepairTractor::GameOver()
{
    StopListening();
    HintedGame::GameOver();
}

void RepairTractor::PulseHelp()
{
    const TractorRepairStep* step = CurrentStep();
    // A part whose scale is already running is left alone, so pulses do not pile up.
    if (!step || step->Detail()->IsScaling)
        return;
    step->Detail()->PunchScale(PulseScale, PulseSeconds);
    PunchScale(step->Target(), Vec3(PulseScale), PulseSeconds, {.Vibrato = 4, .Elasticity = 1});
}

void RepairTractor::FingerHelp()
{
    const TractorRepairStep* step = CurrentStep();
    Finger* finger = HintFinger();
    if (!step || !finger)
        return;
    const Vec2 from = step->Detail()->GetNode()->Position();
    // The second argument is an offset, not an end point: from (1, 2) to (4, 6) it is (3, 4).
    finger->ShowDrag(from, Vec2(step->Target()->Position()) - from);
}

} // namespace content::tractor
