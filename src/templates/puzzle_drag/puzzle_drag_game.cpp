#include "templates/puzzle_drag/puzzle_drag_game.h"

#include "foundation/collections/pointers.h"
#include "foundation/scene/vector_extensions.h"

namespace templates {

using foundation::VectorExtensions;

void PuzzleDragablePart::InstallPart()
{
    _draggedPart->SetEnabled(false);
    _isPartInstalled = true;
    _draggedPart->GetNode()->SetRotation(_target->Rotation());
}

void PuzzleDragRules::OnStartScenario()
{
    ListenTo(&PuzzleDragRules::OnFingerDown, &PuzzleDragRules::OnFingerDrag, &PuzzleDragRules::OnFingerUp);
    SetUpPuzzles([this] { ToNextStep(); });
}

void PuzzleDragRules::ToNextStep()
{
    HelpedPiece = foundation::FirstOrNull(PuzzleParts, std::not_fn(&IPuzzleDragablePart::IsPartInstalled));
    if (HelpedPiece)
        InitializeStep();
    else
        OnAllInstalled();
}

void PuzzleDragRules::OnFingerDown(const FingerHit& hit)
{
    if (BaseInput.IsLock)
        return;
    TimeHelpInvoker.Reset();
    if (!hit.Hit2D)
        return MisTap();
    if (CurrentPart)
        return;
    CurrentPart = GetPuzzleStepByDraggedObject(hit.Hit2D.Target);
    if (CurrentPart)
        DraggedPieceStartPos = hit.Hit2D.GetNode()->Position();
}

void PuzzleDragRules::OnFingerDrag(const FingerHit& hit)
{
    if (BaseInput.IsLock)
        return;
    TimeHelpInvoker.Reset();
    if (!CurrentPart)
        return;
    CurrentPart->DraggedPart()->GetNode()->SetPosition(WithZ(hit.Point()));
    if (CheckPiecePosition(CurrentPart->DraggedPart(), CurrentPart->Target()))
        OnPartNearTarget(CurrentPart);
}

void PuzzleDragRules::OnFingerUp(const FingerHit&)
{
    if (BaseInput.IsLock || !CurrentPart)
        return;
    if (CheckPiecePosition(CurrentPart->DraggedPart(), CurrentPart->Target()))
        OnPartNearTarget(CurrentPart);
    else
        ReturnPieceToStartPosition(CurrentPart);
    CurrentPart = nullptr;
}

void PuzzleDragRules::ReturnPieceToStartPosition(IPuzzleDragablePart* part)
{
    constexpr float shakeSeconds = 1;
    constexpr float shakeStrength = 0.3f;

    BaseInput.IsLock = true;
    CurrentPart = nullptr;
    Node* piece = part->DraggedPart()->GetNode();
    Sequence(this)
        .Append(ShakeScale(piece, Vec3(shakeStrength), shakeSeconds))
        .Append(TweenMove(piece, DraggedPieceStartPos, GetMovingDuration(piece->Position(), DraggedPieceStartPos)))
        .OnComplete([this] { BaseInput.IsLock = false; });
}

void PuzzleDragRules::MovePieceToTarget(IPuzzleDragablePart* part, Action onInstalled)
{
    ResetHelpers();
    MisTapHelpInvoker.Reset();
    BaseInput.IsLock = true;
    CurrentPart = nullptr;

    Node* piece = part->DraggedPart()->GetNode();
    const Vec3 place = part->Target()->Position();
    const auto install = [this, part, onInstalled = std::move(onInstalled)] {
        part->InstallPart();
        if (!HasEnded())
            onInstalled();
    };
    TweenMove(piece, place, GetMovingDuration(piece->Position(), place)).OnComplete(install);
}

bool PuzzleDragRules::CheckPiecePosition(AnyNode dragged, AnyNode target) const
{
    return VectorExtensions::SqrDistance(dragged->Position(), target->Position()) < MinInstallDelta;
}

IPuzzleDragablePart* PuzzleDragRules::GetPuzzleStepByDraggedObject(const Collider* collider) const
{
    return foundation::FirstOrNull(PuzzleParts,
                                   [collider](const auto* part) { return part->DraggedPart() == collider; });
}

void PuzzleDragRules::CheckFields() const
{
    if (MovingSpeed <= 0 || MinInstallDelta <= 0)
        throw std::invalid_argument("no part can be installed unless movingSpeed and minInstallDelta are above 0");
}

} // namespace templates
