/*
 * Carries one drag from touch to rest: a finger down picks a part, dragging moves its node, and
 * letting go hands the part on to be installed or shakes it and flies it back. Nearness to its own
 * place is tested while dragging, and a release widens the search to the places of look-alike
 * parts. The input lock and `CurrentPart` are the shared state. A flight takes the lock and clears
 * the part; its end gives the lock back or runs the callback that leads to the next step.
 */
#include "templates/puzzle_drag/puzzle_drag_game.h"

#include "engine/render/sprite_renderer.h"
#include "foundation/collections/pointers.h"
#include "foundation/scene/vector_extensions.h"
#include "toolkit/draggable/drop_place.h"

namespace templates {

using foundation::VectorExtensions;

void PuzzleDragablePart::InstallPart()
{
    _draggedPart->SetEnabled(false);
    _isPartInstalled = true;
    _draggedPart->GetNode()->SetRotation(_target->Rotation());
}

bool PuzzleDragablePart::TradePlaces(IPuzzleDragablePart& other)
{
    auto* part = dynamic_cast<PuzzleDragablePart*>(&other);
    if (!part)
        return false;
    // Only the targets change hands here, so each part keeps its own node, collider and installed
    // flag.
    std::swap(_target, part->_target);
    TradePlaceWith(*part);
    return true;
}

namespace {

/// The same picture, drawn the same size: a child cannot tell the two apart.
bool LooksAlike(const IPuzzleDragablePart& one, const IPuzzleDragablePart& other)
{
    const Node* a = one.DraggedPart()->GetNode();
    const Node* b = other.DraggedPart()->GetNode();
    const auto* pictureA = a->Attached<SpriteRenderer>();
    const auto* pictureB = b->Attached<SpriteRenderer>();
    constexpr float sameSize = 0.02f;
    // Two missing pictures would compare equal, hence the null checks. Scales may differ by less
    // than 0.02 on each axis: 1.00 and 1.01 match, 1.00 and 1.05 do not.
    return pictureA && pictureB && pictureA->GetSprite() && pictureA->GetSprite() == pictureB->GetSprite() &&
           glm::all(glm::lessThan(glm::abs(a->WorldScale() - b->WorldScale()), Vec3(sameSize)));
}

} // namespace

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
    // A second touch must not replace the held part or its start position, or the first part would
    // be left lying with nothing to fly it back.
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
    // A part goes in as soon as it is near, without waiting for the finger to lift.
    // `OnPartNearTarget` has to lock the input, or the next drag frame would report the same part
    // again.
    if (PlaceReached(CurrentPart, false))
        OnPartNearTarget(CurrentPart);
}

void PuzzleDragRules::OnFingerUp(const FingerHit&)
{
    if (BaseInput.IsLock || !CurrentPart)
        return;
    // A trade inside `PlaceReached` has already given the held part its new target, so the held
    // part is passed on, not the one returned.
    if (PlaceReached(CurrentPart, true))
        OnPartNearTarget(CurrentPart);
    else
        ReturnPieceToStartPosition(CurrentPart);
    CurrentPart = nullptr;
}

IPuzzleDragablePart* PuzzleDragRules::PlaceReached(IPuzzleDragablePart* part, bool letGo)
{
    Node* held = part->DraggedPart()->GetNode();
    if (CheckPiecePosition(held, part->Target()))
        return part;
    if (!letGo)
        return nullptr;
    // Let go: its own place, then the free places of the parts just like it, the nearest first; by nearness, and then
    // by what the child sees. Carried past a free place on the way to another, a part does not stop there.
    std::vector<IPuzzleDragablePart*>& places = _placesToReach;
    // The part itself stays at the front, and the sort starts behind it.
    places.assign(1, part);
    for (IPuzzleDragablePart* other : PuzzleParts) {
        if (other != part && !other->IsPartInstalled() && LooksAlike(*part, *other))
            places.push_back(other);
    }
    std::ranges::sort(places.begin() + 1, places.end(), {}, [held](const IPuzzleDragablePart* other) {
        return VectorExtensions::SqrDistance(held->Position(), other->Target()->Position());
    });
    IPuzzleDragablePart* reached = foundation::FirstOrNull(
        places, [this, held](const IPuzzleDragablePart* other) { return CheckPiecePosition(held, other->Target()); });
    if (!reached) {
        const toolkit::Silhouette carried = toolkit::Silhouette::OfCarried(*held);
        std::vector<toolkit::Silhouette> seen;
        for (const IPuzzleDragablePart* other : places) {
            // The place's own picture, its gap or outline, or else a place of the part's size.
            const Node& target = *other->Target();
            toolkit::Silhouette own(target, false);
            seen.push_back(own.IsEmpty() ? toolkit::Silhouette(Rect::Around(target.Position(), carried.Bounds().Size()))
                                         : std::move(own));
        }
        // `seen` was filled in the order of `places`, so the index found leads straight to the
        // part; below 0 means that no place was hit.
        if (const int put = toolkit::PlaceOf(carried, seen); put >= 0)
            reached = places[static_cast<size_t>(put)];
    }
    // Its own place needs no trade. A refused trade counts as no place reached, so the part is
    // sent back.
    if (reached && reached != part && !part->TradePlaces(*reached))
        return nullptr;
    return reached;
}

void PuzzleDragRules::ReturnPieceToStartPosition(IPuzzleDragablePart* part)
{
    constexpr float shakeSeconds = 1;
    constexpr float shakeStrength = 0.3f;

    // The lock covers the shake and the flight: 10 units from the start at the default speed of
    // 20, that is 1 + 0.5 seconds.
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
        // The game may end during the glide. The part is still installed then, but no further step
        // is set up.
        if (!HasEnded())
            onInstalled();
    };
    TweenMove(piece, place, GetMovingDuration(piece->Position(), place)).OnComplete(install);
}

bool PuzzleDragRules::CheckPiecePosition(AnyNode dragged, AnyNode target) const
{
    // The comparison is strict: with the default of 5, an offset of (2, 0.5) gives 4.25 and
    // counts, while (2, 1) gives exactly 5 and does not.
    return VectorExtensions::SqrDistance(dragged->Position(), target->Position()) < MinInstallDelta;
}

IPuzzleDragablePart* PuzzleDragRules::GetPuzzleStepByDraggedObject(const Collider* collider) const
{
    return foundation::FirstOrNull(PuzzleParts,
                                   [collider](const auto* part) { return part->DraggedPart() == collider; });
}

void PuzzleDragRules::CheckFields() const
{
    // The speed divides the flight distance, and a squared distance is never below 0, so a limit
    // of 0 would reject even an exact hit.
    if (MovingSpeed <= 0 || MinInstallDelta <= 0)
        throw std::invalid_argument("no part can be installed unless movingSpeed and minInstallDelta are above 0");
}

} // namespace templates
