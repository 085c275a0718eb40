/*
 * Lets the child decorate one item after another. A touch picks a decoration and collects the free
 * slots that take it, a drag moves it, and the release installs it by tap, flies it to the nearest
 * of those slots or shakes it back. Both ways of installing end in OnDecorInstalled, which moves
 * on to the next step after a pause once every slot is taken. The slots collected at the touch are
 * read at the release, so the handlers depend on that order.
 */
#include "templates/decoration/decoration_game.h"

#include "foundation/feature.h"
#include "foundation/scene/vector_extensions.h"
#include "toolkit/draggable/drop_place.h"

namespace templates {

using foundation::VectorExtensions;

namespace {

constexpr int DraggedDecorRaise = 30;
constexpr float DecorBounceSeconds = 0.5f;
constexpr float RefusedDecorShakeSeconds = 0.4f;
constexpr float RefusedDecorShakeStrength = 0.4f;
constexpr float AdmireItemSeconds = 1;
constexpr float CelebrateDecorSeconds = 2;

} // namespace

void DecorationRules::OnInitializeHelpers()
{
    DefaultHints("Decoration");
}

void DecorationRules::OnStartScenario()
{
    InitializeStep();
    // InitializeStep opens the input, so the lock has to come after it.
    BaseInput.IsLock = true;
    ListenTo(&DecorationRules::OnFingerDownHandler, &DecorationRules::OnDragHandler,
             &DecorationRules::OnFingerUpHandler);
}

void DecorationRules::GameOver()
{
    // A pause left running could still call ToNextStep after the game is over.
    _pause.Kill();
    HintedGame::GameOver();
}

void DecorationRules::InitializeSteps()
{
    std::ranges::copy(AllItems(), std::back_inserter(GameSteps));
}

void DecorationRules::InitializeStep()
{
    IsAnyDecorOnItem = false;
    for (const DecoratedItem* item : AllItems())
        item->GetNode()->SetActive(item == CurrentStep());
    CurrentStep()->ResetDecor();
    BaseInput.IsLock = false;
}

void DecorationRules::ToNextStep()
{
    AdvanceSteps([this] { End({.Seconds = CelebrateDecorSeconds}); });
}

bool DecorationRules::IsItemDecorated()
{
    // Without a current item this is true, as it is for an item with no slots, so OnDragEnd then
    // leaves the input locked.
    return !CurrentStep() || std::ranges::all_of(CurrentStep()->DecorsSlots(), &DecorSlot::IsInstalled);
}

void DecorationRules::OnFingerDownHandler(const FingerHit& hit)
{
    TimeHelpInvoker.Reset();
    auto* decor = hit.Hit2D.Attached<Decor>();
    if (!decor)
        return MisTap();
    AvailableDecorSlots.clear();
    for (DecorSlot& slot : CurrentStep()->DecorsSlots()) {
        if (!slot.IsInstalled() && slot.IsAvailableForDecor(decor))
            AvailableDecorSlots.push_back(&slot);
    }
    if (AvailableDecorSlots.empty()) {
        decor->Tap();
        return MisTap();
    }

    IsDragged = true;
    PreviousDragPosition = hit.Point();
    DraggedDecor = decor;
    decor->ChangeSortingOrder(DraggedDecorRaise);
    OnDragStart();
}

void DecorationRules::OnDragHandler(const FingerHit& hit)
{
    if (!IsDragged || !DraggedDecor)
        return;
    TimeHelpInvoker.Reset();
    // Moves by the step since the last event, which keeps the picture's offset from the finger:
    // from (2, 1) to (5, 3) it shifts by (3, 2).
    DraggedDecor->GetNode()->Translate(hit.Point() - std::exchange(PreviousDragPosition, hit.Point()));
    OnDrag();
}

void DecorationRules::OnFingerUpHandler(const FingerHit& hit)
{
    if (!IsDragged || !DraggedDecor)
        return;
    // Cleared first, so that further drag or release events are ignored until the next pick.
    Decor* decor = std::exchange(DraggedDecor, nullptr);
    toolkit::DraggableObject* draggable = decor->DraggableComponent();
    if (!draggable->HasLeftStartPosition()) {
        InstallByTap(decor);
    } else if (!IsOverItem(hit.Point()) && !IsPutOnItem(*decor)) {
        draggable->ShakeAndReturn(RefusedDecorShakeSeconds, RefusedDecorShakeStrength);
        MisTap();
    } else if (DecorSlot* slot = NearestSlot(decor->GetNode()->Position())) {
        MoveDecorToSlot(decor, slot);
    } else {
        return;
    }
    // Both ways of installing take the slot at once, even though the animation still runs. The
    // check in OnDragEnd therefore counts it already, and filling the last slot locks the input
    // until InitializeStep opens it again.
    OnDragEnd();
}

void DecorationRules::InstallByTap(const Decor* decor)
{
    DecorSlot* slot = foundation::Feature::Random(AvailableDecorSlots);
    IsAnyDecorOnItem = true;
    ResetHelpers();
    const auto onShown = [this, slot] { OnDecorInstalled(slot->Transform()->Position()); };
    slot->SetSettingsWithTween(decor, onShown, DecorBounceSeconds);
}

bool DecorationRules::IsOverItem(Vec2 point) const
{
    return std::ranges::count(Collision::AllAt2D(point), CurrentStep()->GetNode(), &Hit::GetNode) > 0;
}

bool DecorationRules::IsPutOnItem(const Decor& decor) const
{
    const toolkit::Silhouette item(*CurrentStep()->GetNode());
    const toolkit::Silhouette carried = toolkit::Silhouette::OfCarried(*decor.GetNode());
    // The item is the only place offered, so index 0 stands for it.
    return toolkit::PlaceOf(carried, std::span(&item, 1)) == 0;
}

DecorSlot* DecorationRules::NearestSlot(Vec3 point) const
{
    const auto distance = [point](const DecorSlot* slot) {
        // Squared distances are enough for a comparison: 3 and 4 across give 25, which beats 36
        // just as 5 beats 6. On a tie the earlier slot wins.
        return VectorExtensions::SqrDistance(slot->Transform()->Position(), point);
    };
    return AvailableDecorSlots.empty() ? nullptr : std::ranges::min(AvailableDecorSlots, {}, distance);
}

void DecorationRules::MoveDecorToSlot(Decor* decor, DecorSlot* slot)
{
    ResetHelpers();
    IsAnyDecorOnItem = true;
    // Posing comes before the flight, because the flight reads its target position, scale and
    // angle from the slot's node. It also reserves the slot, so that another pick cannot choose it
    // meanwhile.
    slot->SetTransformSettings(decor);
    decor->SetInteractive(false);
    decor->GetNode()->SetParent(slot->SlotContainer());

    const Node* place = slot->Transform();
    // The speed is constant, so the time grows with the distance: 30 units at a speed of 15 take 2
    // seconds.
    const float seconds = glm::distance(decor->GetNode()->Position(), place->Position()) / _decorSpeed;
    Sequence(this)
        .Append(TweenMove(decor, place->Position(), seconds).SetEase(Ease::Linear))
        .Join(TweenScale(decor, place->LocalScale(), seconds).SetEase(Ease::Linear))
        .Join(TweenRotate(decor, place->Angle(), seconds).SetEase(Ease::Linear))
        .OnComplete([this, decor, slot] {
            // The flown decoration vanishes in the same callback in which the slot gets its
            // picture, so the two trade places without a gap. The zero scale is also where the
            // growth in the palette starts.
            decor->GetNode()->SetLocalScale(0);
            slot->SetRendererSettings(decor);
            decor->ResetToDefaultState(1);
            decor->ChangeSortingOrder(-DraggedDecorRaise);
            OnDecorInstalled(slot->Transform()->Position());
        });
}

// Slots count as taken from the start of a flight. With two decorations in the air for the last
// two slots, the first to land already finds the item complete and starts the pause, and the
// second finds that pause alive and only adds its particles and sound.
void DecorationRules::OnDecorInstalled(Vec3 position)
{
    PlayShortParticlesAtPoint(position);
    PlayActionSound(ActionSound::RightAction);
    // An item is admired once, however many of its decorations come in meanwhile.
    if (_pause.IsAlive() || HasEnded() || !IsItemDecorated())
        return;
    _pause = Delay(this, AdmireItemSeconds, [this] {
        // Each item is praised; the last one's praise is the game's end.
        if (GameSteps.size() > 1)
            PlayPraise();
        ToNextStep();
    });
}

Decor* DecorationRules::GetHelpedDecor()
{
    return foundation::Feature::Some(DecorsSources);
}

void DecorationRules::PulseHelp()
{
    constexpr float strength = 0.3f;
    constexpr float seconds = 0.4f;
    constexpr int vibrato = 4;

    for (const Decor* decor : DecorsSources) {
        // One that is still growing back would be left at the size it had when the pulse began.
        if (decor->IsInteractive())
            decor->Pulse(strength, seconds, vibrato);
    }
}

void DecorationRules::FingerHelp()
{
    if (const Decor* decor = GetHelpedDecor())
        ShowFingerAtPoint(decor->GetNode()->Position());
}

void DecorationRules::CheckFields() const
{
    // The flight time is a distance divided by this speed, so zero or a negative value would give
    // no usable duration.
    if (_decorSpeed <= 0)
        throw std::invalid_argument("decorSpeed must be above 0");
}

} // namespace templates
