/*
 * Raises a part above the others while it is held, and brings it back or glides it home
 * afterwards. The raise made on picking up is taken off once, by `ReturnPieceToStartPosition`
 * after a failed drop or by `Settle` after `GlideHome`. Both ways home lock the input and clear
 * `CurrentPart` before the part starts to move. The line, the finger and the particles are
 * optional, and each use checks for them.
 */
#include "templates/puzzle_drag/held_part_rules.h"

namespace templates {

SpriteRenderer* SilhouettedPart::TargetGraphic() const
{
    // Looked up on first use and kept from then on.
    if (!_targetGraphic)
        _targetGraphic = DraggedPart()->Attached<SpriteRenderer>();
    return _targetGraphic;
}

void SilhouettedPart::TradePlaceWith(PuzzleDragablePart& other)
{
    if (auto* silhouetted = dynamic_cast<SilhouettedPart*>(&other))
        std::swap(_partHelper, silhouetted->_partHelper);
}

void HeldPartRules::OnFingerDown(const FingerHit& hit)
{
    // Only the change from empty-handed to holding may raise the part. A second finger would
    // otherwise add `HeldRaise` again, while letting go takes it off once.
    const bool wasHolding = CurrentPart != nullptr;
    PuzzleDragRules::OnFingerDown(hit);
    if (wasHolding || !CurrentPart)
        return;
    Held()->TargetGraphic()->SetSortingOrder(HeldOrder);
    ChangeSkeletonPartsOrder(Held()->DraggedPart()->GetNode(), HeldRaise);
}

void HeldPartRules::OnFingerUp(const FingerHit& hit)
{
    // Done before the base class handles the drop, as that may clear `CurrentPart`.
    if (!BaseInput.IsLock && CurrentPart)
        Held()->TargetGraphic()->SetSortingOrder(RestingOrder);
    PuzzleDragRules::OnFingerUp(hit);
}

void HeldPartRules::ReturnPieceToStartPosition(IPuzzleDragablePart* dropped)
{
    BaseInput.IsLock = true;
    CurrentPart = nullptr;
    Node* piece = dropped->DraggedPart()->GetNode();
    Sequence(this)
        .Append(ShakeScale(piece, Vec3(ShakeStrength), ShakeSeconds))
        .Append(TweenMove(piece, DraggedPieceStartPos, GetMovingDuration(piece->Position(), DraggedPieceStartPos)))
        .OnComplete([this, piece] {
            // Lowered only on arrival, so the skeleton stays above the other parts on its way
            // back.
            ChangeSkeletonPartsOrder(piece, -HeldRaise);
            BaseInput.IsLock = false;
        });
    OnFailedDrop();
}

void HeldPartRules::ResetHelpers()
{
    PuzzleDragRules::ResetHelpers();
    if (LineHelper)
        LineHelper->Hide(true, LineHideSeconds);
    if (Finger* finger = HintFinger())
        finger->Hide();
}

void HeldPartRules::LineHelp() const
{
    if (const SilhouettedPart* helped = Helped(); helped && LineHelper)
        LineHelper->Show(helped->DraggedPart()->GetNode()->Position(), helped->Target()->Position(), LineSeconds);
}

void HeldPartRules::FingerHelp()
{
    const SilhouettedPart* helped = Helped();
    Finger* finger = HintFinger();
    if (!helped || !finger)
        return;
    // Copied now, because the callbacks run later, when another part may be the helped one.
    const Vec2 place = helped->Target()->Position();
    finger->TapAnimation();
    finger->InitInPoint(helped->DraggedPart()->GetNode()->Position()).OnComplete([this, finger, place] {
        TweenMove(finger, place, FingerMoveSeconds).OnComplete([this, finger] {
            finger->UnTapAnimation();
            finger->Hide();
            if (LineHelper)
                LineHelper->Hide(false, FingerLineHideSeconds);
        });
    });
}

// Starts the glide and returns it for the caller to continue. The input is still locked when it
// ends, and the long particles play until `Settle` stops them.
Sequence HeldPartRules::GlideHome(SilhouettedPart* part)
{
    part->TargetGraphic()->SetSortingOrder(RestingOrder);
    ResetHelpers();
    MisTapHelpInvoker.Reset();
    BaseInput.IsLock = true;
    CurrentPart = nullptr;

    Node* piece = part->DraggedPart()->GetNode();
    const Node* place = part->Target();
    const float seconds = GetMovingDuration(piece->Position(), place->Position());
    // Move, scale and turn share one duration, so the part reaches the place, size and angle of
    // its target together.
    const Sequence glide = Sequence(this)
                               .Append(TweenMove(piece, place->Position(), seconds))
                               .Join(TweenScale(piece, place->LocalScale(), seconds))
                               .Join(TweenRotate(piece, place->Angle(), seconds));
    glide.OnUpdate([this, piece] {
        if (ParticlePlayer* particles = Particles())
            particles->PlayLong(piece->Position());
    });
    return glide;
}

void HeldPartRules::Settle(SilhouettedPart* part)
{
    if (ParticlePlayer* particles = Particles())
        particles->StopLong();
    part->InstallPart();
    // Undoes the raise from `OnFingerDown`, so call this once for each part picked up.
    ChangeSkeletonPartsOrder(part->DraggedPart()->GetNode(), -HeldRaise);
    if (SilhouettedPart* helped = Helped())
        helped->PartHelper()->SetColor(Color::White.WithAlpha(0));
}

void HeldPartRules::ChangeSkeletonPartsOrder(Node* part, int change)
{
    // A relative change keeps the pieces in order among themselves: 1 and 2 raised by 10 become 11
    // and 12, and -10 restores them.
    for (SkeletonPiece* piece : part->FindAllBelow<SkeletonPiece>())
        piece->SetSortingOrder(piece->SortingOrder() + change);
}

} // namespace templates
